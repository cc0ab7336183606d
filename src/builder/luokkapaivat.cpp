#include "builder/luokkapaivat.h"

#include "model/jaksonaika.h"

#include <algorithm>
#include <set>
#include <unordered_map>

std::vector<int32_t> vapaatLuokkapaivat(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::unordered_map<int32_t, size_t> jaksonKohta; // period id to position
    std::set<int32_t> viikonPaivat;
    for (size_t k = 0; k < app.tuntiajat.size() && k < ajat.size(); ++k) {
        jaksonKohta.emplace(app.tuntiajat[k].idnro, k);
        viikonPaivat.insert(ajat[k].paiva);
    }
    const int32_t paivia = int32_t(viikonPaivat.size());
    std::unordered_map<int32_t, size_t> luokanKohta;
    for (size_t g = 0; g < app.ryh.size(); ++g)
        luokanKohta.emplace(app.ryh[g].idnro, g);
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
            ++tunteja[g->second];
            palikoita[g->second] += alku;
            const auto k = jaksonKohta.find(o.aikatauluID);
            if (k != jaksonKohta.end())
                paivat[g->second].insert(ajat[k->second].paiva);
        }
    }
    std::vector<int32_t> tyhjat(app.ryh.size(), -1);
    for (size_t g = 0; g < app.ryh.size(); ++g)
        if (tunteja[g] >= paivia && paivia > 0)
            tyhjat[g] = std::min(palikoita[g], paivia) - int32_t(paivat[g].size());
    return tyhjat;
}
