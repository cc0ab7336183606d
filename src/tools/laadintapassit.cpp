#include "tools/laadintapassit.h"

#include "builder/aikajarjestys.h"
#include "builder/laadinta.h"

namespace
{

// The passes read period ids as places in time order, so a week listed out
// of order is worked on in time order.
template <class F> void ajaJaPisteyta(AppData& app, F&& passi)
{
    ajaAikajarjestyksessa(app, [&](AppData& jarjestetty) {
        LaadinnanTila tila;
        Laadinta laadinta(jarjestetty, tila);
        passi(laadinta);
        laadinta.annaTerveysLuvut();
    });
}

} // namespace

void poistaHyppytunnit(AppData& app)
{
    ajaJaPisteyta(app, [](Laadinta& l) { l.hyppyOptimointi(0); });
}

void poistaHyppytunnitAamuun(AppData& app)
{
    ajaJaPisteyta(app, [](Laadinta& l) { l.hyppyOptimointi(1); });
}

void optimoiAamuun(AppData& app, int32_t alku)
{
    ajaJaPisteyta(app, [alku](Laadinta& l) { l.optimoiAamuun(alku); });
}

void tiivistaRyhmanPaiva(AppData& app, int32_t ryhmaID, int32_t paiva, int32_t tunti)
{
    ajaJaPisteyta(app, [&](Laadinta& l) { l.koesiirto(ryhmaID, paiva, tunti); });
}
