// The project document's changes of courses.
#include "shell/projektidokumentti.h"

#include "editors/kurssimuokkaus.h"
#include "model/appdata_omistaja.h"
#include "model/viitteet.h"

// The leading :: reaches the core function; without it the name would resolve to this member. An
// id of 0 means no course was added, so the flag and the announcement are skipped.
int32_t Projektidokumentti::lisaaAine(opetusaine aine, const QObject* lahettaja)
{
    const int32_t id = ::lisaaAine(muokattavaApp(), std::move(aine));
    if (id == 0)
        return 0;
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::aineet, lahettaja, id, false, false, lajiAine);
    return id;
}

bool Projektidokumentti::paivitaAine(int32_t id, int32_t vihje, opetusaine aine,
                                     const QObject* lahettaja)
{
    const int32_t i = etsiAine(muokattavaApp().aineet, id, vihje);
    if (i < 0)
        return false;
    // Set before the comparison, so a caller's record with another idnro can neither renumber the
    // course nor look changed for that reason alone.
    aine.idnro = id;
    // True tells the caller that the course exists, not that something was written.
    if (muokattavaApp().aineet[size_t(i)] == aine)
        return true; // leaving a field that was typed back to what it held
    ::paivitaAine(muokattavaApp(), id, i, std::move(aine));
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::aineet, lahettaja, id, false, false, lajiAine);
    return true;
}

bool Projektidokumentti::poistaAine(int32_t id, int32_t vihje, const QObject* lahettaja)
{
    ViiteKorjaus k;
    if (!::poistaAine(muokattavaApp(), id, vihje, &k))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // Runs before the announcement, so a listener already finds the timetable's flags set.
    poistoKorjasiLukkarin(k);
    // The lessons left were renumbered: positions kept elsewhere are void.
    ilmoita(MuutosLaji::aineet, lahettaja, id, true, false, lajiAine);
    return true;
}

void Projektidokumentti::muistaAineJakaja(int32_t paikka)
{
    muokattavaApp().ainejakaja = paikka;
}
