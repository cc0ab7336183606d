/*
 * Collects the courses of one resource in a single pass over the project's courses, and turns the
 * resulting numbers into display text. Row and running total come from the same quotient, and the
 * project is only read.
 */
#include "editors/resurssinaineet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

double aineenViikkotunnit(const opetusaine& aine)
{
    const int32_t viikot = aine.kurssinViikkomaara > 0 ? aine.kurssinViikkomaara : 1;
    return double(aine.kokoTuntimaara) / double(viikot);
}

ResurssinAineet keraaResurssinAineet(const AppData& app, int32_t laji, int32_t id)
{
    ResurssinAineet tulos;
    if (id <= 0)
        return tulos; // an id of 0 or less names no resource, so no course uses it
    // The row keeps the exact quotient while the total drops its fraction at each row, so
    // fractions never add up: three rows of 1.5 take the total through 1, 2 and 3, not to 4.
    auto lisaa = [&](const opetusaine& a) {
        const double q = aineenViikkotunnit(a);
        tulos.rivit.push_back({a.nimi, q});
        // Clamped so that an absurd file cannot overflow the total.
        const double summa = std::trunc(double(tulos.yhteensa) + q);
        tulos.yhteensa = int32_t(std::clamp(summa, double(std::numeric_limits<int32_t>::min()),
                                            double(std::numeric_limits<int32_t>::max())));
    };
    for (const opetusaine& a : app.aineet) {
        if (laji == lajiOpettaja && a.opettajanID == id) {
            lisaa(a);
        } else if (laji == lajiTila && a.erityistilaID == id) {
            lisaa(a);
        } else if (laji == lajiRyhma) {
            for (int32_t r : a.ryhmanID)
                if (r == id)
                    lisaa(a);
        }
    }
    return tulos;
}

std::string viikkotuntiTeksti(double tunnit)
{
    char puskuri[64];
    const auto [loppu, virhe] =
        std::to_chars(puskuri, puskuri + sizeof puskuri, tunnit, std::chars_format::fixed, 2);
    if (virhe != std::errc())
        return "0";
    std::string t(puskuri, loppu);
    // A finite number always has its point here, so the zeros of the whole part survive: 10 goes
    // from "10.00" to "10." and then "10".
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    // A tiny negative value such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    return t == "-0" ? "0" : t;
}
