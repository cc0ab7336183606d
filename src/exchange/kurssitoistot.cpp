/*
 * Finds courses that an import would duplicate by reducing each course to a text key and comparing
 * keys for equality. kahdestiKurssit compares the batch with itself and projektinKurssit compares
 * it with the project's courses; both report line numbers through rivinNumero. Names enter the key
 * through vertailunimi, so case and spacing do not tell two courses apart.
 */
#include "exchange/kurssitoistot.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{

// The lower-case code point of c where Latin-1 and Latin Extended-A pair a
// capital with it; c itself otherwise.
char32_t pieni(char32_t c)
{
    // 0xD7 is the multiplication sign, which stands among the capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    // In these ranges capital and small letter are neighbours, the capital even in the first group
    // and odd in the second: 0x100 gives 0x101, 0x139 gives 0x13A. The gaps hold letters without
    // such a neighbour.
    const bool parillinenIso =
        (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool paritonIso = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((parillinenIso && c % 2 == 0) || (paritonIso && c % 2 == 1))
        return c + 1;
    if (c == 0x178) // Ÿ
        return 0xFF;
    return c;
}

bool onTyhja(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The fields that make one course build the same lessons; classes as a set.
std::string kurssinAvain(const opetusaine& a)
{
    // Sorted in a copy, so {7, 3} and {3, 7} both give "3,7,". The comma after each ID keeps {1,
    // 23} apart from {12, 3}.
    std::vector<int32_t> ryhmat = a.ryhmanID;
    std::sort(ryhmat.begin(), ryhmat.end());
    std::string k = vertailunimi(a.nimi);
    k += '\0';
    for (const int32_t v : ryhmat)
        k += std::to_string(v) + ',';
    // Short name, room, weeks and extra information stay out, so courses that differ only in those
    // count as the same.
    for (const int32_t v : {a.opettajanID, a.kokoTuntimaara, a.kerratKokoJaksoaKohti})
        k += '\0' + std::to_string(v);
    return k;
}

// Falls back to the place in the batch, counted from 1, when no line number was recorded.
size_t rivinNumero(const Tuontiera& era, size_t i)
{
    return i < era.aineRivit.size() ? era.aineRivit[i] : i + 1;
}

} // namespace

std::string vertailunimi(std::string_view nimi)
{
    std::string t;
    t.reserve(nimi.size());
    bool valissa = false;
    for (size_t i = 0; i < nimi.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(nimi[i]);
        // A no-break space, as spreadsheets write one, is a blank too.
        const bool nbsp = b == 0xC2 && i + 1 < nimi.size() && nimi[i + 1] == '\xA0';
        if (onTyhja(char(b)) || nbsp) {
            // A blank is only remembered and gets written before the next visible character.
            // Blanks at either end thus vanish: "  9C   b " gives "9c b".
            valissa = !t.empty();
            i += nbsp;
            continue;
        }
        if (valissa)
            t += ' ';
        valissa = false;
        if (b >= 'A' && b <= 'Z') {
            t += char(b - 'A' + 'a');
        } else if ((b == 0xC3 || b == 0xC4 || b == 0xC5) && i + 1 < nimi.size() &&
                   (static_cast<unsigned char>(nimi[i + 1]) & 0xC0u) == 0x80u) {
            // Two bytes, and the lower-case letter stays in two.
            const char32_t c = (char32_t(b & 0x1Fu) << 6) |
                               char32_t(static_cast<unsigned char>(nimi[i + 1]) & 0x3Fu);
            // "Ä" is the bytes C3 84: c is 0xC4, p is 0xE4 and C3 A4 is written. Lead bytes C3 to
            // C5 reach only 0x17F, and pieni stays within that range.
            const char32_t p = pieni(c);
            t += char(0xC0u | (p >> 6));
            t += char(0x80u | (p & 0x3Fu));
            ++i;
        } else {
            // Longer or broken sequences pass through byte by byte, so they match only when
            // identical.
            t += char(b);
        }
    }
    return t;
}

std::vector<std::vector<size_t>> kahdestiKurssit(const Tuontiera& era)
{
    std::vector<std::vector<size_t>> rivit;
    if (era.laji != lajiAine)
        return rivit;
    std::unordered_map<std::string, size_t> ryhmaAvaimella; // key -> its place in kaikki
    std::vector<std::vector<size_t>> kaikki;
    for (size_t i = 0; i < era.aineet.size(); ++i) {
        auto [it, uusi] = ryhmaAvaimella.try_emplace(kurssinAvain(era.aineet[i]), kaikki.size());
        if (uusi)
            kaikki.emplace_back();
        kaikki[it->second].push_back(rivinNumero(era, i));
    }
    for (std::vector<size_t>& r : kaikki)
        if (r.size() > 1)
            rivit.push_back(std::move(r));
    return rivit;
}

std::vector<size_t> projektinKurssit(const AppData& app, const Tuontiera& era)
{
    std::vector<size_t> rivit;
    // With uudeksi the batch replaces the project's courses, so there is nothing left for it to
    // repeat.
    if (era.laji != lajiAine || era.uudeksi || app.aineet.empty())
        return rivit;
    std::unordered_set<std::string> projektin;
    for (const opetusaine& a : app.aineet)
        projektin.insert(kurssinAvain(a));
    for (size_t i = 0; i < era.aineet.size(); ++i)
        if (projektin.contains(kurssinAvain(era.aineet[i])))
            rivit.push_back(rivinNumero(era, i));
    return rivit;
}
