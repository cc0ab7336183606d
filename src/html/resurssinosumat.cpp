#include "html/resurssinosumat.h"

#include "display/solutekstit.h"
#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

ResurssinOsumat keraaResurssinOsumat(const AppData& app, int32_t laji, int32_t id)
{
    ResurssinOsumat tulos;
    const size_t jaksoja = app.tuntiajat.size();
    tulos.paikat.resize(jaksoja + 1);
    if (laji == lajiAine)
        tulos.nimi = palautaNimi(app.aineet, id);
    else if (laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila)
        tulos.nimi = palautaNimi(*app.resurssitLajille(laji), id);
    else
        return tulos;

    for (const osuma& p : app.osut) {
        if (!kuuluuLukkariin(p, laji, id))
            continue;
        // A period id left over from a longer week has no cell to go to.
        if (p.aikatauluID < 0 || static_cast<size_t>(p.aikatauluID) > jaksoja)
            continue;
        osuma& s = tulos.paikat[static_cast<size_t>(p.aikatauluID)];
        s.aikatauluID = p.aikatauluID;
        s.aineenID = p.aineenID;
        s.opettajanID = p.opettajanID;
        s.paikanID = p.paikanID;
        s.ryhmanID.insert(s.ryhmanID.end(), p.ryhmanID.begin(), p.ryhmanID.end());
    }
    return tulos;
}
