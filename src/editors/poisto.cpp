/*
 * Runs the real delete on a copy of the project to count its effects, then words the question from
 * those counts.
 */
#include "editors/poisto.h"

#include "editors/kurssimuokkaus.h"
#include "editors/resurssimuokkaus.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

ViiteKorjaus poistonKorjaus(const AppData& app, int32_t laji, int32_t id, int32_t vihje)
{
    // The delete functions change the project they are given, so they get a full copy that is
    // dropped on return.
    AppData kopio = app;
    ViiteKorjaus k;
    // Both functions fill k only after a successful delete, so a missing record leaves it at its
    // defaults.
    if (laji == lajiAine)
        poistaAine(kopio, id, vihje, &k);
    else
        poistaResurssi(kopio, laji, id, vihje, &k);
    return k;
}

std::string poistonKysymys(const std::string& nimi, int32_t laji, const ViiteKorjaus& k)
{
    if (k.osumat == 0)
        return {};
    // Holding the function instead of its text means only the chosen message is fetched.
    std::string (*teksti)() = nullptr;
    switch (laji) {
    case lajiAine:
        teksti = tk_kielet::poisto_kurssin_tunnit;
        break;
    case lajiOpettaja:
        teksti = tk_kielet::poisto_opettajan_tunnit;
        break;
    case lajiRyhma:
        teksti = tk_kielet::poisto_ryhman_tunnit;
        break;
    default:
        teksti = tk_kielet::poisto_tilan_tunnit;
        break;
    }
    return taytaTeksti(teksti(), {nimi, std::to_string(k.osumat)});
}
