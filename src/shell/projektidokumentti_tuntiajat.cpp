// The project document's change of the periods of the week.
#include "shell/projektidokumentti.h"

#include "editors/aikageneraattori.h"

bool Projektidokumentti::korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja)
{
    if (!::korvaaTuntiajat(App(), std::move(jaksot)))
        return false;
    App().tietojamuutettuPR = true;
    ilmoita(MuutosLaji::tuntiajat, lahettaja);
    return true;
}
