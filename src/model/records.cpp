/*
 * Derives figures from the records anew on each call: largest ids by scanning a list, and lesson
 * averages by dividing a course's counts.
 */
#include "model/records.h"

#include "model/appdata.h"

#include <algorithm>

int32_t resurssi::suurinID(const AppData& app, int32_t laji)
{
    const std::vector<resurssi>* lista = app.resurssitLajille(laji);
    int32_t suurin = 0;
    // A null list gives 0, the same as an empty one.
    if (lista) {
        for (const resurssi& r : *lista)
            suurin = std::max(suurin, r.idnro);
    }
    return suurin;
}

int32_t opetusaine::suurinID(const AppData& app)
{
    int32_t suurin = 0;
    for (const opetusaine& a : app.aineet)
        suurin = std::max(suurin, a.idnro);
    return suurin;
}

double opetusaine::montaTuntiaKerralla() const
{
    // Dividing as doubles keeps the fraction: 5 periods in 2 blocks give 2.5.
    if (kerratKokoJaksoaKohti > 0 && kokoTuntimaara > 0)
        return double(kokoTuntimaara) / double(kerratKokoJaksoaKohti);
    return 0;
}

double opetusaine::montaKertaaViikossa() const
{
    if (kurssinViikkomaara > 0 && kerratKokoJaksoaKohti > 0)
        return double(kerratKokoJaksoaKohti) / double(kurssinViikkomaara);
    return 0;
}
