/*
 * Builds the HTML heading and table of one timetable from data that the constructor prepares once
 * for all pages. taulukko first fills a grid of finished cell texts, headings in row 0 and column
 * 0, and then writes the grid out row by row. Names and headings are converted when they are
 * collected, so the grid texts go into the page as they are.
 */
#include "html/lukkaritaulukko.h"

#include "html/merkit.h"
#include "model/appdata.h"

#include <array>

namespace
{

std::string koodattuna(std::string_view teksti)
{
    return koodaaHtmlTekstiksi(teksti);
}

} // namespace

// Members are initialised in the order the class declares them: haltijat_ is made from viikko_, so
// viikko_ must stay declared before it.
HtmlLukkarit::HtmlLukkarit(const AppData& app)
    : app_(app), viikko_(teeViikko(app)), haltijat_(viikko_.haltijat()), nimet_(app, koodattuna),
      osumat_(app.osut)
{
    for (const std::string& aika : viikko_.aikaTekstit)
        ajat_.push_back(koodattuna(aika));
    for (int32_t k = viikko_.ekaPaiva; k <= viikko_.vikaPaiva; ++k)
        paivat_.push_back(koodattuna(viikko_.paivanNimi(k)));
}

std::string HtmlLukkarit::taulukko(int32_t laji, int32_t id) const
{
    if (!viikko_.onJaksoja() || app_.osut.empty())
        return {};
    const size_t R = ajat_.size(), D = paivat_.size();
    // The extra row and column hold the headings; the corner [0][0] stays empty and is written as
    // a blank cell.
    std::vector<std::vector<std::string>> ruudukko(R + 1, std::vector<std::string>(D + 1));
    for (size_t r = 0; r < R; ++r)
        ruudukko[r + 1][0] = ajat_[r];
    for (size_t c = 0; c < D; ++c)
        ruudukko[0][c + 1] = paivat_[c];

    // A cell shows the period that holds it, so of two periods of one
    // weekday and start only the first is written.
    std::vector<SolunTunti> paikat = resurssinPaikat(app_, osumat_, laji, id);
    yhdistaSamatAjat(paikat, haltijat_);
    // Slot 0 of paikat gathers lessons without a time, so the periods start from 1.
    for (int32_t n = 1; n <= viikko_.jaksoja; ++n) {
        JaksonPaikka p;
        if (!viikko_.paikka(n, p) || size_t(p.sarake) >= D || size_t(p.rivi) >= R)
            break;
        if (viikko_.jaksoPaikassa(p) != n)
            continue;
        const SolunTunti& s = paikat[size_t(n)];
        const std::array<std::string, 3> rivit =
            solunRivit(nimet_, laji, s.aineenID, s.opettajanID, s.paikanID, s.ryhmanID);
        std::string& solu = ruudukko[size_t(p.rivi) + 1][size_t(p.sarake) + 1];
        // The names are already escaped in nimet_; escaping the cell here would also turn the
        // "<br>" tags into visible text.
        solu = rivit[0];
        if (app_.lukkari_toinenrivi)
            solu += "<br>" + rivit[1];
        if (app_.lukkari_kolmasrivi)
            solu += "<br>" + rivit[2];
    }

    std::string tulos = laji == lajiAine ? "<h2 align=\"center\">" : "<h1>";
    tulos += nimet_.lukkari(laji, id);
    tulos += laji == lajiAine ? "</h2><table width=\"100%\">" : "</h1><table>";
    for (size_t r = 0; r <= R; ++r) {
        tulos += "<tr>";
        for (size_t c = 0; c <= D; ++c) {
            const std::string& teksti = ruudukko[r][c];
            // An empty heading is written with the lesson cell's class too, since this test comes
            // before the choice by row and column.
            if (teksti.empty()) {
                tulos += "<td class=cll>&nbsp;</td>";
                continue;
            }
            tulos += r == 0 ? "<td class=wd>" : c == 0 ? "<td class=tm>" : "<td class=cll>";
            tulos += teksti;
            tulos += "</td>";
        }
        tulos += "</tr>";
    }
    tulos += "</table>";
    return tulos;
}

// Each call prepares the whole week and all placements again, so a caller with many tables should
// keep one HtmlLukkarit instead.
std::string palautaHTMLlukkari(const AppData& app, int32_t laji, int32_t id)
{
    return HtmlLukkarit(app).taulukko(laji, id);
}
