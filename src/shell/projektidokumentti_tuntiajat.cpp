// The project document's change of the periods of the week.
#include "shell/projektidokumentti.h"

#include "editors/aikageneraattori.h"
#include "model/appdata_omistaja.h"
#include "model/tuntiaikavaihto.h"

bool Projektidokumentti::korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja,
                                         TuntiaikaVaihto* vaihto)
{
    TuntiaikaVaihto v;
    if (!::korvaaTuntiajat(muokattavaApp(), std::move(jaksot), &v))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // Lessons that followed their period to its new id, or lost their time,
    // change the timetable; a move remembered for undo names an old id.
    const bool osutMuuttuivat = v.osutMuuttuivat();
    if (osutMuuttuivat)
        muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::tuntiajat, lahettaja, -1, osutMuuttuivat, true, lajiTuntiaika);
    if (vaihto)
        *vaihto = v;
    return true;
}
