#include "display/solutekstit.h"

#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

// Length in bytes of the first n code points of a UTF-8 text.
size_t merkkienPituus(const std::string& s, size_t n)
{
    size_t i = 0;
    for (size_t m = 0; m < n && i < s.size(); ++m) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

size_t merkkeja(const std::string& s)
{
    size_t n = 0;
    for (unsigned char b : s)
        n += (b & 0xC0) != 0x80;
    return n;
}

std::string katkaiseRivi(const std::string& rivi, double maksimi,
                         const std::function<double(const std::string&)>& leveys)
{
    if (rivi.empty() || leveys(rivi) <= maksimi)
        return rivi;
    const size_t merkit = merkkeja(rivi);
    if (merkit < 2)
        return rivi; // nothing to leave out
    auto alku = [&](size_t n) { return rivi.substr(0, merkkienPituus(rivi, n)); };
    // Binary search over the number of characters kept before the sign, at
    // least one and never all.
    size_t ala = 1, yla = merkit - 1;
    while (ala < yla) {
        size_t keski = (ala + yla + 1) / 2;
        if (leveys(alku(keski) + katkaisumerkki) <= maksimi)
            ala = keski;
        else
            yla = keski - 1;
    }
    // "Terveystieto 7H2…", not "Terveystieto 7H2 …".
    std::string tulos = alku(ala);
    while (tulos.size() > 1 && tulos.back() == ' ')
        tulos.pop_back();
    return tulos + katkaisumerkki;
}

std::string laskuririvi(int32_t n, int32_t tarvittu)
{
    if (n < tarvittu)
        return std::to_string(n) + "  conflicts (" + std::to_string(tarvittu - n) + ")";
    return std::to_string(n);
}

std::string lukkarinNimi(const AppData& app, int32_t laji, int32_t id)
{
    if (laji == lajiAine)
        return palautaNimi(app.aineet, id);
    const std::vector<resurssi>* lista = app.resurssitLajille(laji);
    return lista ? palautaNimi(*lista, id) : std::string();
}

int32_t lukkarinKoko(const AppData& app, int32_t laji, int32_t id)
{
    if (laji != lajiRyhma && laji != lajiTila)
        return 0;
    return palautaMaaraResurssi(*app.resurssitLajille(laji), id);
}
