/*
 * Converts list text between MacRoman bytes and UTF-8, both ways through one table of the upper
 * 128 characters. Reading takes the table entry at byte - 0x80; writing decodes one UTF-8
 * character at a time and searches the same table for it, so a changed entry changes both
 * directions together. Bytes below 0x80 pass unchanged either way.
 */
#include "exchange/macroman.h"

#include "model/tekstiapu.h"

#include <cstdint>

namespace
{

// The characters of the bytes 128 to 255.
constexpr char16_t ylaosa[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The next character of UTF-8 text from position i, which moves past it;
// a byte that starts no valid sequence gives 0xFFFFFFFF and moves by one.
uint32_t seuraavaMerkki(const std::string& s, size_t& i)
{
    // This marker is larger than a 16-bit table entry can be, so macRomaniksi finds no match for
    // it and writes "?".
    constexpr uint32_t virheellinen = 0xFFFFFFFF;
    const auto t = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t b = t(i);
    int pituus = 0;
    uint32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        pituus = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        pituus = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        pituus = 4;
        c = b & 0x07;
    } else {
        ++i;
        return virheellinen;
    }
    // The text ends inside the sequence. Moving by one byte, not by the promised length, lets the
    // bytes after a bad lead be tried on their own: E2 82 at the end of the text gives two "?".
    if (i + size_t(pituus) > s.size()) {
        ++i;
        return virheellinen;
    }
    for (int k = 1; k < pituus; ++k) {
        if ((t(i + size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return virheellinen;
        }
        // Each following byte adds its low six bits: C3 A4 starts with c = 3 and becomes 3 << 6 |
        // 0x24 = 0xE4.
        c = (c << 6) | (t(i + size_t(k)) & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    static constexpr uint32_t pienin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by the sequence length. C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach, and is refused.
    if (c < pienin[pituus] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return virheellinen;
    }
    i += size_t(pituus);
    return c;
}

} // namespace

std::string macRomanista(const std::string& tavut)
{
    std::string tulos;
    // A lower bound only: a byte of the upper half grows to two or three bytes of UTF-8.
    tulos.reserve(tavut.size());
    for (char t : tavut) {
        const uint8_t b = uint8_t(t);
        lisaaUtf8(tulos, b < 0x80 ? b : ylaosa[b - 0x80]);
    }
    return tulos;
}

std::string macRomaniksi(const std::string& teksti)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    for (size_t i = 0; i < teksti.size();) {
        const uint32_t c = seuraavaMerkki(teksti, i);
        if (c < 0x80) {
            tulos += char(c);
            continue;
        }
        char tavu = '?';
        // The index found gives the byte back: 0xE4 stands at index 10 and becomes 0x8A. Without a
        // match the "?" stays.
        for (int k = 0; k < 128; ++k) {
            if (ylaosa[k] == c) {
                tavu = char(0x80 + k);
                break;
            }
        }
        tulos += tavu;
    }
    return tulos;
}
