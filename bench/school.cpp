// tuntikaari-bench school --size small|medium|large [--seed N] [--fill F]
// [--classes N] [--wide-courses M --wide-classes K] [--days D --day-periods P]
// [--subgroups] --out FILE.ljpr: writes a generated school that looks like a
// real one and that a timetable is known to exist for; M lessons of K
// classes at once give it the shape of schools whose lessons list hundreds
// of classes, D days of P periods a week of another length, and
// --subgroups years of subgroups that share most of their lessons.
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "support/koulugeneraattori.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench school --size small|medium|large [--seed N] "
                         "[--fill F (0-1]] [--classes N] [--wide-courses M --wide-classes K] "
                         "[--days D (1-7) --day-periods P (D x P <= 64)] [--subgroups] "
                         "--out FILE.ljpr\n");
    return 1;
}

// The options, each read whole; false for a mistyped or missing one.
bool lueValinnat(const std::vector<std::string>& a, std::string& koko, std::string& ulos,
                 KoulunAsetukset& asetukset, uint64_t& luokkia)
{
    for (size_t i = 0; i < a.size(); i += 2) {
        if (a[i] == "--subgroups") {
            asetukset.alaryhmat = true;
            --i; // a switch without a value
            continue;
        }
        if (i + 1 >= a.size())
            return false;
        const std::string& arvo = a[i + 1];
        bool kelpaa = true;
        uint64_t n = 0;
        if (a[i] == "--size")
            koko = arvo;
        else if (a[i] == "--seed")
            kelpaa = lueKokonaisluku(arvo, asetukset.siemen);
        else if (a[i] == "--fill")
            kelpaa = lueLuku(arvo, asetukset.tayttoaste) && asetukset.tayttoaste > 0 &&
                     asetukset.tayttoaste <= 1.0;
        else if (a[i] == "--classes")
            kelpaa = lueKokonaisluku(arvo, luokkia) && luokkia >= 1 && luokkia <= 20000;
        else if (a[i] == "--wide-courses" || a[i] == "--wide-classes") {
            kelpaa = lueKokonaisluku(arvo, n) && n <= 20000;
            (a[i] == "--wide-courses" ? asetukset.laajoja : asetukset.laajanLuokkia) = int32_t(n);
        } else if (a[i] == "--days" || a[i] == "--day-periods") {
            kelpaa = lueKokonaisluku(arvo, n) && n >= 1 && n <= 64;
            (a[i] == "--days" ? asetukset.paivia : asetukset.paivanTunnit) = int32_t(n);
        } else if (a[i] == "--out")
            ulos = arvo;
        else
            kelpaa = false; // a mistyped option must not pass unnoticed
        if (!kelpaa)
            return false;
    }
    return !ulos.empty() && koulunKokoTekstista(koko, asetukset.koko) && asetukset.paivia <= 7 &&
           asetukset.paivia * asetukset.paivanTunnit <= 64;
}

} // namespace

static BenchKomento rekisteroi(
    "school",
    "--size small|medium|large [--seed N] [--fill F] [--classes N] [--wide-courses M "
    "--wide-classes K] [--days D --day-periods P] [--subgroups] --out FILE.ljpr",
    [](const std::vector<std::string>& a) {
        std::string koko, ulos;
        KoulunAsetukset asetukset;
        uint64_t luokkia = 0;
        if (!lueValinnat(a, koko, ulos, asetukset, luokkia))
            return kaytto();
        asetukset.luokkia = int32_t(luokkia);
        // Option blocks shared by up to 20 classes belong to the tight schools
        // asked for with --fill; the default load stays as it always was.
        asetukset.valinnaiset = asetukset.tayttoaste > 0;

        AppData app;
        const auto alku = std::chrono::steady_clock::now();
        teeKoulu(app, asetukset);
        const double sekunnit =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
        // A fixed id (digits, as the program makes them) keeps the file the
        // same for the same inputs; a fill or class count given moves it past
        // the ten digits the plain size and seed use.
        const uint64_t taytto = uint64_t(std::lround(asetukset.tayttoaste * 10000));
        const uint64_t lisa = asetukset.tayttoaste > 0 || luokkia > 0
                                  ? (taytto * 100000ull + luokkia) * 10000000000ull
                                  : 0;
        app.projektiID = std::to_string(1700000000ull + uint64_t(asetukset.koko) * 1000000ull +
                                        asetukset.siemen % 1000000ull + lisa);
        // Another week or the subgroups add their own digits.
        if (asetukset.paivia != 5 || asetukset.paivanTunnit != 9 || asetukset.alaryhmat)
            app.projektiID += std::to_string(asetukset.paivia * 100 + asetukset.paivanTunnit) +
                              (asetukset.alaryhmat ? "1" : "0");
        std::string virhe;
        if (!tallennaProjektiTiedostoon(ulos, app, virhe)) {
            std::fprintf(stderr, "school: %s\n", virhe.c_str());
            return 1;
        }
        long long tunnit = 0;
        for (const opetusaine& c : app.aineet)
            tunnit += c.kokoTuntimaara;
        std::printf("teachers=%zu classes=%zu periods=%zu rooms=%zu courses=%zu placements=%lld "
                    "seconds=%.3f\n",
                    app.opet.size(), app.ryh.size(), app.tuntiajat.size(), app.tilat.size(),
                    app.aineet.size(), tunnit, sekunnit);
        return 0;
    });
