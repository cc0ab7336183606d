// tuntikaari-bench week PROJECT.ljpr TIMETABLE.ljlj: what a timetable gives
// the classes, the figures the manual quotes for each goodness limit: the
// mean number of gaps in a class's week (free periods between the first and
// the last lesson of a day), the fewest and most lessons a class has on one
// day, the mean of each class's longest day less its shortest, and the days
// on which a class has no lesson at all.
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/viikko.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

namespace
{

struct Paiva {
    int32_t tunteja = 0;
    int32_t aukkoja = 0;
};

// The day of class-day lessons that fall on positions alku..loppu.
Paiva paivaksi(const std::set<int32_t>& paikat, const Paivaruni& runi)
{
    const auto alku = paikat.lower_bound(runi.alku);
    const auto loppu = paikat.lower_bound(runi.loppu);
    Paiva p;
    p.tunteja = int32_t(std::distance(alku, loppu));
    if (p.tunteja > 0)
        p.aukkoja = *std::prev(loppu) - *alku + 1 - p.tunteja;
    return p;
}

} // namespace

static BenchKomento
    rekisteroi("week", "PROJECT.ljpr TIMETABLE.ljlj", [](const std::vector<std::string>& a) {
        if (a.size() != 2) {
            std::fprintf(stderr, "usage: tuntikaari-bench week PROJECT.ljpr TIMETABLE.ljlj\n");
            return 1;
        }
        AppData app;
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "week: %s\n", virhe.c_str());
            return 1;
        }
        const Viikko viikko = teeViikko(app);
        // Positions (from 0) of the periods each class has a lesson in.
        std::map<int32_t, std::set<int32_t>> ryhmat;
        for (const resurssi& r : app.ryh)
            ryhmat[r.idnro];
        for (const osuma& o : app.osut)
            if (o.aikatauluID >= 1 && o.aikatauluID <= viikko.jaksoja)
                for (int32_t id : o.ryhmanID)
                    if (auto it = ryhmat.find(id); it != ryhmat.end())
                        it->second.insert(o.aikatauluID - 1);
        const size_t paivia = std::min<size_t>(viikko.runit.size(), 7);
        int64_t aukkoja = 0, tyhjia = 0, erot = 0;
        int32_t vahiten = INT32_MAX, eniten = 0;
        for (const auto& [id, paikat] : ryhmat) {
            int32_t lyhin = INT32_MAX, pisin = 0;
            for (size_t d = 0; d < paivia; ++d) {
                const Paiva p = paivaksi(paikat, viikko.runit[d]);
                aukkoja += p.aukkoja;
                tyhjia += p.tunteja == 0;
                lyhin = std::min(lyhin, p.tunteja);
                pisin = std::max(pisin, p.tunteja);
            }
            vahiten = std::min(vahiten, lyhin);
            eniten = std::max(eniten, pisin);
            erot += pisin - lyhin;
        }
        const double luokkia = std::max<double>(1.0, double(ryhmat.size()));
        std::printf("classes=%zu days=%zu gaps_per_class=%.2f lessons_per_day=%d..%d "
                    "day_spread=%.2f empty_days=%lld\n",
                    ryhmat.size(), paivia, double(aukkoja) / luokkia, ryhmat.empty() ? 0 : vahiten,
                    eniten, double(erot) / luokkia, static_cast<long long>(tyhjia));
        return 0;
    });
