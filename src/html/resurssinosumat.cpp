#include "html/resurssinosumat.h"

#include "display/solutekstit.h"
#include "model/appdata.h"
#include "model/globaalit.h"

#include <algorithm>

namespace
{

// Adds placement p to its period's slot; a period id left over from a longer
// week has no slot to go to.
void lisaaPaikalle(std::vector<osuma>& paikat, const osuma& p)
{
    if (p.aikatauluID < 0 || static_cast<size_t>(p.aikatauluID) >= paikat.size())
        return;
    osuma& s = paikat[static_cast<size_t>(p.aikatauluID)];
    s.aikatauluID = p.aikatauluID;
    s.aineenID = p.aineenID;
    s.opettajanID = p.opettajanID;
    s.paikanID = p.paikanID;
    s.ryhmanID.insert(s.ryhmanID.end(), p.ryhmanID.begin(), p.ryhmanID.end());
}

const std::vector<int32_t> eiOsumia;

} // namespace

ResurssinOsumat keraaResurssinOsumat(const AppData& app, int32_t laji, int32_t id)
{
    ResurssinOsumat tulos;
    tulos.paikat.resize(app.tuntiajat.size() + 1);
    if (laji == lajiAine)
        tulos.nimi = palautaNimi(app.aineet, id);
    else if (laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila)
        tulos.nimi = palautaNimi(*app.resurssitLajille(laji), id);
    else
        return tulos;

    for (const osuma& p : app.osut)
        if (kuuluuLukkariin(p, laji, id))
            lisaaPaikalle(tulos.paikat, p);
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
        for (auto r = p.ryhmanID.begin(); r != p.ryhmanID.end(); ++r)
            if (std::find(p.ryhmanID.begin(), r, *r) == r) // a class named twice belongs once
                lajeittain_[lajiRyhma][*r].push_back(kohta);
    }
}

const std::vector<int32_t>& OsumaHakemisto::osut(int32_t laji, int32_t id) const
{
    if (laji != lajiOpettaja && laji != lajiRyhma && laji != lajiTila && laji != lajiAine)
        return eiOsumia;
    const auto& taulu = lajeittain_[size_t(laji)];
    const auto it = taulu.find(id);
    return it == taulu.end() ? eiOsumia : it->second;
}

std::vector<osuma> resurssinPaikat(const AppData& app, const OsumaHakemisto& hakemisto,
                                   int32_t laji, int32_t id)
{
    std::vector<osuma> paikat(app.tuntiajat.size() + 1);
    for (int32_t i : hakemisto.osut(laji, id))
        lisaaPaikalle(paikat, app.osut[size_t(i)]);
    return paikat;
}
