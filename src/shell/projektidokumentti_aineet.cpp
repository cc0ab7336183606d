// The project document's changes of courses.
#include "shell/projektidokumentti.h"

#include "editors/kurssimuokkaus.h"

int32_t Projektidokumentti::lisaaAine(opetusaine aine, const QObject* lahettaja)
{
    const int32_t id = ::lisaaAine(App(), std::move(aine));
    if (id == 0)
        return 0;
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::aineet, lahettaja, id, false, false);
    return id;
}

bool Projektidokumentti::paivitaAine(int32_t id, int32_t vihje, opetusaine aine,
                                     const QObject* lahettaja)
{
    const int32_t i = etsiAine(App().aineet, id, vihje);
    if (i < 0)
        return false;
    aine.idnro = id;
    if (App().aineet[size_t(i)] == aine)
        return true; // leaving a field that was typed back to what it held
    ::paivitaAine(App(), id, i, std::move(aine));
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::aineet, lahettaja, id, false, false);
    return true;
}

bool Projektidokumentti::poistaAine(int32_t id, int32_t vihje, const QObject* lahettaja)
{
    if (!::poistaAine(App(), id, vihje))
        return false;
    App().tietojamuutettuPR = true;
    // Builder windows reset themselves on the emptied placements, ending a
    // run and its editing lock through their own call.
    ilmoita(MuutosLaji::aineet, lahettaja, id, true, false);
    return true;
}

void Projektidokumentti::muistaAineJakaja(int32_t paikka)
{
    App().ainejakaja = paikka;
}
