#include "model/utf8korjaus.h"

#include <string_view>

namespace
{

// Length of the UTF-8 sequence at the start of t, 0 when none starts there:
// overlong forms, surrogates and code points past U+10FFFF are no sequence.
size_t utf8Pituus(std::string_view t)
{
    const auto tavu = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char a = tavu(0);
    if (a < 0x80)
        return 1;
    size_t n = 0;
    unsigned char ala = 0x80, yla = 0xBF;
    if (a >= 0xC2 && a <= 0xDF)
        n = 2;
    else if (a >= 0xE0 && a <= 0xEF)
        n = 3, ala = a == 0xE0 ? 0xA0 : 0x80, yla = a == 0xED ? 0x9F : 0xBF;
    else if (a >= 0xF0 && a <= 0xF4)
        n = 4, ala = a == 0xF0 ? 0x90 : 0x80, yla = a == 0xF4 ? 0x8F : 0xBF;
    if (n == 0 || t.size() < n || tavu(1) < ala || tavu(1) > yla)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if (tavu(i) < 0x80 || tavu(i) > 0xBF)
            return 0;
    return n;
}

// The text with U+FFFD in place of each byte that starts no UTF-8 sequence
// put in uusi; false, and uusi untouched, when there was none.
bool korvaaVieraatTavut(std::string_view teksti, std::string& uusi)
{
    size_t i = 0;
    while (i < teksti.size() && static_cast<unsigned char>(teksti[i]) < 0x80)
        ++i; // most texts are ASCII
    bool korvattiin = false;
    while (i < teksti.size()) {
        const size_t n = utf8Pituus(teksti.substr(i));
        if (n > 0 && !korvattiin) {
            i += n;
            continue;
        }
        if (!korvattiin) {
            uusi.assign(teksti.substr(0, i));
            korvattiin = true;
        }
        uusi += n > 0 ? teksti.substr(i, n) : std::string_view("\xEF\xBF\xBD");
        i += n > 0 ? n : 1;
    }
    return korvattiin;
}

} // namespace

bool korjaaKentta(std::string& kentta)
{
    std::string uusi;
    if (!korvaaVieraatTavut(kentta, uusi))
        return false;
    kentta.swap(uusi);
    return true;
}

bool korjaaKentta(TiivisTeksti& kentta)
{
    std::string uusi;
    if (!korvaaVieraatTavut(kentta.nakyma(), uusi))
        return false;
    kentta = uusi;
    return true;
}
