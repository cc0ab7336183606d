/*
 * Parses the text of a translation table and works out a language code from a locale name or the
 * environment. The parser checks the bytes as a whole first, then cuts them into lines, and tests
 * the key and decodes the text of each. A fault in a line rejects the whole table, while empty
 * texts and a bad weekday list cost just their own entries. Nothing here opens a file: the caller
 * passes the content in.
 */
#include "texts/kaannostaulu.h"

#include "model/viikonpaivia.h"

#include <cstdlib>

namespace
{

constexpr std::string_view avaimenEtuliite = "tk_kielet.";

// The prefix alone is no key. The ranges are compared directly, so the C locale has no say in
// which letters pass.
bool onkoAvain(std::string_view avain)
{
    if (!avain.starts_with(avaimenEtuliite) || avain.size() == avaimenEtuliite.size())
        return false;
    for (char c : avain.substr(avaimenEtuliite.size())) {
        bool kelpaa =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!kelpaa)
            return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool onkoUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int jatko;
        unsigned piste;
        // Lead bytes C0 and C1 could only begin overlong forms, and F5 and up only values past
        // U+10FFFF, so they fall through to the refusal.
        if (b >= 0xC2 && b <= 0xDF) {
            jatko = 1;
            piste = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            jatko = 2;
            piste = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            jatko = 3;
            piste = b & 0x07;
        } else {
            return false;
        }
        // The last continuation byte stands at i + jatko and must lie inside the text.
        if (i + jatko >= s.size())
            return false;
        for (int k = 1; k <= jatko; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            piste = (piste << 6) | (c & 0x3F);
        }
        // Two-byte forms need no overlong test, since the lowest lead byte, C2, already starts at
        // 0x80.
        if ((jatko == 2 && piste < 0x800) || (jatko == 3 && piste < 0x10000) ||
            (piste >= 0xD800 && piste <= 0xDFFF) || piste > 0x10FFFF)
            return false;
        i += jatko + 1;
    }
    return true;
}

// An empty result is a valid text; nullopt alone means damage.
std::optional<std::string> puraEscapet(std::string_view raaka)
{
    std::string teksti;
    teksti.reserve(raaka.size());
    for (size_t i = 0; i < raaka.size(); ++i) {
        char c = raaka[i];
        if (c == '\t' || c == '\r')
            return std::nullopt;
        if (c != '\\') {
            teksti += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == raaka.size())
            return std::nullopt;
        switch (raaka[i]) {
        case 't':
            teksti += '\t';
            break;
        case 'r':
            teksti += '\r';
            break;
        case 'n':
            teksti += '\n';
            break;
        case '\\':
            teksti += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return teksti;
}

// The day names and their two-letter prefixes come from this list, so a list
// that does not split into one name per weekday would break the week.
bool onkoKelvollinenPaivalista(std::string_view lista)
{
    int nimia = 0;
    size_t alku = 0;
    for (;;) {
        size_t pilkku = lista.find(',', alku);
        // For the last name `pilkku` is npos, and the huge length makes substr take the rest. A
        // trailing comma leaves an empty last name, which is refused.
        std::string_view nimi = lista.substr(alku, pilkku - alku);
        if (nimi.empty() || nimi.find(' ') != std::string_view::npos)
            return false;
        ++nimia;
        if (pilkku == std::string_view::npos)
            return nimia == viikonpaivia;
        alku = pilkku + 1;
    }
}

} // namespace

std::optional<Kaannokset> jasennaKaannostaulu(std::string_view sisalto)
{
    // The size is tested first, so an oversized input is refused without being scanned.
    if (sisalto.size() > kaannostaulunMaksimikoko || !onkoUtf8(sisalto))
        return std::nullopt;
    if (sisalto.starts_with("\xEF\xBB\xBF"))
        sisalto.remove_prefix(3);

    Kaannokset taulu;
    while (!sisalto.empty()) {
        size_t loppu = sisalto.find('\n');
        std::string_view rivi = sisalto.substr(0, loppu);
        sisalto.remove_prefix(loppu == std::string_view::npos ? sisalto.size() : loppu + 1);
        // Drops one CR only; a second one stays in the text and makes puraEscapet refuse it.
        if (rivi.ends_with('\r'))
            rivi.remove_suffix(1);
        if (rivi.empty() || rivi.front() == '#')
            continue;

        // The first TAB ends the key. A later one lands in the text, where puraEscapet refuses it.
        size_t sarkain = rivi.find('\t');
        if (sarkain == std::string_view::npos)
            return std::nullopt;
        std::string_view avain = rivi.substr(0, sarkain);
        auto teksti = puraEscapet(rivi.substr(sarkain + 1));
        if (!onkoAvain(avain) || !teksti)
            return std::nullopt;
        if (!taulu.emplace(avain, std::move(*teksti)).second)
            return std::nullopt;
    }

    // Empty texts go only after the loop, so a key given twice is caught even when one of its
    // texts is empty.
    std::erase_if(taulu, [](const auto& rivi) { return rivi.second.empty(); });
    auto lista = taulu.find("tk_kielet.Viikonpaivalista");
    if (lista != taulu.end() && !onkoKelvollinenPaivalista(lista->second))
        taulu.erase(lista);
    return taulu;
}

std::string kieliLokaalista(std::string_view lokaali)
{
    // Cuts at the first territory, encoding or modifier mark, so "C.UTF-8" becomes "C" and fails
    // the length test below.
    lokaali = lokaali.substr(0, lokaali.find_first_of("_.@"));
    if (lokaali.size() < 2 || lokaali.size() > 3)
        return {};
    std::string kieli;
    for (char c : lokaali) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z')
            return {};
        kieli += c;
    }
    return kieli;
}

std::string kieliYmparistosta()
{
    return kieliYmparistosta([](const char* nimi) { return std::getenv(nimi); });
}

std::string kieliYmparistosta(const std::function<const char*(const char*)>& haeMuuttuja)
{
    for (const char* nimi : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* arvo = haeMuuttuja(nimi);
        // The first non-empty variable decides even when it yields no language: LC_ALL=C gives
        // English although LANG is fi_FI.UTF-8.
        if (arvo && *arvo)
            return kieliLokaalista(arvo);
    }
    return {};
}
