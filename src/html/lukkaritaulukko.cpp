#include "html/lukkaritaulukko.h"

#include "html/merkit.h"
#include "html/resurssinosumat.h"
#include "model/appdata.h"
#include "model/globaalit.h"

#include <array>
#include <string_view>
#include <vector>

namespace
{

// Field n (from 1) of a text split at every separator; empty past the last.
std::string_view kentta(std::string_view teksti, char erotin, int n)
{
    size_t alku = 0;
    for (int k = 1; k < n; ++k) {
        size_t loppu = teksti.find(erotin, alku);
        if (loppu == std::string_view::npos)
            return {};
        alku = loppu + 1;
    }
    size_t loppu = teksti.find(erotin, alku);
    return teksti.substr(alku,
                         loppu == std::string_view::npos ? teksti.size() - alku : loppu - alku);
}

// Day names are typed by hand, so "ma" and "Ma" are the same day.
bool samaTeksti(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string_view paivasana(const resurssi& jakso)
{
    return kentta(jakso.apunimi, ' ', 1);
}

// Position 1 to 7 of the weekday whose first two characters are the day
// word, or oletus when none is.
int32_t paivanNumero(const std::string& paivalista, std::string_view sana, int32_t oletus)
{
    for (int k = 1; k <= 7; ++k)
        if (samaTeksti(paivaEtuliite(std::string(kentta(paivalista, ',', k))), sana))
            return k;
    return oletus;
}

std::string luokkarivi(const AppData& app, const std::vector<int32_t>& ryhmat)
{
    std::string rivi;
    for (size_t k = 0; k < ryhmat.size(); ++k) {
        if (k > 0)
            rivi += " & ";
        lisaaHtmlTekstina(rivi, palautaNimi(app.ryh, ryhmat[k]));
    }
    return rivi;
}

std::array<std::string, 3> solunRivit(const AppData& app, int32_t laji, const osuma& s)
{
    auto nimi = [](const auto& lista, int32_t id) {
        return koodaaHtmlTekstiksi(palautaNimi(lista, id));
    };
    switch (laji) {
    case lajiOpettaja:
        return {luokkarivi(app, s.ryhmanID), nimi(app.aineet, s.aineenID),
                nimi(app.tilat, s.paikanID)};
    case lajiRyhma:
        return {nimi(app.aineet, s.aineenID), nimi(app.opet, s.opettajanID),
                nimi(app.tilat, s.paikanID)};
    case lajiTila:
        return {luokkarivi(app, s.ryhmanID), nimi(app.aineet, s.aineenID),
                nimi(app.opet, s.opettajanID)};
    case lajiAine:
        return {nimi(app.opet, s.opettajanID), nimi(app.tilat, s.paikanID),
                luokkarivi(app, s.ryhmanID)};
    default:
        return {};
    }
}

} // namespace

std::string palautaHTMLlukkari(const AppData& app, int32_t laji, int32_t id)
{
    const std::vector<resurssi>& jaksot = app.tuntiajat;
    if (jaksot.empty() || app.osut.empty())
        return {};
    const size_t N = jaksot.size();

    // Rows: the periods of the first day as far as they stand together at the
    // start; every other day is taken to have the same periods.
    const std::string_view ekaSana = paivasana(jaksot.front());
    std::vector<std::string> ajat;
    for (size_t i = 0; i < N && samaTeksti(paivasana(jaksot[i]), ekaSana); ++i)
        ajat.push_back(koodaaHtmlTekstiksi(kentta(jaksot[i].apunimi, ' ', 2)));

    const int32_t ekaPaiva = paivanNumero(app.g_paivalista_taysi, ekaSana, 1);
    const int32_t vikaPaiva = paivanNumero(app.g_paivalista_taysi, paivasana(jaksot.back()), 5);
    std::vector<std::string> paivat;
    for (int32_t k = ekaPaiva; k <= vikaPaiva; ++k)
        paivat.push_back(koodaaHtmlTekstiksi(kentta(app.g_paivalista_taysi, ',', k)));

    const size_t R = ajat.size(), D = paivat.size();
    std::vector<std::vector<std::string>> ruudukko(R + 1, std::vector<std::string>(D + 1));
    for (size_t r = 0; r < R; ++r)
        ruudukko[r + 1][0] = std::move(ajat[r]);
    for (size_t c = 0; c < D; ++c)
        ruudukko[0][c + 1] = std::move(paivat[c]);

    const ResurssinOsumat osumat = keraaResurssinOsumat(app, laji, id);

    // Period ids run down one day column, then down the next; ids past the
    // last period leave their cells empty.
    size_t n = 0;
    for (size_t c = 0; c < D; ++c) {
        for (size_t r = 0; r < R; ++r) {
            if (++n > N)
                continue;
            const std::array<std::string, 3> rivit = solunRivit(app, laji, osumat.paikat[n]);
            std::string& solu = ruudukko[r + 1][c + 1];
            solu = rivit[0];
            if (app.lukkari_toinenrivi)
                solu += "<br>" + rivit[1];
            if (app.lukkari_kolmasrivi)
                solu += "<br>" + rivit[2];
        }
    }

    std::string tulos;
    if (laji == lajiAine)
        tulos = "<h2 align=\"center\">";
    else
        tulos = "<h1>";
    lisaaHtmlTekstina(tulos, osumat.nimi);
    tulos += laji == lajiAine ? "</h2><table width=\"100%\">" : "</h1><table>";
    for (size_t r = 0; r <= R; ++r) {
        tulos += "<tr>";
        for (size_t c = 0; c <= D; ++c) {
            const std::string& teksti = ruudukko[r][c];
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
