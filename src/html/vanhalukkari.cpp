/*
 * Builds one resource's week as an HTML heading and table with all styling in the markup.
 * palautaHTMLlukkariVanha turns the settings into ready tag pieces and fills a grid of texts whose
 * row 0 and column 0 hold the headings; teeMerkinta then wraps that grid, and teeSolu tells
 * heading cells from period cells by position alone. Texts must be encoded before they enter the
 * grid, because teeSolu adds them as they stand. The two loop counters outlive their loops, since
 * an error text reports their last values.
 */
#include "html/vanhalukkari.h"

#include "html/merkit.h"
#include "html/resurssinosumat.h"
#include "html/vanhatyyli.h"
#include "model/viikko.h"

#include <array>

namespace
{

const char lainaus = '"';
const std::string keskella = std::string(" align=") + lainaus + "center" + lainaus;

struct Tyylit {
    TagiPari paivaotsikko, aikaotsikko;
    TagiPari otsikkofontti, aikafontti, solufontti;
    std::string paivasolu, aikasolu, tuntisolu;
    std::string reunus;
};

Tyylit teeTyylit(const HtmlVientiAsetukset& a)
{
    // The values fill Tyylit by position, so their order must follow its members; several share a
    // type, and a swap would still compile.
    return {teeMuotoiluTagit(a.otsiformaatti),
            teeMuotoiluTagit(a.aikaotsiformaatti),
            teeFonttiTagit(a.otsifontti, a.otsikoko),
            teeFonttiTagit(a.aikaotsifontti, a.aikaotsikoko),
            teeFonttiTagit(a.tuntifontti, a.tuntikoko),
            teeSolunAvaaja(a.taustaviikonpaiva),
            teeSolunAvaaja(a.taustaaikaotsikot),
            teeSolunAvaaja(a.taustaopptunnit),
            teeReunusmaare(a.kehystapa, a.kehysleveys)};
}

// The lines of one period's cell; the first always, the others as shown.
// Only a teacher's, a class's and a classroom's cells name anything.
std::string teeSoluteksti(const Nimisto& nimet, int32_t laji, const SolunTunti& e, bool toinen,
                          bool kolmas)
{
    const bool nimetaan = laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila;
    const std::array<std::string, 3> rivit =
        nimetaan ? solunRivit(nimet, laji, e.aineenID, e.opettajanID, e.paikanID, e.ryhmanID)
                 : std::array<std::string, 3>{};
    std::string teksti = rivit[0];
    // The switches add their breaks even when the lines are empty, so with both on a kind that
    // names nothing gives "<br><br>", which teeSolu does not treat as an empty cell.
    if (toinen)
        teksti += "<br>" + rivit[1];
    if (kolmas)
        teksti += "<br>" + rivit[2];
    return teksti;
}

std::string teeSolu(const Tyylit& t, const std::string& teksti, std::size_t rivi,
                    std::size_t sarake)
{
    // This test comes before the position tests: the corner cell (0, 0) has no text, and a heading
    // without text is drawn as an empty period cell too.
    if (teksti.empty())
        return "<" + t.tuntisolu + ">&nbsp;</td>";
    if (rivi == 0 && sarake != 0)
        return "<" + t.paivasolu + keskella + ">" + t.paivaotsikko.avaus + t.otsikkofontti.avaus +
               teksti + t.otsikkofontti.sulku + t.paivaotsikko.sulku + "</td>";
    if (rivi != 0 && sarake == 0)
        return "<" + t.aikasolu + keskella + ">" + t.aikaotsikko.avaus + t.aikafontti.avaus +
               teksti + t.aikafontti.sulku + t.aikaotsikko.sulku + "</td>";
    return "<" + t.tuntisolu + "><p" + keskella + ">" + t.solufontti.avaus + teksti +
           t.solufontti.sulku + "</p></td>";
}

std::string teeMerkinta(const Tyylit& t, const std::string& nimi,
                        const std::vector<std::vector<std::string>>& ruudukko)
{
    // The name is encoded here, so the caller passes it raw, unlike the texts of the grid.
    std::string teksti = "<h2" + keskella + ">" + t.otsikkofontti.avaus +
                         koodaaHtmlTekstiksi(nimi) + t.otsikkofontti.sulku + "</h2>";
    teksti += std::string("<table width=") + lainaus + "100%" + lainaus + t.reunus + ">";
    for (std::size_t r = 0; r < ruudukko.size(); ++r) {
        teksti += "<tr>";
        for (std::size_t c = 0; c < ruudukko[r].size(); ++c)
            teksti += teeSolu(t, ruudukko[r][c], r, c);
        teksti += "</tr>";
    }
    return teksti + "</table>";
}

std::string virheraportti(int32_t i, int32_t j)
{
    return "error oob in  i " + std::to_string(i) + "    j " + std::to_string(j);
}

} // namespace

VanhaLukkari palautaHTMLlukkariVanha(const AppData& app, const std::vector<resurssi>& lista,
                                     int32_t id, const HtmlVientiAsetukset& tyyli)
{
    // The two loop counters run through every phase; a failure reports where
    // they stood, as the earlier program did.
    int32_t i = 0, j = 0;
    const Tyylit t = teeTyylit(tyyli);
    const bool toinen = app.lukkari_toinenrivi, kolmas = app.lukkari_kolmasrivi;
    const Viikko viikko = teeViikko(app);
    const int32_t viimeinenAika = viikko.jaksoja - 1;
    if (viimeinenAika == -1)
        return {};

    std::vector<std::string> aikaotsikot, paivaotsikot;
    for (i = 0; i < viikko.riveja(); ++i)
        aikaotsikot.push_back(koodaaHtmlTekstiksi(viikko.aikaTekstit[size_t(i)]));
    const int32_t ekaPaiva = viikko.ekaPaiva;
    const int32_t vikaPaiva = viikko.vikaPaiva;
    // The extra round adds no heading but moves i on: with days 0 to 4 it ends at 6, and an empty
    // lista then reports i 6 and j 5.
    for (i = ekaPaiva; i <= vikaPaiva + 1; ++i)
        if (i <= vikaPaiva)
            paivaotsikot.push_back(koodaaHtmlTekstiksi(viikko.paivanNimi(i)));

    const int32_t rivit = static_cast<int32_t>(aikaotsikot.size());
    const int32_t sarakkeet = static_cast<int32_t>(paivaotsikot.size());
    // One row and one column more than the periods and days, for the headings: 8 rows and 5 days
    // make a grid of 9 by 6.
    std::vector<std::vector<std::string>> ruudukko(rivit + 1,
                                                   std::vector<std::string>(sarakkeet + 1));
    for (j = 0; j < rivit; ++j)
        ruudukko[j + 1][0] = aikaotsikot[j];
    for (j = 0; j < sarakkeet; ++j)
        ruudukko[0][j + 1] = paivaotsikot[j];

    if (app.osut.empty())
        return {};

    // Tested only after the two quiet exits, so an empty lista is an error only in a project with
    // periods and placements. The kind below is read from lista[0] and needs this test.
    if (lista.empty())
        return {{}, virheraportti(i, j)};
    const int32_t laji = lista[0].resurssiID;
    const int32_t jaksoja = viimeinenAika + 1;
    ResurssinOsumat osumat = keraaResurssinOsumat(app, laji, id);
    yhdistaSamatAjat(osumat.paikat, viikko.haltijat());
    // Nimisto gets the encoder because teeSoluteksti joins its lines with "<br>"; encoding the
    // joined text later would spoil those tags.
    const Nimisto nimet(app, koodaaHtmlTekstiksi);
    // Only a teacher's, a class's or a classroom's table has lines to show,
    // so only theirs is named.
    const bool nimetty = laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila;
    const std::string nimi = nimetty ? osumat.nimi : std::string();

    // Each cell shows the period standing at its weekday and start.
    for (i = 0; i < vikaPaiva; ++i) {
        for (j = 0; j < rivit; ++j) {
            const int32_t solu = viikko.jaksoPaikassa({i, j});
            if (solu > jaksoja)
                continue;
            // A row has sarakkeet + 1 cells, so with 5 day columns i = 5 would write to index 6,
            // past the last one. The whole table is given up then, not just the cell.
            if (i >= sarakkeet)
                return {{}, virheraportti(i, j)};
            ruudukko[j + 1][i + 1] =
                teeSoluteksti(nimet, laji, osumat.paikat[solu], toinen, kolmas);
        }
    }
    return {teeMerkinta(t, nimi, ruudukko), {}};
}
