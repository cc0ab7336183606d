/*
 * Converts UTF-8 text into ASCII with HTML character references. A table of 240 references is
 * built on first use together with an index from code point to row. The conversions share one
 * loop, lisaa, which copies ASCII, decodes longer sequences with lueMerkki and takes the reference
 * from the table or forms a decimal one. A flag tells whether the four markup characters are
 * escaped as well. suojaaMerkit stands apart: it escapes those four and leaves all other bytes
 * alone.
 */
#include "html/merkit.h"

#include <cstdint>
#include <vector>

namespace
{

// clang-format off
// Latin-1 letters 192 to 255 that keep their names; an empty name means the
// decimal form.
constexpr std::array<const char*, 64> latin1Nimet = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "",       "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "",
    "",       "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "",       "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "",       "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "",
    "",       "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "",       "yuml",
};

// The code points after the Latin-1 rows, in table order.
constexpr char32_t muutMerkit[] = {
    402,
    913,  914,  915,  916,  917,  918,  919,  920,  921,  922,  923,  924,  925,  926,  927,
    928,  929,  931,  932,  933,  934,  935,  936,  937,
    945,  946,  947,  948,  949,  950,  951,  952,  953,  954,  955,  956,  957,  958,  959,
    960,  961,  962,  963,  964,  965,  966,  967,  968,  969,
    977,  978,  982,
    8226, 8230, 8242, 8243, 8254, 8260,
    8472, 8465, 8476, 8482, 8501,
    8592, 8593, 8594, 8595, 8596, 8629, 8656, 8657, 8658, 8659, 8660,
    8704, 8706, 8707, 8709, 8711, 8712, 8713, 8715, 8719, 8721, 8722, 8727, 8730, 8733, 8734,
    8736, 8743, 8744, 8745, 8746, 8747, 8756, 8764, 8773, 8776, 8800, 8801, 8804, 8805, 8834,
    8835, 8836, 8838, 8839, 8853, 8855, 8869, 8901,
    8968, 8969, 8970, 8971, 9001, 9002,
    9674,
    9824, 9827, 9829, 9830,
    338,  339,  352,  353,  376,  710,  732,  8211, 8212, 8216, 8217, 8218, 8220, 8221, 8222,
    8224, 8225, 8240, 8249, 8250, 8364,
};
// clang-format on
static_assert(31 + 64 + std::size(muutMerkit) == 240);

// The largest code point in muutMerkit, which sets the size of rivinumero. A larger one added to
// the table must raise this too, or the constructor writes past the end of the vector.
constexpr char32_t suurinMerkki = 9830;

// The row number plus one is at most 240 and so fits in uint8_t; a table of more than 255 rows
// would need a wider type.
struct Taulut {
    std::array<Merkkiviite, 240> rivit;
    // Per code point up to suurinMerkki the row + 1, 0 for none: one lookup
    // per character instead of a pass per row.
    std::vector<uint8_t> rivinumero;

    Taulut() : rivinumero(suurinMerkki + 1, 0)
    {
        size_t r = 0;
        // Rows fill in call order, so the order of the three loops below is the order merkkitaulu
        // shows.
        auto lisaa = [&](char32_t merkki, std::string viite) {
            rivit[r] = {merkki, std::move(viite)};
            rivinumero[merkki] = static_cast<uint8_t>(r + 1);
            ++r;
        };
        auto desimaali = [](char32_t merkki) { return "&#" + std::to_string(merkki) + ";"; };
        for (char32_t m = 161; m <= 191; ++m)
            lisaa(m, desimaali(m));
        for (char32_t m = 192; m <= 255; ++m) {
            const char* nimi = latin1Nimet[m - 192];
            // For example 228 is index 36, "auml", and becomes "&auml;", while 208 is index 16, an
            // empty name, and becomes "&#208;".
            lisaa(m, *nimi ? "&" + std::string(nimi) + ";" : desimaali(m));
        }
        for (char32_t m : muutMerkit)
            lisaa(m, desimaali(m));
    }
};

const Taulut& taulut()
{
    // Built at the first call and kept to the end of the program, so references to its rows stay
    // valid.
    static const Taulut t;
    return t;
}

// The code point of a UTF-8 sequence at i and its length; length 0 for a
// byte that begins no valid sequence (overlong forms and surrogates count
// as invalid).
char32_t lueMerkki(std::string_view s, size_t i, size_t& pituus)
{
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid
    // and nothing past the end is read.
    auto jatko = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    unsigned char a = b(i);
    pituus = 0;
    // Lead bytes C0 and C1 could begin only overlong forms, hence the start at C2. The bytes C3 A4
    // give 3 * 64 + 36 = 228.
    if (a >= 0xC2 && a <= 0xDF && jatko(i + 1)) {
        pituus = 2;
        return char32_t(a & 0x1F) << 6 | (b(i + 1) & 0x3F);
    }
    if (a >= 0xE0 && a <= 0xEF && jatko(i + 1) && jatko(i + 2)) {
        char32_t m = char32_t(a & 0x0F) << 12 | char32_t(b(i + 1) & 0x3F) << 6 | (b(i + 2) & 0x3F);
        // Three bytes are overlong below 0x800. pituus is still 0 here, and that, not the returned
        // 0, tells the caller that the sequence is invalid.
        if (m < 0x800 || (m >= 0xD800 && m <= 0xDFFF))
            return 0;
        pituus = 3;
        return m;
    }
    if (a >= 0xF0 && a <= 0xF4 && jatko(i + 1) && jatko(i + 2) && jatko(i + 3)) {
        char32_t m = char32_t(a & 0x07) << 18 | char32_t(b(i + 1) & 0x3F) << 12 |
                     char32_t(b(i + 2) & 0x3F) << 6 | (b(i + 3) & 0x3F);
        // F0 can begin an overlong form and F4 a value past the end of Unicode: F4 90 80 80 would
        // give 0x110000.
        if (m < 0x10000 || m > 0x10FFFF)
            return 0;
        pituus = 4;
        return m;
    }
    return 0;
}

void lisaa(std::string& kohde, std::string_view teksti, bool suojaa)
{
    const Taulut& t = taulut();
    // Enough for plain ASCII; references are longer than the bytes they replace, so the string may
    // still grow beyond this.
    kohde.reserve(kohde.size() + teksti.size());
    size_t i = 0;
    while (i < teksti.size()) {
        unsigned char c = static_cast<unsigned char>(teksti[i]);
        if (c < 0x80) {
            if (suojaa && c == '&')
                kohde += "&amp;";
            else if (suojaa && c == '<')
                kohde += "&lt;";
            else if (suojaa && c == '>')
                kohde += "&gt;";
            else if (suojaa && c == '"')
                kohde += "&quot;";
            else
                kohde += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t pituus = 0;
        char32_t m = lueMerkki(teksti, i, pituus);
        if (pituus == 0) {
            kohde += "&#65533;";
            // Just one byte is skipped, so that a valid character right after a broken one is
            // still found. A lone E2 82 at the end gives two "&#65533;".
            ++i;
            continue;
        }
        i += pituus;
        // The range test must come before the lookup, as rivinumero ends at suurinMerkki; an emoji
        // such as 128512 goes straight to the decimal form.
        if (m <= suurinMerkki && t.rivinumero[m] != 0) {
            kohde += t.rivit[t.rivinumero[m] - 1].viite;
        } else {
            kohde += "&#";
            kohde += std::to_string(m);
            kohde += ';';
        }
    }
}

} // namespace

const std::array<Merkkiviite, 240>& merkkitaulu()
{
    return taulut().rivit;
}

void lisaaErikoismerkkeina(std::string& kohde, std::string_view teksti)
{
    lisaa(kohde, teksti, false);
}

void lisaaHtmlTekstina(std::string& kohde, std::string_view teksti)
{
    lisaa(kohde, teksti, true);
}

std::string koodaaErikoismerkeiksi(std::string_view teksti)
{
    std::string tulos;
    lisaa(tulos, teksti, false);
    return tulos;
}

// Unlike koodaaErikoismerkeiksi, a second pass changes the result: "&lt;" would become "&amp;lt;".
// Each text must therefore pass here once.
std::string koodaaHtmlTekstiksi(std::string_view teksti)
{
    std::string tulos;
    lisaa(tulos, teksti, true);
    return tulos;
}

std::string suojaaMerkit(std::string_view teksti)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    // Going byte by byte is enough, because the bytes of a multi-byte UTF-8 character are all 0x80
    // or above and never equal one of the four.
    for (char c : teksti) {
        switch (c) {
        case '&':
            tulos += "&amp;";
            break;
        case '<':
            tulos += "&lt;";
            break;
        case '>':
            tulos += "&gt;";
            break;
        case '"':
            tulos += "&quot;";
            break;
        default:
            tulos += c;
        }
    }
    return tulos;
}
