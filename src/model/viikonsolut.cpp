/*
 * Gathers the placements of one timetable into a table indexed by period id. kokoaJaksoittain
 * scans osut for each timetable, while LukkarienOsumat indexes it once and then looks up
 * positions; both fill the table through lisaaJaksolle in osut order, so they agree.
 * yhdistaSamatAjat and osumaKartta then work on the finished table.
 */
#include "model/viikonsolut.h"

#include "model/appdata.h"

#include <algorithm>

bool kuuluuLukkariin(const osuma& p, int32_t laji, int32_t id)
{
    switch (laji) {
    case lajiOpettaja:
        return p.opettajanID == id;
    case lajiRyhma:
        return std::find(p.ryhmanID.begin(), p.ryhmanID.end(), id) != p.ryhmanID.end();
    case lajiTila:
        return p.paikanID == id;
    case lajiAine:
        return p.aineenID == id;
    default:
        return false;
    }
}

// A later placement on the same period overwrites the single fields, while the classes of all of
// them pile up, repeats included.
void lisaaJaksolle(std::vector<SolunTunti>& taulu, const osuma& p)
{
    if (p.aikatauluID < 0 || static_cast<size_t>(p.aikatauluID) >= taulu.size())
        return; // its period no longer exists
    SolunTunti& e = taulu[static_cast<size_t>(p.aikatauluID)];
    e.aikatauluID = p.aikatauluID;
    e.aineenID = p.aineenID;
    e.opettajanID = p.opettajanID;
    e.paikanID = p.paikanID;
    e.ryhmanID.insert(e.ryhmanID.end(), p.ryhmanID.begin(), p.ryhmanID.end());
    e.osumaID = p.osumaID;
    e.onTunti = true;
}

// With 40 periods the table has 41 entries; a negative count still leaves entry 0.
std::vector<SolunTunti> kokoaJaksoittain(const AppData& app, int32_t laji, int32_t id,
                                         int32_t jaksoja)
{
    std::vector<SolunTunti> taulu(static_cast<size_t>(std::max(jaksoja, 0)) + 1);
    for (const osuma& p : app.osut)
        if (kuuluuLukkariin(p, laji, id))
            lisaaJaksolle(taulu, p);
    return taulu;
}

namespace
{
// The kind fills the upper 32 bits and the id the lower. The unsigned cast keeps a negative id
// from spilling its sign over the kind.
int64_t lukkarinAvain(int32_t laji, int32_t id)
{
    return (int64_t(laji) << 32) | int64_t(uint32_t(id));
}
} // namespace

LukkarienOsumat::LukkarienOsumat(const AppData& app) : app_(app)
{
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& p = app.osut[i];
        auto lisaa = [&](int32_t laji, int32_t id) {
            // Positions only rise, so comparing with the last entry is enough to catch a repeat; a
            // second entry would add the placement's classes twice.
            std::vector<size_t>& v = paikat_[lukkarinAvain(laji, id)];
            // A class named twice in one placement is still one lesson of it.
            if (v.empty() || v.back() != i)
                v.push_back(i);
        };
        lisaa(lajiOpettaja, p.opettajanID);
        lisaa(lajiTila, p.paikanID);
        lisaa(lajiAine, p.aineenID);
        for (int32_t r : p.ryhmanID)
            lisaa(lajiRyhma, r);
    }
}

std::vector<SolunTunti> LukkarienOsumat::kokoa(int32_t laji, int32_t id, int32_t jaksoja) const
{
    std::vector<SolunTunti> taulu(static_cast<size_t>(std::max(jaksoja, 0)) + 1);
    const auto it = paikat_.find(lukkarinAvain(laji, id));
    if (it == paikat_.end())
        return taulu;
    for (size_t i : it->second)
        lisaaJaksolle(taulu, app_.osut[i]);
    return taulu;
}

// Entry 0 gives -1 because its aikatauluID is 0. The mark for none is -1 since 0 is itself a
// placement number.
std::vector<int32_t> osumaKartta(const std::vector<SolunTunti>& taulu)
{
    std::vector<int32_t> kartta;
    kartta.reserve(taulu.size());
    for (const SolunTunti& e : taulu)
        kartta.push_back(e.aineenID != 0 && e.aikatauluID != 0 ? e.osumaID : -1);
    return kartta;
}

// Going upwards, the first later period with a lesson fills an empty holder, and the next ones
// find it taken. The copied entry keeps its own aikatauluID, and the source entry is not cleared.
void yhdistaSamatAjat(std::vector<SolunTunti>& taulu, const std::vector<int32_t>& haltijat)
{
    for (size_t k = 1; k < taulu.size() && k < haltijat.size(); ++k) {
        const auto h = size_t(haltijat[k]);
        if (h != k && h < taulu.size() && taulu[k].aineenID != 0 && taulu[h].aineenID == 0)
            taulu[h] = taulu[k];
    }
}
