/*
 * Gathers the lessons of one resource into slots by period, in two ways. keraaResurssinOsumat does
 * it for a single resource and adds its name. For many resources, OsumaHakemisto walks the
 * placements once and resurssinPaikat then picks out the positions it stored.
 */
#include "html/resurssinosumat.h"

#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

namespace
{

// osut returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<int32_t> eiOsumia;

} // namespace

ResurssinOsumat keraaResurssinOsumat(const AppData& app, int32_t laji, int32_t id)
{
    ResurssinOsumat tulos;
    tulos.paikat = kokoaJaksoittain(app, laji, id, int32_t(app.tuntiajat.size()));
    if (laji == lajiAine)
        tulos.nimi = palautaNimi(app.aineet, id);
    else if (laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila)
        tulos.nimi = palautaNimi(*app.resurssitLajille(laji), id);
    return tulos;
}

OsumaHakemisto::OsumaHakemisto(const std::vector<osuma>& osut)
{
    for (size_t i = 0; i < osut.size(); ++i) {
        const osuma& p = osut[i];
        const int32_t kohta = int32_t(i);
        lajeittain_[lajiOpettaja][p.opettajanID].push_back(kohta);
        lajeittain_[lajiTila][p.paikanID].push_back(kohta);
        lajeittain_[lajiAine][p.aineenID].push_back(kohta);
        // For classes 5, 7, 5 the third element finds the first one instead of itself and is
        // skipped.
        for (auto r = p.ryhmanID.begin(); r != p.ryhmanID.end(); ++r)
            if (std::find(p.ryhmanID.begin(), r, *r) == r) // a class named twice belongs once
                lajeittain_[lajiRyhma][*r].push_back(kohta);
    }
}

const std::vector<int32_t>& OsumaHakemisto::osut(int32_t laji, int32_t id) const
{
    // This keeps the array index below within range; kind 2 has a place in the array but is never
    // filled.
    if (laji != lajiOpettaja && laji != lajiRyhma && laji != lajiTila && laji != lajiAine)
        return eiOsumia;
    const auto& taulu = lajeittain_[size_t(laji)];
    const auto it = taulu.find(id);
    return it == taulu.end() ? eiOsumia : it->second;
}

std::vector<SolunTunti> resurssinPaikat(const AppData& app, const OsumaHakemisto& hakemisto,
                                        int32_t laji, int32_t id)
{
    std::vector<SolunTunti> paikat(app.tuntiajat.size() + 1);
    // The positions index app.osut unchecked, so the placements must not have changed since the
    // index was built.
    for (int32_t i : hakemisto.osut(laji, id))
        lisaaJaksolle(paikat, app.osut[size_t(i)]);
    return paikat;
}
