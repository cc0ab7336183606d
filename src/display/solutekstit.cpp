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
    // Binary search over the number of characters kept, at least one.
    size_t ala = 1, yla = merkkeja(rivi);
    while (ala < yla) {
        size_t keski = (ala + yla + 1) / 2;
        if (leveys(rivi.substr(0, merkkienPituus(rivi, keski))) <= maksimi)
            ala = keski;
        else
            yla = keski - 1;
    }
    return rivi.substr(0, merkkienPituus(rivi, ala));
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
