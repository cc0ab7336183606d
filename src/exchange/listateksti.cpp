/*
 * Turns the bytes of a list file into text, records, fields and numbers, and export text back into
 * bytes. tarkistaListatavut works on the raw bytes and belongs before lueListateksti, which
 * decodes without reporting faults. The text is then split at line ends into records and at tabs
 * into fields, and the number readers turn a field into an int32_t. No state is kept between
 * calls, but the string_view fields point into the caller's text and live only as long as it does.
 */
#include "exchange/listateksti.h"

#include "exchange/macroman.h"
#include "model/tekstiapu.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{
constexpr std::string_view bom = "\xEF\xBB\xBF";
} // namespace

// Returns where the faulty sequence starts, not the byte inside it that broke the rule, and npos
// when the whole text is valid.
size_t ekaVirheellinenUtf8(std::string_view t)
{
    size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t pituus = 0;
        uint32_t merkki = 0, alin = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            pituus = 2;
            merkki = b & 0x1Fu;
            alin = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            pituus = 3;
            merkki = b & 0x0Fu;
            alin = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            pituus = 4;
            merkki = b & 0x07u;
            alin = 0x10000;
        } else {
            // A continuation byte cannot start a character, C0 and C1 could only start overlong
            // forms, and F5 and above lie past 0x10FFFF.
            return i;
        }
        // A sequence cut off by the end of the text is a fault; the check also keeps the loop
        // below inside the text.
        if (t.size() - i < pituus)
            return i;
        for (size_t j = 1; j < pituus; ++j) {
            const auto jatko = static_cast<unsigned char>(t[i + j]);
            if ((jatko & 0xC0u) != 0x80u)
                return i;
            merkki = (merkki << 6) | (jatko & 0x3Fu);
        }
        // E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must reach, and ED A0 80 to
        // the surrogate 0xD800; both are refused.
        if (merkki < alin || merkki > 0x10FFFF || (merkki >= 0xD800 && merkki <= 0xDFFF))
            return i;
        i += pituus;
    }
    return std::string_view::npos;
}

// Pure ASCII, and so an empty text too, gives false: it is valid UTF-8 but no sign that the file
// was written as such.
bool onUtf8Teksti(std::string_view tavut)
{
    const bool yliAscii = std::any_of(tavut.begin(), tavut.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return yliAscii && ekaVirheellinenUtf8(tavut) == std::string_view::npos;
}

bool onUtf16(std::string_view tavut)
{
    if (tavut.starts_with("\xFF\xFE") || tavut.starts_with("\xFE\xFF"))
        return true;
    // Latin text leaves nearly every other byte NUL; a binary file has them
    // here and there on both sides.
    size_t parilliset = 0, parittomat = 0;
    for (size_t i = 0; i < tavut.size(); ++i) {
        if (tavut[i] == '\0')
            ++(i % 2 == 0 ? parilliset : parittomat);
    }
    const size_t puoli = tavut.size() / 2;
    const auto puolet = [puoli](size_t nollia, size_t muita) {
        // In 100 bytes one side needs at least 38 NULs of its 50 places, and with 38 the other
        // side may have one at most. Without the test of puoli an empty text would pass, as 0 >= 0
        // holds.
        return puoli > 0 && nollia * 4 >= puoli * 3 && muita * 32 <= nollia;
    };
    return puolet(parilliset, parittomat) || puolet(parittomat, parilliset);
}

Tekstitarkistus tarkistaListatavut(std::string_view tavut, bool utf8)
{
    // Here the second value is the size limit; for a NUL or a UTF-8 fault it is the place of the
    // byte.
    if (tavut.size() > suurinListatiedosto)
        return {Tekstivika::liianSuuri, suurinListatiedosto};
    // Has to come before the search for NUL, since Latin text in UTF-16 is full of them and would
    // be reported as nollatavu.
    if (onUtf16(tavut))
        return {Tekstivika::utf16, 0};
    if (const size_t nolla = tavut.find('\0'); nolla != std::string_view::npos)
        return {Tekstivika::nollatavu, nolla};
    if (utf8) {
        if (const size_t vika = ekaVirheellinenUtf8(tavut); vika != std::string_view::npos)
            return {Tekstivika::eiUtf8, vika};
    }
    return {};
}

std::string lueListateksti(std::string tavut, bool utf8)
{
    if (!utf8) {
        // ASCII reads the same either way; a large file then needs no copy.
        const bool ascii = std::all_of(tavut.begin(), tavut.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        return ascii ? std::move(tavut) : macRomanista(tavut);
    }
    std::string teksti = std::move(tavut);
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
    // The mark is what lueListateksti removes again when the file is read as UTF-8; Mac Roman text
    // gets none.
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
        // CR LF is one line end; taken as two it would add an empty record after each line.
        // "a\r\nb\r\rc" gives "a", "b", "" and "c".
        if (c == '\r' && i + 1 < teksti.size() && teksti[i + 1] == '\n')
            ++i;
        alku = i + 1;
    }
    // A last line without a line end still counts, while a text that ends in one gets no empty
    // record after it.
    if (alku < teksti.size())
        tietueet.push_back(teksti.substr(alku));
    return tietueet;
}

std::vector<std::string> tietueenKentat(const std::string& tietue)
{
    return pilko(tietue, '\t');
}

std::vector<std::string_view> tietueenKentat(std::string_view tietue, size_t enintaan)
{
    std::vector<std::string_view> kentat;
    if (enintaan == 0)
        return kentat;
    size_t alku = 0;
    // Stops one short of the limit, as the last field is added after the loop. "a\tb\tc" with
    // enintaan 2 gives "a" and "b", and the rest is dropped. An empty record gives one empty
    // field.
    while (kentat.size() + 1 < enintaan) {
        const size_t tab = tietue.find('\t', alku);
        if (tab == std::string_view::npos)
            break;
        kentat.push_back(tietue.substr(alku, tab - alku));
        alku = tab + 1;
    }
    const size_t tab = tietue.find('\t', alku);
    kentat.push_back(tietue.substr(alku, tab == std::string_view::npos ? tab : tab - alku));
    return kentat;
}

bool onTyhjaTietue(std::string_view tietue)
{
    // Only tabs are passed over, so a record holding a single space is not empty.
    return tietue.find_first_not_of('\t') == std::string_view::npos;
}

namespace
{

bool onNumero(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from i on; returns how many.
size_t numerot(std::string_view t, size_t& i)
{
    const size_t alku = i;
    while (i < t.size() && onNumero(t[i]))
        ++i;
    return i - alku;
}

// Sign, digits, fraction and exponent, and nothing else.
bool onLukumuoto(std::string_view t, bool vainKokonainen)
{
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // a lone sign do not.
    size_t maara = numerot(t, i);
    if (!vainKokonainen && i < t.size() && t[i] == '.') {
        ++i;
        maara += numerot(t, i);
    }
    if (maara == 0)
        return false;
    if (!vainKokonainen && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (numerot(t, i) == 0)
            return false;
    }
    return i == t.size();
}

} // namespace

// Stricter than lueLukuSarake: "12 kpl" is eiLuku here, though the other reads 12 from it. A blank
// field is neither and returns the default result. Only form is judged, so a number too large for
// int32_t is still luku, with the value held at the end of the range.
Sarakeluku lueTarkkaLuku(std::string_view teksti, bool vainKokonainen)
{
    const size_t alku = teksti.find_first_not_of(' ');
    if (alku == std::string_view::npos)
        return {};
    teksti = teksti.substr(alku, teksti.find_last_not_of(' ') + 1 - alku);
    if (!onLukumuoto(teksti, vainKokonainen))
        return {Sarakeluku::eiLuku, 0};
    return {Sarakeluku::luku, lueLukuSarake(teksti)};
}

// Reads the number at the start of the text and ignores what follows; text with no number there
// gives 0.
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
    // from_chars would itself accept a minus, "inf" and "nan". Asking for a digit or point first
    // makes "--5" and "nan" give 0.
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
    // Both ends are tested while the value is still a double, because converting one outside the
    // range of int32_t is undefined. The infinity set above for "1e999" ends here too.
    if (arvo <= alin)
        return std::numeric_limits<int32_t>::min();
    if (arvo >= ylin)
        return std::numeric_limits<int32_t>::max();
    // Cuts towards zero: "2.7" gives 2 and "-2.7" gives -2.
    return int32_t(std::trunc(arvo));
}

std::vector<int32_t> lueIdSarake(const std::string& teksti)
{
    std::vector<int32_t> idt;
    if (teksti.empty())
        return idt;
    // A piece that is no number becomes 0 and is not dropped, so "3, x" gives 3 and 0.
    for (const std::string& pala : pilko(teksti, ','))
        idt.push_back(lueLukuSarake(pala));
    return idt;
}

std::string vientiKentta(const std::string& teksti)
{
    std::string tulos = teksti;
    for (char& c : tulos) {
        // Replaced one for one, so the length stays the same and a CR LF becomes two spaces. An
        // import of the text does not bring the old characters back.
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return tulos;
}
