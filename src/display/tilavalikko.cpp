/*
 * Narrows classrooms and teachers to those no placement uses at a period, and writes a chosen
 * classroom back to a placement. Both paths check the placement id first, since it then serves as
 * an index into osut.
 */
#include "display/tilavalikko.h"

#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

namespace
{

bool onOsuma(const AppData& app, int32_t osumaID)
{
    const osuma* o = osumaIdlla(app.osut, osumaID);
    return o && o->osumaID == osumaID;
}

} // namespace

Tilavalikko rakennaTilavalikko(const AppData& app, int32_t aika, int32_t osumaID,
                               int32_t porukankoko)
{
    Tilavalikko v;
    const int32_t p = onOsuma(app, osumaID) ? osumaID : -1;
    if (app.tilat.empty() || app.osut.empty())
        return v;

    // Class sizes add up: classes of 20 and 15 need a room for 35. A sum of 0 falls back to
    // porukankoko.
    int32_t koko = 0;
    if (p >= 0)
        for (int32_t r : app.osut[static_cast<size_t>(p)].ryhmanID)
            koko += palautaMaaraResurssi(app.ryh, r);
    if (koko == 0)
        koko = porukankoko;

    // The lesson's own placement counts as well, so its current classroom and teacher are left out
    // when it sits at aika.
    auto varattu = [&app, aika](auto kentta, int32_t id) {
        return std::any_of(app.osut.begin(), app.osut.end(), [&](const osuma& o) {
            return o.aikatauluID == aika && kentta(o) == id;
        });
    };
    for (const resurssi& t : app.tilat) {
        if (t.idnro <= 0 || koko > t.maaraResurssi)
            continue;
        if (!varattu([](const osuma& o) { return o.paikanID; }, t.idnro)) {
            v.sopivatTilatNimet.push_back(t.nimi);
            v.sopivatTilatIDnrot.push_back(t.idnro);
        }
    }
    v.sopivatTilatOsumaIDt = p;

    // Without teachers the classroom rows stay filled, but avataan remains false.
    if (app.opet.empty())
        return v;
    for (const resurssi& o : app.opet) {
        if (o.idnro <= 0)
            continue;
        if (!varattu([](const osuma& q) { return q.opettajanID; }, o.idnro)) {
            v.sopivatOpetNimet.push_back(o.nimi);
            v.sopivatOpetIDnrot.push_back(o.idnro);
        }
    }
    v.sopivatOpetOsumaIDt = p;
    v.avataan = true;
    return v;
}

bool asetaOsumanTila(AppData& app, int32_t osumaID, int32_t tila)
{
    if (!onOsuma(app, osumaID))
        return false;
    // A negative tila is stored as 0.
    app.osut[static_cast<size_t>(osumaID)].paikanID = std::max(tila, 0);
    return true;
}
