// The project document's change of the periods of the week.
#include "shell/projektidokumentti.h"

#include "editors/aikageneraattori.h"
#include "model/appdata_omistaja.h"
#include "model/viitteet.h"

bool Projektidokumentti::korvaaTuntiajat(std::vector<resurssi> jaksot, const QObject* lahettaja,
                                         ViiteKorjaus* korjaus)
{
    ViiteKorjaus k;
    if (!::korvaaTuntiajat(muokattavaApp(), std::move(jaksot), &k))
        return false;
    muokattavaApp().tietojamuutettuPR = true;
    // Lessons on a period the new week lacks lost their time.
    if (k.osumat > 0)
        muokattavaApp().tietojamuutettuLJ = true;
    ilmoita(MuutosLaji::tuntiajat, lahettaja, -1, k.osumat > 0, true, lajiTuntiaika);
    if (korjaus)
        *korjaus = k;
    return true;
}
