#include "model/globaalit.h"

std::string paivaEtuliite(const std::string& nimi)
{
    size_t i = 0;
    for (int merkit = 0; merkit < 2 && i < nimi.size(); ++merkit) {
        ++i;
        // Skip the continuation bytes of a multi-byte character.
        while (i < nimi.size() && (static_cast<unsigned char>(nimi[i]) & 0xC0) == 0x80)
            ++i;
    }
    return nimi.substr(0, i);
}
