/*
 * Converts record fields to numbers and back, turning unreadable input into 0 instead of an error,
 * so a caller that must tell a bad field from a real 0 has to check its form beforehand.
 */
#include "model/luvut.h"

#include "model/tekstiapu.h"

#include <charconv>
#include <cmath>
#include <limits>

int32_t lueInt32(std::string_view teksti)
{
    size_t i = 0;
    const bool negatiivinen = !teksti.empty() && teksti[0] == '-';
    if (negatiivinen)
        i = 1;
    // The negative limit is one larger, 2147483648, and needs int64_t until the sign is put back;
    // "99999999999" ends at 2147483647.
    const int64_t raja = negatiivinen ? -int64_t(std::numeric_limits<int32_t>::min())
                                      : int64_t(std::numeric_limits<int32_t>::max());
    int64_t arvo = 0;
    for (; i < teksti.size() && teksti[i] >= '0' && teksti[i] <= '9'; ++i) {
        // Saturate instead of overflowing on long digit runs.
        if (arvo < raja)
            arvo = std::min(raja, arvo * 10 + (teksti[i] - '0'));
    }
    return int32_t(negatiivinen ? -arvo : arvo);
}

double lueDouble(std::string_view teksti)
{
    double arvo = 0;
    const auto [loppu, virhe] = std::from_chars(teksti.data(), teksti.data() + teksti.size(), arvo);
    (void)loppu;
    // from_chars reads "inf" and "nan" without an error, hence the isfinite test; text after the
    // number is ignored, so "1.5x" gives 1.5.
    if (virhe != std::errc() || !std::isfinite(arvo))
        return 0;
    return arvo;
}

std::string kirjoitaDouble(double arvo)
{
    char puskuri[64];
    const auto [loppu, virhe] = std::to_chars(puskuri, puskuri + sizeof puskuri, arvo);
    if (virhe != std::errc())
        return "0";
    return std::string(puskuri, loppu);
}

std::vector<int32_t> lueIdLista(const std::string& sarake, char erotin)
{
    std::vector<int32_t> idt;
    if (sarake.empty())
        return idt;
    for (const std::string& k : pilko(sarake, erotin))
        idt.push_back(lueInt32(k));
    return idt;
}

std::string siistiKentta(const std::string& teksti)
{
    std::string tulos = teksti;
    for (char& c : tulos) {
        if (c == '\t' || c == '\r')
            c = ' ';
    }
    return tulos;
}
