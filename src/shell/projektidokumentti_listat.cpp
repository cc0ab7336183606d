// The project document's change from the import window: lists read from text.
#include "shell/projektidokumentti.h"

#include "exchange/listatuonti.h"

bool Projektidokumentti::tuoListasta(const Tuontiera& era, const QObject* lahettaja)
{
    const Sijoitus s = sijoitaTuodut(App(), era);
    if (!s.muuttui)
        return false;
    App().tietojamuutettuPR = true;
    // The placements named records of the list that was replaced.
    if (s.osutTyhjennetty)
        App().tietojamuutettuLJ = true;
    const MuutosLaji laji = era.laji == lajiAine        ? MuutosLaji::aineet
                            : era.laji == lajiTuntiaika ? MuutosLaji::tuntiajat
                                                        : MuutosLaji::resurssit;
    ilmoita(laji, lahettaja, -1, s.osutTyhjennetty);
    return true;
}
