#include "settings/paivanimet.h"

std::vector<std::string> erottelePaivat(const std::string& lista)
{
    std::vector<std::string> nimet;
    if (lista.empty())
        return nimet;
    size_t alku = 0;
    for (;;) {
        const size_t pilkku = lista.find(',', alku);
        nimet.push_back(lista.substr(alku, pilkku - alku));
        if (pilkku == std::string::npos)
            break;
        alku = pilkku + 1;
    }
    return nimet;
}

std::string kokoaPaivalista(const std::array<std::string, paivienMaara>& kirjoitetut,
                            const std::string& nykyinen, const std::string& paikallinen)
{
    const std::vector<std::string> nykyiset = erottelePaivat(nykyinen);
    const std::vector<std::string> paikalliset = erottelePaivat(paikallinen);
    std::string lista;
    for (size_t i = 0; i < kirjoitetut.size(); ++i) {
        std::string nimi;
        for (char c : kirjoitetut[i])
            if (c != ',' && c != '\r' && c != '\n')
                nimi += c;
        if (nimi.empty())
            nimi = i < nykyiset.size() ? nykyiset[i] : std::string();
        if (nimi.empty())
            nimi = i < paikalliset.size() ? paikalliset[i] : std::string();
        if (i > 0)
            lista += ',';
        lista += nimi;
    }
    return lista;
}
