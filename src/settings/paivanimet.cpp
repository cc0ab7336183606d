/*
 * Splits day lists and rebuilds them, choosing the title day by day, so typed, stored and
 * localized names can mix in one list.
 */
#include "settings/paivanimet.h"

#include "model/tekstiapu.h"

std::vector<std::string> erottelePaivat(const std::string& lista)
{
    if (lista.empty())
        return {};
    return pilko(lista, ',');
}

std::string kokoaPaivalista(const std::array<std::string, viikonpaivia>& kirjoitetut,
                            const std::string& nykyinen, const std::string& paikallinen)
{
    const std::vector<std::string> nykyiset = erottelePaivat(nykyinen);
    const std::vector<std::string> paikalliset = erottelePaivat(paikallinen);
    std::string lista;
    for (size_t i = 0; i < kirjoitetut.size(); ++i) {
        std::string nimi;
        // Filtered before the empty test, so a title of commas alone counts as not typed. With
        // nykyinen "Mo" and paikallinen "Mon,Tue", an untyped second day becomes "Tue".
        for (char c : kirjoitetut[i])
            if (c != ',' && c != '\r' && c != '\n')
                nimi += c;
        if (nimi.empty())
            nimi = i < nykyiset.size() ? nykyiset[i] : std::string();
        if (nimi.empty())
            nimi = i < paikalliset.size() ? paikalliset[i] : std::string();
        // Goes by index, so a nameless day still keeps its place.
        if (i > 0)
            lista += ',';
        lista += nimi;
    }
    return lista;
}
