/*
 * Splits and joins separated text, shortens file names and encodes characters as UTF-8. The
 * functions keep no state; lisaaUtf8 appends to the caller's string, the others return new ones.
 */
#include "model/tekstiapu.h"

std::vector<std::string> pilko(const std::string& teksti, char erotin)
{
    std::vector<std::string> palat;
    size_t alku = 0;
    for (size_t kohta = teksti.find(erotin); kohta != std::string::npos;
         kohta = teksti.find(erotin, alku)) {
        palat.push_back(teksti.substr(alku, kohta - alku));
        alku = kohta + 1;
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // piece: "a,,b" gives "a", "", "b", and an empty text gives one empty piece.
    palat.push_back(teksti.substr(alku));
    return palat;
}

std::string kentta(std::string_view teksti, char erotin, int n)
{
    if (n < 1)
        return {};
    size_t alku = 0;
    // Fields count from 1: for the third field of "a,b,c" alku goes 0, 2, 4. A missing field
    // returns the same empty text as an empty one.
    for (int i = 1; i < n; ++i) {
        const size_t seuraava = teksti.find(erotin, alku);
        if (seuraava == std::string_view::npos)
            return {};
        alku = seuraava + 1;
    }
    const size_t loppu = teksti.find(erotin, alku);
    return std::string(teksti.substr(alku, loppu == std::string_view::npos ? std::string_view::npos
                                                                           : loppu - alku));
}

std::string liitaIdt(const std::vector<int32_t>& idt, char erotin)
{
    std::string tulos;
    for (size_t i = 0; i < idt.size(); ++i) {
        if (i > 0)
            tulos += erotin;
        tulos += std::to_string(idt[i]);
    }
    return tulos;
}

std::string tiedostonNimi(const std::string& polku)
{
    const size_t kauttaviiva = polku.find_last_of('/');
    return kauttaviiva == std::string::npos ? polku : polku.substr(kauttaviiva + 1);
}

std::string nimiEnnenPistetta(const std::string& nimi)
{
    // Cuts at the first dot: "a.b.c" gives "a". Without a dot, find returns npos and the whole
    // name stays.
    return nimi.substr(0, nimi.find('.'));
}

void lisaaUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        // U+00E4 becomes C3 A4: the top bits go in the lead byte, the low six in the next.
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}
