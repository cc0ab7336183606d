// The project document's change from the import window: lists read from text.
#include "shell/projektidokumentti.h"

#include "exchange/listatuonti.h"
#include "model/appdata_omistaja.h"

bool Projektidokumentti::tuoListasta(Tuontiera era, const QObject* lahettaja)
{
    const int32_t tuotu = era.laji;
    const Sijoitus s =
        sijoitaTuodut(muokattavaApp(), std::move(era)); // no second copy of a large list
    if (!s.muuttui)
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // The placements named records of the list that was replaced, or
    // followed their periods to new ids.
    const bool osutMuuttui = s.korjaus.osumat > 0 || s.siirretytOsumat > 0;
    if (osutMuuttui)
        muokattavaApp().tietojamuutettuLJ = true;
    const MuutosLaji laji = tuotu == lajiAine        ? MuutosLaji::aineet
                            : tuotu == lajiTuntiaika ? MuutosLaji::tuntiajat
                                                     : MuutosLaji::resurssit;
    // Courses that lost a reference to the old list changed too.
    if (s.korjaus.aineet > 0 && laji != MuutosLaji::aineet)
        ilmoita(MuutosLaji::aineet, lahettaja, -1, false, true, lajiAine);
    ilmoitaPerumaton(laji, lahettaja, osutMuuttui, tuotu);
    return true;
}
