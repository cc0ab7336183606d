/*
 * Works out for each class how many more of its usable days its lesson blocks could have reached.
 * It first finds the days each class can use, then goes through the placements once, counting the
 * class's periods, blocks and the days they fall on, and last compares the three. The pass relies
 * on the periods of a block standing next to each other in app.osut.
 */
#include "builder/luokkapaivat.h"

#include "model/jaksonaika.h"

#include <algorithm>
#include <set>
#include <unordered_map>

std::vector<int32_t> vapaatLuokkapaivat(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::unordered_map<int32_t, size_t> jaksonKohta; // period id to position
    // Bounded by both lists, as a period can only be used here if it has a day in `ajat` at the
    // same position.
    for (size_t k = 0; k < app.tuntiajat.size() && k < ajat.size(); ++k)
        jaksonKohta.emplace(app.tuntiajat[k].idnro, k);
    std::unordered_map<int32_t, size_t> luokanKohta;
    for (size_t g = 0; g < app.ryh.size(); ++g)
        luokanKohta.emplace(app.ryh[g].idnro, g);
    // The days a class can use: those with a period it is not unavailable
    // at, when the builder keeps to classes' unavailable times.
    std::vector<std::set<int32_t>> kaytettavat(app.ryh.size());
    for (size_t g = 0; g < app.ryh.size(); ++g) {
        std::set<int32_t> varatut;
        if (app.tutkiRyhmaVaraukset)
            varatut.insert(app.ryh[g].varatutAjat.begin(), app.ryh[g].varatutAjat.end());
        for (size_t k = 0; k < app.tuntiajat.size() && k < ajat.size(); ++k)
            if (!varatut.count(app.tuntiajat[k].idnro))
                kaytettavat[g].insert(ajat[k].paiva);
    }
    std::vector<int32_t> tunteja(app.ryh.size(), 0), palikoita(app.ryh.size(), 0);
    std::vector<std::set<int32_t>> paivat(app.ryh.size());
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        // A block's periods follow one another, each linked to the next.
        const bool alku = i == 0 || app.osut[i - 1].yhteistunnitSeuraava <= 0;
        for (int32_t id : o.ryhmanID) {
            const auto g = luokanKohta.find(id);
            if (g == luokanKohta.end())
                continue;
            // Counted before the time is looked up, so lessons without a period still add to the
            // lessons and blocks. A block of three periods adds 3 here and 1 below.
            ++tunteja[g->second];
            palikoita[g->second] += alku;
            const auto k = jaksonKohta.find(o.aikatauluID);
            // Days the class cannot use are left out, which keeps `paivat` within `kaytettavat`
            // and the two sizes comparable.
            if (k != jaksonKohta.end() && kaytettavat[g->second].count(ajat[k->second].paiva))
                paivat[g->second].insert(ajat[k->second].paiva);
        }
    }
    std::vector<int32_t> tyhjat(app.ryh.size(), -1);
    for (size_t g = 0; g < app.ryh.size(); ++g) {
        const int32_t paivia = int32_t(kaytettavat[g].size());
        // With 5 usable days, 6 lessons in 3 blocks and lessons on 2 days, this gives min(3, 5) -
        // 2 = 1; with 4 lessons the class keeps its -1.
        if (tunteja[g] >= paivia && paivia > 0)
            tyhjat[g] = std::min(palikoita[g], paivia) - int32_t(paivat[g].size());
    }
    return tyhjat;
}
