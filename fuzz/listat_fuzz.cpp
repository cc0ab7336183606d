// The list text files: a text imported into a fresh project must hold every
// record and field the text gives, and exported with every field ticked must
// import again to the same records and export the same bytes. The low seven
// bits of the first byte pick the kind, the high bit the encoding.
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

struct Tuonti {
    AppData app;
    std::string vienti;
};

Tuonti tuoJaVie(const std::vector<std::string>& tietueet, int32_t laji, bool utf8)
{
    Tuonti t;
    sijoitaTuodut(t.app, teeTuontiera(laji, tietueet, vientitekstinKartta(laji), true));
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    t.vienti = keraaVietavatTiedot(t.app, laji, kaikki, utf8);
    return t;
}

// What a field of the text should become, worked out from the column alone:
// texts as they stand, numbers and class lists as their columns read.
std::string odotettuArvo(Kohde kohde, const std::string& kentta)
{
    switch (kohde) {
    case Kohde::nimi:
    case Kohde::apunimi:
    case Kohde::kuvaus:
    case Kohde::ops:
        return kentta;
    case Kohde::ryhmat: {
        std::string s;
        for (int32_t id : lueIdSarake(kentta))
            s += (s.empty() ? "" : ", ") + std::to_string(id);
        return s;
    }
    default:
        return std::to_string(lueLukuSarake(kentta));
    }
}

// A field the record leaves out keeps the new record's value: empty, 0, and
// one week for a course.
std::string oletusArvo(Kohde kohde)
{
    switch (kohde) {
    case Kohde::nimi:
    case Kohde::apunimi:
    case Kohde::kuvaus:
    case Kohde::ops:
    case Kohde::ryhmat:
        return {};
    case Kohde::viikot:
        return "1";
    default:
        return "0";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t laji = (data[0] & 0x7f) % 5;
    const bool utf8 = data[0] & 0x80;
    const std::string tavut(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> tietueet = listanTietueet(lueListateksti(tavut, utf8));

    // The older routine reads the same texts; it only has to hold.
    AppData vanha;
    sijoitaTuodut(vanha, teeVanhaTuontiera(laji, tietueet, vientitekstinKartta(laji), true));

    const Tuonti ensin = tuoJaVie(tietueet, laji, utf8);
    const auto& kentat = vientiKentat(laji);
    TK_VAADI(tietueita(ensin.app, laji) == tietueet.size());
    for (size_t i = 0; i < tietueet.size(); ++i) {
        const std::vector<std::string> sarakkeet = tietueenKentat(tietueet[i]);
        for (size_t j = 0; j < kentat.size(); ++j) {
            const Kohde kohde = kentat[j].kohde;
            const std::string odotettu =
                j < sarakkeet.size() ? odotettuArvo(kohde, sarakkeet[j]) : oletusArvo(kohde);
            TK_VAADI(kentanArvo(ensin.app, laji, i, kohde) == odotettu);
        }
    }

    const Tuonti sitten = tuoJaVie(listanTietueet(lueListateksti(ensin.vienti, utf8)), laji, utf8);
    TK_VAADI(tietueita(sitten.app, laji) == tietueet.size());
    for (size_t i = 0; i < tietueet.size(); ++i)
        for (const Kenttavalinta& k : kentat)
            TK_VAADI(kentanArvo(sitten.app, laji, i, k.kohde) ==
                     kentanArvo(ensin.app, laji, i, k.kohde));
    TK_VAADI(sitten.vienti == ensin.vienti);
    return 0;
}
