// The optimising tools' changes to the timetable: classrooms booked for the
// shown teachers and classes, and a shown timetable compressed towards the
// morning; and the builder passes run on the whole timetable.
#include "shell/projektidokumentti.h"

#include "model/appdata_omistaja.h"
#include "tools/aamuun.h"
#include "tools/laadintapassit.h"
#include "tools/tiloitus.h"

namespace
{

// A change leaves the timetable changed and its scores to be recomputed by
// a builder window.
void merkitseMuutetuksi()
{
    muokattavaApp().tietojamuutettuLJ = true;
    muokattavaApp().lasketerveysluvutOnJonossa = true;
}

} // namespace

int32_t Projektidokumentti::varaaTilat(const std::vector<std::pair<int32_t, int32_t>>& lukkarit,
                                       int32_t tilaID, bool vainVapaat, bool ohitaKonfliktit,
                                       int32_t paiva, const QObject* lahettaja)
{
    int32_t varattu = 0;
    for (const auto& [laji, id] : lukkarit) {
        TilaVaraus v;
        v.laji = laji;
        v.id = id;
        v.tilaID = tilaID;
        v.vainVapaat = vainVapaat;
        v.ohitaKonfliktit = ohitaKonfliktit;
        v.paiva = paiva;
        varattu += asetaTilatieto(muokattavaApp(), v);
    }
    if (varattu > 0) {
        merkitseMuutetuksi();
        ilmoitaPerumaton(MuutosLaji::osut, lahettaja);
    }
    return varattu;
}

int32_t Projektidokumentti::tiivistaAamuun(int32_t laji, int32_t id, int32_t paiva,
                                           unsigned& esteet, const QObject* lahettaja)
{
    const AamuunTulos tulos = siirraAamuun(muokattavaApp(), laji, id, paiva);
    esteet = tulos.esteet;
    if (tulos.siirretyt > 0) {
        merkitseMuutetuksi();
        ilmoitaPerumaton(MuutosLaji::osut, lahettaja);
    }
    return tulos.siirretyt;
}

// The builder passes rescore the timetable themselves; the timetable counts
// as changed whether or not a lesson moved.
void Projektidokumentti::passiAjettu(const QObject* lahettaja)
{
    muokattavaApp().tietojamuutettuLJ = true;
    ilmoitaPerumaton(MuutosLaji::osut, lahettaja);
}

void Projektidokumentti::poistaHyppytunnit(const QObject* lahettaja)
{
    ::poistaHyppytunnit(muokattavaApp());
    passiAjettu(lahettaja);
}

void Projektidokumentti::poistaHyppytunnitAamuun(const QObject* lahettaja)
{
    ::poistaHyppytunnitAamuun(muokattavaApp());
    passiAjettu(lahettaja);
}

void Projektidokumentti::optimoiAamuun(int32_t alku, const QObject* lahettaja)
{
    ::optimoiAamuun(muokattavaApp(), alku);
    passiAjettu(lahettaja);
}

void Projektidokumentti::tiivistaRyhmanPaiva(int32_t ryhmaID, int32_t paiva, int32_t tunti,
                                             const QObject* lahettaja)
{
    ::tiivistaRyhmanPaiva(muokattavaApp(), ryhmaID, paiva, tunti);
    passiAjettu(lahettaja);
}
