/*
 * Flattens the chosen tables into one list of kind and id pairs, appended table by table, so the
 * order of the four checks is the page order and empty tables add nothing.
 */
#include "display/tulostettavat.h"

#include "model/appdata.h"

std::vector<Tulostettava> tulostettavat(const AppData& app, bool opettajat, bool ryhmat, bool tilat,
                                        bool aineet)
{
    std::vector<Tulostettava> lista;
    auto lisaa = [&](const auto& taulu, int32_t laji) {
        for (const auto& r : taulu)
            lista.push_back({laji, r.idnro});
    };
    if (opettajat)
        lisaa(app.opet, lajiOpettaja);
    if (ryhmat)
        lisaa(app.ryh, lajiRyhma);
    if (tilat)
        lisaa(app.tilat, lajiTila);
    if (aineet)
        lisaa(app.aineet, lajiAine);
    return lista;
}
