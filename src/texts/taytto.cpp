/*
 * Copies a text byte by byte, putting a value in place of each mark that has one.
 */
#include "texts/taytto.h"

std::string taytaTeksti(const std::string& teksti, std::initializer_list<std::string> arvot)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    for (size_t i = 0; i < teksti.size(); ++i) {
        const char c = teksti[i];
        // A mark has a single digit, so "^12" is "^1" followed by a plain "2".
        if (c == '^' && i + 1 < teksti.size() && teksti[i + 1] >= '0' && teksti[i + 1] <= '9' &&
            size_t(teksti[i + 1] - '0') < arvot.size()) {
            tulos += *(arvot.begin() + (teksti[i + 1] - '0'));
            ++i;
        } else {
            tulos += c;
        }
    }
    return tulos;
}
