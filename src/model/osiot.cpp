#include "model/osiot.h"

void lisaaOsio(std::string& teksti, const std::string& tagi, const std::string& sisalto)
{
    teksti += tagi;
    teksti += '\r';
    teksti += sisalto;
    teksti += '\r';
    teksti += tagi;
    teksti += '\r';
}

std::optional<std::string> etsiOsio(const std::string& teksti, const std::string& tagi, int kynnys)
{
    const std::string erotin = "\r" + tagi + "\r";
    // Fields = non-overlapping occurrences + 1; counting stops once above kynnys.
    int kentat = 1;
    size_t eka = std::string::npos, toka = std::string::npos;
    for (size_t kohta = teksti.find(erotin); kohta != std::string::npos && kentat <= kynnys;
         kohta = teksti.find(erotin, kohta + erotin.size())) {
        if (kentat == 1)
            eka = kohta;
        else if (kentat == 2)
            toka = kohta;
        ++kentat;
    }
    if (kentat <= kynnys || eka == std::string::npos)
        return std::nullopt;
    const size_t alku = eka + erotin.size();
    if (toka == std::string::npos) {
        // With kynnys 1 the second occurrence was not searched; look for it now.
        toka = teksti.find(erotin, alku);
    }
    if (toka == std::string::npos)
        return teksti.substr(alku);
    return teksti.substr(alku, toka - alku);
}

bool osioKesken(const std::string& teksti, const std::string& tagi)
{
    const std::string erotin = "\r" + tagi + "\r";
    const size_t eka = teksti.find(erotin);
    return eka != std::string::npos &&
           teksti.find(erotin, eka + erotin.size()) == std::string::npos;
}
