// tuntikaari-bench week PROJECT.ljpr TIMETABLE.ljlj [--show N]: what a
// timetable gives the classes, the figures the manual quotes for each
// goodness limit: the mean number of gaps in a class's week (free periods
// between the first and the last lesson of a day, other than those the
// class is marked unavailable at), the fewest and most lessons a class has
// on one day, the mean of each class's longest day less its shortest, and
// the days on which a class has no lesson at all; then the lessons at a
// period their teacher, a class or their classroom is marked unavailable
// at. Then whether the week grid draws each lesson under its own weekday
// and beside its own start, with the first N (5) lessons drawn elsewhere.
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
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

// The day of class-day lessons that fall on positions alku..loppu; a free
// position of `varatut` between them is no gap.
Paiva paivaksi(const std::set<int32_t>& paikat, const std::set<int32_t>& varatut,
               const Paivaruni& runi)
{
    const auto alku = paikat.lower_bound(runi.alku);
    const auto loppu = paikat.lower_bound(runi.loppu);
    Paiva p;
    p.tunteja = int32_t(std::distance(alku, loppu));
    if (p.tunteja == 0)
        return p;
    const int32_t eka = *alku, vika = *std::prev(loppu);
    p.aukkoja = vika - eka + 1 - p.tunteja;
    for (auto it = varatut.lower_bound(eka); it != varatut.end() && *it <= vika; ++it)
        p.aukkoja -= paikat.count(*it) == 0;
    return p;
}

// The lessons at a period their teacher, one of their classes or their
// classroom is marked unavailable at.
int64_t varatuillaAjoilla(const AppData& app)
{
    std::map<int32_t, std::set<int32_t>> opet, ryhmat, tilat;
    auto lue = [](const std::vector<resurssi>& lista, std::map<int32_t, std::set<int32_t>>& m) {
        for (const resurssi& r : lista)
            m[r.idnro].insert(r.varatutAjat.begin(), r.varatutAjat.end());
    };
    lue(app.opet, opet);
    lue(app.ryh, ryhmat);
    lue(app.tilat, tilat);
    auto varattu = [](const std::map<int32_t, std::set<int32_t>>& m, int32_t id, int32_t t) {
        const auto it = m.find(id);
        return id > 0 && it != m.end() && it->second.count(t) > 0;
    };
    int64_t n = 0;
    for (const osuma& o : app.osut) {
        if (o.aikatauluID < 1)
            continue;
        bool v = varattu(opet, o.opettajanID, o.aikatauluID) ||
                 varattu(tilat, o.paikanID, o.aikatauluID);
        for (int32_t g : o.ryhmanID)
            v = v || varattu(ryhmat, g, o.aikatauluID);
        n += v;
    }
    return n;
}

// The cell a period's lesson belongs in, worked out from its weekday and
// start alone: the column of its weekday from the first day shown, the row
// of its start among the distinct starts of the whole week, earliest first.
class OikeatPaikat
{
  public:
    OikeatPaikat(const AppData& app, const Viikko& viikko)
        : ajat_(jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app))), ekaPaiva_(viikko.ekaPaiva)
    {
        for (const JaksonAika& a : ajat_)
            alut_.push_back(a.alku);
        std::sort(alut_.begin(), alut_.end());
        alut_.erase(std::unique(alut_.begin(), alut_.end()), alut_.end());
    }

    // False for an id that names no period of the list.
    bool paikka(int32_t jaksoID, JaksonPaikka& p) const
    {
        if (jaksoID < 1 || size_t(jaksoID) > ajat_.size())
            return false;
        const JaksonAika& a = ajat_[size_t(jaksoID - 1)];
        p.sarake = a.paiva - ekaPaiva_;
        p.rivi = int32_t(std::lower_bound(alut_.begin(), alut_.end(), a.alku) - alut_.begin());
        return true;
    }

    const JaksonAika& aika(int32_t jaksoID) const { return ajat_[size_t(jaksoID - 1)]; }

  private:
    std::vector<JaksonAika> ajat_;
    int32_t ekaPaiva_;
    std::vector<int32_t> alut_;
};

// Counts the lessons the grid draws in another cell than their own, and
// prints the first `naytettavia` of them.
void raportoiPaikat(const AppData& app, const Viikko& viikko, int64_t naytettavia)
{
    const OikeatPaikat oikeat(app, viikko);
    int64_t tunteja = 0, muualla = 0;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.aikatauluID <= 0)
            continue;
        ++tunteja;
        JaksonPaikka piirretty, oikea;
        const bool piirretaan = viikko.paikka(o.aikatauluID, piirretty);
        const bool tunnettu = oikeat.paikka(o.aikatauluID, oikea);
        if (piirretaan && tunnettu && piirretty.sarake == oikea.sarake &&
            piirretty.rivi == oikea.rivi)
            continue;
        if (++muualla > naytettavia)
            continue;
        std::string kohta = "not drawn", oma = "no such period";
        if (piirretaan)
            kohta = "column " + std::to_string(piirretty.sarake) + " row " +
                    std::to_string(piirretty.rivi);
        if (tunnettu) {
            const JaksonAika& a = oikeat.aika(o.aikatauluID);
            oma = "column " + std::to_string(oikea.sarake) + " row " + std::to_string(oikea.rivi) +
                  " (weekday " + std::to_string(a.paiva) + " start " + std::to_string(a.alku) + ")";
        }
        const std::string nimi = size_t(o.aikatauluID) <= app.tuntiajat.size()
                                     ? app.tuntiajat[size_t(o.aikatauluID - 1)].apunimi.str()
                                     : std::string();
        std::printf("  lesson %zu period %d '%s': drawn at %s, belongs at %s\n", i, o.aikatauluID,
                    nimi.c_str(), kohta.c_str(), oma.c_str());
    }
    std::printf("lessons drawn elsewhere: %lld of %lld\n", static_cast<long long>(muualla),
                static_cast<long long>(tunteja));
}

} // namespace

static BenchKomento rekisteroi(
    "week", "PROJECT.ljpr TIMETABLE.ljlj [--show N]", [](const std::vector<std::string>& a) {
        uint64_t naytettavia = 5;
        if ((a.size() != 2 && a.size() != 4) ||
            (a.size() == 4 && (a[2] != "--show" || !lueKokonaisluku(a[3], naytettavia)))) {
            std::fprintf(stderr,
                         "usage: tuntikaari-bench week PROJECT.ljpr TIMETABLE.ljlj [--show N]\n");
            return 1;
        }
        AppData app;
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "week: %s\n", virhe.c_str());
            return 1;
        }
        // The weekday names the other commands give the generated schools
        // and the examples, so the grid knows their day words.
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        const Viikko viikko = teeViikko(app);
        // Positions (from 0) of the periods each class has a lesson in, and
        // of those it is marked unavailable at.
        std::map<int32_t, std::set<int32_t>> ryhmat, varatut;
        for (const resurssi& r : app.ryh) {
            ryhmat[r.idnro];
            for (int32_t t : r.varatutAjat)
                if (t >= 1 && t <= viikko.jaksoja)
                    varatut[r.idnro].insert(viikko.jaksot[size_t(t - 1)].aikaNro);
        }
        for (const osuma& o : app.osut)
            if (o.aikatauluID >= 1 && o.aikatauluID <= viikko.jaksoja)
                for (int32_t id : o.ryhmanID)
                    if (auto it = ryhmat.find(id); it != ryhmat.end())
                        it->second.insert(viikko.jaksot[size_t(o.aikatauluID - 1)].aikaNro);
        const size_t paivia = std::min<size_t>(viikko.runit.size(), 7);
        int64_t aukkoja = 0, tyhjia = 0, erot = 0;
        int32_t vahiten = INT32_MAX, eniten = 0;
        for (const auto& [id, paikat] : ryhmat) {
            int32_t lyhin = INT32_MAX, pisin = 0;
            for (size_t d = 0; d < paivia; ++d) {
                const Paiva p = paivaksi(paikat, varatut[id], viikko.runit[d]);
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
        std::printf("lessons_at_unavailable=%lld\n",
                    static_cast<long long>(varatuillaAjoilla(app)));
        raportoiPaikat(app, viikko, int64_t(std::min<uint64_t>(naytettavia, INT64_MAX)));
        return 0;
    });
