#include "model/jaksonaika_sanat.h"

#include "model/tekstiapu.h"
#include "model/viikonpaivia.h"

#include <algorithm>
#include <string_view>

namespace
{

// The letters of U+00C0 to U+00DF, and in lower case of U+00E0 to U+00FF,
// without their accents; '*' where the base is not one letter.
constexpr std::string_view latin1 = "aaaaaa*ceeeeiiiidnooooo*ouuuuy**";
// U+0100 to U+017F, upper and lower case in turn.
constexpr std::string_view laajennettu = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkk"
                                         "llllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuu"
                                         "uuwwyyyzzzzzzs";
static_assert(latin1.size() == 32 && laajennettu.size() == 128);

// The folded form of code point c of U+00C0 to U+017F; empty to keep it.
std::string_view taitettuMerkki(uint32_t c)
{
    if (c >= 0xC0 && c <= 0xFF) {
        const size_t i = (c - 0xC0) % 32;
        switch (i) {
        case 6:
            return "ae";
        case 23:
            return {}; // the signs of multiplication and division
        case 30:
            return "th";
        case 31:
            return c == 0xFF ? "y" : "ss";
        default:
            return latin1.substr(i, 1);
        }
    }
    if (c >= 0x100 && c <= 0x17F) {
        const size_t i = c - 0x100;
        if (i == 50 || i == 51)
            return "ij";
        if (i == 82 || i == 83)
            return "oe";
        return laajennettu.substr(i, 1);
    }
    return {};
}

// Short forms schools write that begin no full name: "Pn" and "Pt" for
// poniedziałek and piątek, "Nd" for niedziela, "X" for miércoles. Keyed by
// the folded full name, so they serve any list that names the day.
struct Lyhenne {
    const char* nimi;
    const char* muodot; // comma-separated, folded
};
constexpr Lyhenne lyhenteet[] = {
    {"poniedzialek", "pn"},
    {"piatek", "pt"},
    {"niedziela", "nd,ndz"},
    {"miercoles", "x"},
};

bool alkaa(std::string_view teksti, std::string_view alku)
{
    return !alku.empty() && teksti.substr(0, alku.size()) == alku;
}

// The first two characters (code points) of a folded word.
std::string_view kaksiEnsimmaista(std::string_view s)
{
    size_t i = 0;
    for (int merkit = 0; merkit < 2 && i < s.size(); ++merkit) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(0, i);
}

// The weekday names of the languages schools commonly write their weeks
// in: English, Finnish, Swedish, Danish and Norwegian (one list), Estonian,
// German, Dutch, French, Spanish, Italian, Portuguese and Polish.
const char* const kieltenPaivat[] = {
    "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday",
    "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai",
    "Måndag,Tisdag,Onsdag,Torsdag,Fredag,Lördag,Söndag",
    "Mandag,Tirsdag,Onsdag,Torsdag,Fredag,Lørdag,Søndag",
    "Esmaspäev,Teisipäev,Kolmapäev,Neljapäev,Reede,Laupäev,Pühapäev",
    "Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag",
    "Maandag,Dinsdag,Woensdag,Donderdag,Vrijdag,Zaterdag,Zondag",
    "Lundi,Mardi,Mercredi,Jeudi,Vendredi,Samedi,Dimanche",
    "Lunes,Martes,Miércoles,Jueves,Viernes,Sábado,Domingo",
    "Lunedì,Martedì,Mercoledì,Giovedì,Venerdì,Sabato,Domenica",
    "Segunda,Terça,Quarta,Quinta,Sexta,Sábado,Domingo",
    "Poniedziałek,Wtorek,Środa,Czwartek,Piątek,Sobota,Niedziela",
};

} // namespace

std::string taitettuSana(std::string_view sana)
{
    std::string t;
    t.reserve(sana.size());
    for (size_t i = 0; i < sana.size();) {
        const auto u = [&](size_t k) { return static_cast<unsigned char>(sana[k]); };
        if (u(i) < 0x80) {
            const char c = sana[i++];
            t += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            continue;
        }
        // Two-byte characters hold every accented letter folded here.
        if ((u(i) & 0xE0) == 0xC0 && i + 1 < sana.size() && (u(i + 1) & 0xC0) == 0x80) {
            const uint32_t c = (uint32_t(u(i) & 0x1F) << 6) | (u(i + 1) & 0x3F);
            if (const std::string_view k = taitettuMerkki(c); !k.empty()) {
                t += k;
                i += 2;
                continue;
            }
        }
        t += sana[i++];
    }
    return t;
}

Paivalista paivalistaksi(const std::vector<std::string>& nimet)
{
    Paivalista l;
    for (size_t k = 0; k < nimet.size() && k < size_t(viikonpaivia); ++k) {
        std::vector<std::string> muodot{taitettuSana(nimet[k])};
        for (const Lyhenne& y : lyhenteet)
            if (muodot.front() == y.nimi)
                for (std::string& m : pilko(y.muodot, ','))
                    muodot.push_back(std::move(m));
        l.nimet.push_back(std::move(muodot));
    }
    return l;
}

int32_t paivaListalla(const Paivalista& lista, const std::string& taitettu)
{
    const auto yksi = [&](auto nimeaa) {
        int32_t loydetty = 0;
        for (size_t k = 0; k < lista.nimet.size(); ++k) {
            if (std::none_of(lista.nimet[k].begin(), lista.nimet[k].end(), nimeaa))
                continue;
            if (loydetty > 0)
                return -1;
            loydetty = int32_t(k) + 1;
        }
        return loydetty;
    };
    const int32_t alusta = yksi([&](const std::string& nimi) { return alkaa(nimi, taitettu); });
    if (alusta != 0)
        return alusta;
    const std::string_view kaksi = kaksiEnsimmaista(taitettu);
    return yksi([&](const std::string& nimi) { return kaksiEnsimmaista(nimi) == kaksi; });
}

const std::vector<std::string>& kieltenPaivalistat()
{
    static const std::vector<std::string> listat(std::begin(kieltenPaivat),
                                                 std::end(kieltenPaivat));
    return listat;
}
