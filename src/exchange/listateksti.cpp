#include "exchange/listateksti.h"

#include "exchange/macroman.h"
#include "model/tekstiapu.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{
constexpr std::string_view bom = "\xEF\xBB\xBF";
} // namespace

std::string lueListateksti(const std::string& tavut, bool utf8)
{
    if (!utf8)
        return macRomanista(tavut);
    std::string teksti = tavut;
    // Only the first mark goes; a later one is text.
    const size_t kohta = teksti.find(bom);
    if (kohta != std::string::npos)
        teksti.erase(kohta, bom.size());
    return teksti;
}

std::string koodaaListateksti(const std::string& teksti, bool utf8)
{
    if (!utf8)
        return macRomaniksi(teksti);
    return std::string(bom) + teksti;
}

std::vector<std::string> listanTietueet(const std::string& teksti)
{
    std::vector<std::string> tietueet;
    size_t alku = 0;
    for (size_t i = 0; i < teksti.size(); ++i) {
        const char c = teksti[i];
        if (c != '\r' && c != '\n')
            continue;
        tietueet.push_back(teksti.substr(alku, i - alku));
        if (c == '\r' && i + 1 < teksti.size() && teksti[i + 1] == '\n')
            ++i;
        alku = i + 1;
    }
    if (alku < teksti.size())
        tietueet.push_back(teksti.substr(alku));
    return tietueet;
}

std::vector<std::string> tietueenKentat(const std::string& tietue)
{
    return pilko(tietue, '\t');
}

int32_t lueLukuSarake(std::string_view teksti)
{
    size_t i = 0;
    while (i < teksti.size() && (teksti[i] == ' ' || teksti[i] == '\t'))
        ++i;
    teksti.remove_prefix(i);
    // from_chars takes no "+" and no blank.
    bool negatiivinen = false;
    if (!teksti.empty() && (teksti[0] == '+' || teksti[0] == '-')) {
        negatiivinen = teksti[0] == '-';
        teksti.remove_prefix(1);
    }
    if (teksti.empty() ||
        !(std::isdigit(static_cast<unsigned char>(teksti[0])) || teksti[0] == '.'))
        return 0;
    double arvo = 0;
    const auto [loppu, virhe] = std::from_chars(teksti.data(), teksti.data() + teksti.size(), arvo,
                                                std::chars_format::general);
    (void)loppu;
    if (virhe == std::errc::result_out_of_range) {
        // Too small gives 0, too large the end of the range below.
        const size_t e = teksti.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < teksti.size() && teksti[e + 1] == '-')
            return 0;
        arvo = std::numeric_limits<double>::infinity();
    } else if (virhe != std::errc()) {
        return 0;
    }
    if (negatiivinen)
        arvo = -arvo;
    constexpr double alin = std::numeric_limits<int32_t>::min();
    constexpr double ylin = std::numeric_limits<int32_t>::max();
    if (std::isnan(arvo))
        return 0;
    if (arvo <= alin)
        return std::numeric_limits<int32_t>::min();
    if (arvo >= ylin)
        return std::numeric_limits<int32_t>::max();
    return int32_t(std::trunc(arvo));
}

std::vector<int32_t> lueIdSarake(const std::string& teksti)
{
    std::vector<int32_t> idt;
    if (teksti.empty())
        return idt;
    for (const std::string& pala : pilko(teksti, ','))
        idt.push_back(lueLukuSarake(pala));
    return idt;
}

std::string vientiKentta(const std::string& teksti)
{
    std::string tulos = teksti;
    for (char& c : tulos) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return tulos;
}
