#include "tools/laadintapassit.h"

#include "builder/laadinta.h"

namespace
{

template <class F> void ajaJaPisteyta(AppData& app, F&& passi)
{
    LaadinnanTila tila;
    Laadinta laadinta(app, tila);
    passi(laadinta);
    laadinta.annaTerveysLuvut();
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
