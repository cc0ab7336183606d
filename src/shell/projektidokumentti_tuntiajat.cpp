// The project document's change of the periods of the week.
#include "shell/projektidokumentti.h"

#include "editors/aikageneraattori.h"
#include "model/appdata_omistaja.h"

bool Projektidokumentti::korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja)
{
    if (!::korvaaTuntiajat(muokattavaApp(), std::move(jaksot)))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::tuntiajat, lahettaja, -1, false, true, lajiTuntiaika);
    return true;
}
