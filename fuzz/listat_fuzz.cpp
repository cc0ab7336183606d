// The list text files: a text imported into a fresh project and exported with
// every field ticked must import again to the same records and export the
// same bytes. The first byte picks the kind and the encoding.
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
struct Vienti {
    size_t tietueita;
    std::string teksti;
};

Vienti tuoJaVie(const std::string& tavut, int32_t laji, bool utf8)
{
    const auto tietueet = listanTietueet(lueListateksti(tavut, utf8));
    AppData app;
    sijoitaTuodut(app, teeTuontiera(laji, tietueet, vientitekstinKartta(laji), true));
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    return {tietueita(app, laji), keraaVietavatTiedot(app, laji, kaikki, utf8)};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t laji = data[0] % 5;
    const bool utf8 = data[0] & 0x80;
    const std::string tavut(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The older routine reads the same texts; it only has to hold.
    AppData vanha;
    sijoitaTuodut(vanha, teeVanhaTuontiera(laji, listanTietueet(lueListateksti(tavut, utf8)),
                                           vientitekstinKartta(laji), true));

    const Vienti ensin = tuoJaVie(tavut, laji, utf8);
    const Vienti sitten = tuoJaVie(ensin.teksti, laji, utf8);
    TK_VAADI(sitten.tietueita == ensin.tietueita);
    TK_VAADI(sitten.teksti == ensin.teksti);
    return 0;
}
