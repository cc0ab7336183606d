/*
 * Finds, appends, replaces and deletes courses in the project's list, and picks out placements
 * whose course is missing. Changes to an existing course go through etsiAine, so a stale position
 * costs a search instead of hitting another record.
 */
#include "editors/kurssimuokkaus.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

int32_t etsiAine(const std::vector<opetusaine>& aineet, int32_t id, int32_t vihje)
{
    if (id <= 0)
        return -1;
    // The hint is trusted only after its range and id are checked; if two courses share an id, it
    // selects the one that was listed.
    if (vihje >= 0 && size_t(vihje) < aineet.size() && aineet[size_t(vihje)].idnro == id)
        return vihje;
    for (size_t i = 0; i < aineet.size(); ++i)
        if (aineet[i].idnro == id)
            return int32_t(i);
    return -1;
}

int32_t lisaaAine(AppData& app, opetusaine aine)
{
    // The floor of 0 makes the first id 1 even if the largest found is negative.
    const int32_t suurin = std::max(opetusaine::suurinID(app), 0);
    // One more would overflow int32_t, so nothing is appended.
    if (suurin == std::numeric_limits<int32_t>::max())
        return 0;
    aine.idnro = suurin + 1;
    aine.resurssiID = lajiAine;
    app.aineet.push_back(std::move(aine));
    return app.aineet.back().idnro;
}

bool paivitaAine(AppData& app, int32_t id, int32_t vihje, opetusaine aine)
{
    const int32_t i = etsiAine(app.aineet, id, vihje);
    if (i < 0)
        return false;
    // A record built from the form carries id 0, so the id is put back before the whole record is
    // replaced.
    aine.idnro = id;
    app.aineet[size_t(i)] = std::move(aine);
    return true;
}

bool poistaAine(AppData& app, int32_t id, int32_t vihje, ViiteKorjaus* korjaus)
{
    const int32_t i = etsiAine(app.aineet, id, vihje);
    if (i < 0)
        return false;
    // The course must go first, so that the search below finds only another course with the same
    // id.
    app.aineet.erase(app.aineet.begin() + i);
    // A second course of the id (a damaged file) keeps the lessons.
    const ViiteKorjaus k = etsiAine(app.aineet, id) < 0
                               ? korjaaPoistettujenViitteet(app, {lajiAine, {id}, {}})
                               : ViiteKorjaus{};
    if (korjaus)
        *korjaus = k;
    return true;
}

AineettomatOsumat etsiAineettomatOsumat(const std::vector<opetusaine>& aineet,
                                        const std::vector<osuma>& osut)
{
    std::unordered_set<int32_t> olemassa;
    for (const opetusaine& a : aineet)
        olemassa.insert(a.idnro);
    AineettomatOsumat tulos;
    std::unordered_set<int32_t> nahty;
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t id = osut[i].aineenID;
        if (olemassa.count(id))
            continue;
        tulos.osumat.push_back(int32_t(i));
        // insert reports true only for a new id: placements naming missing courses 5, 9, 5 give
        // three positions but the ids 5 and 9.
        if (nahty.insert(id).second)
            tulos.aineet.push_back(id);
    }
    return tulos;
}
