// tuntikaari-bench school --size small|medium|large [--seed N] [--fill F]
// [--classes N] [--wide-courses M --wide-classes K] [--days D --day-periods P]
// [--skip-day N,...] [--day-lengths L,...] [--day-starts HH:MM,...]
// [--shuffle-periods K] [--subgroups [--sets-per-lesson S] [--unequal-years Y]
// [--long-blocks F]] [--no-teacher F] [--light-classes N] --out FILE.ljpr: writes a generated
// school that looks like a real one and that a timetable is known to exist
// for; M lessons of K classes at once give it the shape of schools whose
// lessons list hundreds of classes, D days of P periods a week of another
// length, and --subgroups years of subgroups that share most of their
// lessons (about S of them in each course of a lesson time, the first Y
// years with weeks of unequal length, a share F of the lesson times long
// blocks), a share F of the courses without a teacher, and N classes of
// 5-10 lessons a week in blocks of 2-3 periods. The odd weeks planners type by hand: weekdays left out, days of
// their own length and start, and periods out of order in the list.
#include "jaksovaihdot.h"
#include "komennot.h"

#include "model/appdata.h"
#include "model/tekstiapu.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
#include "support/koulugeneraattori.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

const char* const ohje =
    "--size small|medium|large [--seed N] [--fill F] [--classes N] [--wide-courses M "
    "--wide-classes K] [--days D --day-periods P] [--skip-day N,...] [--day-lengths L,...] "
    "[--day-starts HH:MM,...] [--shuffle-periods K] [--subgroups [--sets-per-lesson S] "
    "[--unequal-years Y] [--long-blocks F]] [--no-teacher F] [--light-classes N] --out FILE.ljpr";

int kaytto(const std::string& virhe = {})
{
    if (!virhe.empty())
        std::fprintf(stderr, "school: %s\n", virhe.c_str());
    std::fprintf(stderr,
                 "usage: tuntikaari-bench school --size small|medium|large [--seed N] "
                 "[--fill F (0-1]] [--classes N] [--wide-courses M --wide-classes K] "
                 "[--days D (1-7) --day-periods P (D x P <= 64)]\n"
                 "    [--skip-day N,... (weekdays 1-D left out)] [--day-lengths L,... (periods "
                 "of each day left)] [--day-starts HH:MM,... (start of each day left)]\n"
                 "    [--shuffle-periods K (pairs of periods swapped in the list)]\n"
                 "    [--subgroups [--sets-per-lesson S (subgroups in a course, about)] "
                 "[--unequal-years Y (0-3)] [--long-blocks F (share of 3-5 periods, 0-1)]]\n"
                 "    [--no-teacher F (share of courses, 0-1)] [--light-classes N (of 5-10 "
                 "lessons)] --out FILE.ljpr\n");
    return 1;
}

// An odd week: the generated school's days put on the weekdays left, each
// cut to its own length and moved to its own start, then pairs of periods
// swapped in the list. Lessons and reserved times follow their periods by
// weekday and start, as when a planner changes the week.
struct ViikonMuoto {
    std::vector<int32_t> poisPaivat; // weekdays 1 to --days left out
    std::vector<int32_t> pituudet;   // periods of each day left
    std::vector<int32_t> alut;       // each day left's start, minutes after midnight
    uint64_t vaihtoja = 0;           // pairs of periods swapped
    int32_t viikonPaivia = 5;        // --days, the weekdays before any is left out
    std::string teksti;              // the options as given, for the project id
    std::string ryhmat;              // the subgroups' and teachers' options, the same way

    bool annettu() const { return !teksti.empty(); }
};

// A comma-separated list of whole numbers, each lo..hi.
bool lueLista(const std::string& arvo, int32_t lo, int32_t hi, std::vector<int32_t>& luvut)
{
    luvut.clear();
    for (const std::string& osa : pilko(arvo, ',')) {
        uint64_t n = 0;
        if (!lueKokonaisluku(osa, n) || n < uint64_t(lo) || n > uint64_t(hi))
            return false;
        luvut.push_back(int32_t(n));
    }
    return !luvut.empty();
}

// "8:00" or "08:00", minutes after midnight; -1 for anything else.
int32_t lueKello(const std::string& t)
{
    const size_t kaksoispiste = t.find(':');
    if (kaksoispiste == std::string::npos || kaksoispiste == 0 || kaksoispiste > 2 ||
        t.size() != kaksoispiste + 3)
        return -1;
    uint64_t h = 0, m = 0;
    if (!lueKokonaisluku(t.substr(0, kaksoispiste), h) ||
        !lueKokonaisluku(t.substr(kaksoispiste + 1), m) || h > 23 || m > 59)
        return -1;
    return int32_t(h * 60 + m);
}

std::string kelloksi(int32_t minuutit)
{
    char p[16];
    std::snprintf(p, sizeof p, "%02d:%02d", minuutit / 60, minuutit % 60);
    return p;
}

// The options, each read whole; a message for a mistyped, missing or
// clashing one.
std::string lueValinnat(const std::vector<std::string>& a, std::string& koko, std::string& ulos,
                        KoulunAsetukset& asetukset, uint64_t& luokkia, ViikonMuoto& muoto)
{
    bool tunnitAnnettu = false;
    std::vector<std::string> alut;
    for (size_t i = 0; i < a.size(); i += 2) {
        if (a[i] == "--subgroups") {
            asetukset.alaryhmat = true;
            --i; // a switch without a value
            continue;
        }
        if (i + 1 >= a.size())
            return a[i] + " needs a value";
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
            tunnitAnnettu = tunnitAnnettu || a[i] == "--day-periods";
        } else if (a[i] == "--skip-day")
            kelpaa = lueLista(arvo, 1, 7, muoto.poisPaivat);
        else if (a[i] == "--day-lengths")
            kelpaa = lueLista(arvo, 1, 64, muoto.pituudet);
        else if (a[i] == "--day-starts")
            kelpaa = !(alut = pilko(arvo, ',')).empty();
        else if (a[i] == "--shuffle-periods")
            kelpaa = lueKokonaisluku(arvo, muoto.vaihtoja) && muoto.vaihtoja <= 100000;
        else if (a[i] == "--sets-per-lesson" || a[i] == "--unequal-years") {
            kelpaa = lueKokonaisluku(arvo, n) && n >= (a[i] == "--sets-per-lesson" ? 1 : 0) &&
                     n <= (a[i] == "--sets-per-lesson" ? 1000 : 3);
            (a[i] == "--sets-per-lesson" ? asetukset.ryhmiaTunnilla : asetukset.epatasaisiaVuosia) =
                int32_t(n);
        } else if (a[i] == "--light-classes") {
            kelpaa = lueKokonaisluku(arvo, n) && n <= 20000;
            asetukset.kevyita = int32_t(n);
        } else if (a[i] == "--long-blocks" || a[i] == "--no-teacher") {
            double& osuus =
                a[i] == "--long-blocks" ? asetukset.pitkiaPalikoita : asetukset.ilmanOpettajaa;
            kelpaa = lueLuku(arvo, osuus) && osuus >= 0 && osuus <= 1.0;
        } else if (a[i] == "--out")
            ulos = arvo;
        else
            return "unknown option " + a[i]; // a mistyped option must not pass unnoticed
        if (!kelpaa) {
            const std::string tapa = a[i] == "--skip-day"      ? " (weekdays 1-7, comma-separated)"
                                     : a[i] == "--day-lengths" ? " (1-64 each, comma-separated)"
                                     : a[i] == "--shuffle-periods" ? " (0-100000)"
                                                                   : "";
            return "bad value for " + a[i] + ": '" + arvo + "'" + tapa;
        }
        if (a[i] == "--skip-day" || a[i] == "--day-lengths" || a[i] == "--day-starts" ||
            a[i] == "--shuffle-periods")
            muoto.teksti += a[i] + " " + arvo + " ";
        if (a[i] == "--sets-per-lesson" || a[i] == "--unequal-years" || a[i] == "--long-blocks" ||
            a[i] == "--no-teacher" || a[i] == "--light-classes")
            muoto.ryhmat += a[i] + " " + arvo + " ";
    }
    if (ulos.empty())
        return "--out is missing";
    if (!asetukset.alaryhmat && (asetukset.ryhmiaTunnilla > 0 || asetukset.epatasaisiaVuosia > 0 ||
                                 asetukset.pitkiaPalikoita > 0))
        return "--sets-per-lesson, --unequal-years and --long-blocks shape --subgroups";
    if (!koulunKokoTekstista(koko, asetukset.koko))
        return "--size must be small, medium or large";
    if (asetukset.paivia > 7)
        return "--days must be 1 to 7";

    // The week's days once the weekdays left out are gone.
    muoto.viikonPaivia = asetukset.paivia;
    int32_t paivia = asetukset.paivia;
    std::sort(muoto.poisPaivat.begin(), muoto.poisPaivat.end());
    for (size_t k = 0; k < muoto.poisPaivat.size(); ++k) {
        if (muoto.poisPaivat[k] > asetukset.paivia)
            return "--skip-day " + std::to_string(muoto.poisPaivat[k]) +
                   " is not one of the weekdays 1 to " + std::to_string(asetukset.paivia);
        if (k > 0 && muoto.poisPaivat[k] == muoto.poisPaivat[k - 1])
            return "--skip-day names weekday " + std::to_string(muoto.poisPaivat[k]) + " twice";
        --paivia;
    }
    if (paivia < 1)
        return "--skip-day leaves no day";
    const auto paivienMaara = [&](const char* nimi, size_t n) {
        return std::string(nimi) + " gives " + std::to_string(n) + " days, the week has " +
               std::to_string(paivia) + " (--days less --skip-day)";
    };
    if (!muoto.pituudet.empty()) {
        if (muoto.pituudet.size() != size_t(paivia))
            return paivienMaara("--day-lengths", muoto.pituudet.size());
        if (tunnitAnnettu)
            return "give either --day-periods or --day-lengths";
        // The school is made for the longest day; shorter days lose the rest.
        asetukset.paivanTunnit = *std::max_element(muoto.pituudet.begin(), muoto.pituudet.end());
    } else if (muoto.annettu())
        muoto.pituudet.assign(size_t(paivia), asetukset.paivanTunnit);
    if (!alut.empty()) {
        if (alut.size() != size_t(paivia))
            return paivienMaara("--day-starts", alut.size());
        for (const std::string& t : alut) {
            muoto.alut.push_back(lueKello(t));
            if (muoto.alut.back() < 0)
                return "--day-starts: '" + t + "' is no time from 0:00 to 23:59";
        }
    }
    if (muoto.annettu())
        asetukset.paivia = paivia;
    if (asetukset.paivia * asetukset.paivanTunnit > 64)
        return "the week has more than 64 periods (days x periods of the longest day)";
    return {};
}

// The minutes of the "HH:MM-HH:MM" after the day word of a generated period.
bool lueAjat(const resurssi& jakso, int32_t& alku, int32_t& loppu)
{
    const size_t vali = jakso.apunimi.find(' ');
    const size_t viiva = jakso.apunimi.find('-', vali);
    if (vali == std::string::npos || viiva == std::string::npos)
        return false;
    alku = lueKello(jakso.apunimi.substr(vali + 1, viiva - vali - 1));
    loppu = lueKello(jakso.apunimi.substr(viiva + 1));
    return alku >= 0 && loppu >= 0;
}

// Puts the generated week (muoto.pituudet.size() days of equal length) into
// the shape asked for; a message when a day would run past midnight.
std::string muotoileViikko(AppData& app, const ViikonMuoto& muoto, uint64_t siemen,
                           int32_t& pudonneetVaraukset)
{
    static const char* const etuliitteet[] = {"Ma", "Ti", "Ke", "To", "Pe", "La", "Su"};
    std::vector<int32_t> paivat; // the weekday of each generated day
    for (int32_t d = 1; d <= muoto.viikonPaivia; ++d)
        if (!std::binary_search(muoto.poisPaivat.begin(), muoto.poisPaivat.end(), d))
            paivat.push_back(d);
    const size_t tunteja = app.tuntiajat.size() / paivat.size();
    // First each generated period takes its new weekday and start under its
    // old id, so that the change of week below pairs it with its new self.
    std::vector<resurssi> uudet;
    int32_t paivanAlku = 0;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        resurssi& jakso = app.tuntiajat[k];
        const size_t d = k / tunteja, n = k % tunteja + 1;
        const std::string etuliite = etuliitteet[paivat[d] - 1];
        int32_t alku = 0, loppu = 0;
        if (!lueAjat(jakso, alku, loppu))
            return "a generated period has no time: " + jakso.apunimi;
        if (n == 1)
            paivanAlku = alku;
        const int32_t siirto = muoto.alut.empty() ? 0 : muoto.alut[d] - paivanAlku;
        if (loppu + siirto >= 24 * 60)
            return "--day-starts: day " + std::to_string(d + 1) + " would run past midnight";
        char numero[8];
        std::snprintf(numero, sizeof numero, "%02d", int(n));
        jakso.nimi = etuliite + numero;
        jakso.apunimi = etuliite + " " + kelloksi(alku + siirto) + "-" + kelloksi(loppu + siirto);
        if (int32_t(n) <= muoto.pituudet[d])
            uudet.push_back(jakso);
    }
    vaihdaJaksopareja(uudet, muoto.vaihtoja, siemen);
    const TuntiaikaVaihto v = vaihdaTuntiajat(app, std::move(uudet), tunnetutPaivalistat(app));
    pudonneetVaraukset = v.korjaus.varatutAjat;
    return {};
}

// A number from the odd week's options, so that two shapes never share a
// project id.
uint64_t muodonNumero(const std::string& teksti)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : teksti)
        h = (h ^ c) * 1099511628211ull;
    return h % 1000000000ull;
}

} // namespace

static BenchKomento rekisteroi("school", ohje, [](const std::vector<std::string>& a) {
    std::string koko, ulos;
    KoulunAsetukset asetukset;
    uint64_t luokkia = 0;
    ViikonMuoto muoto;
    if (const std::string virhe = lueValinnat(a, koko, ulos, asetukset, luokkia, muoto);
        !virhe.empty())
        return kaytto(virhe);
    asetukset.luokkia = int32_t(luokkia);
    // Option blocks shared by up to 20 classes belong to the tight schools
    // asked for with --fill; the default load stays as it always was.
    asetukset.valinnaiset = asetukset.tayttoaste > 0;

    AppData app;
    const auto alku = std::chrono::steady_clock::now();
    teeKoulu(app, asetukset);
    int32_t pudonneet = 0;
    if (muoto.annettu())
        if (const std::string virhe = muotoileViikko(app, muoto, asetukset.siemen, pudonneet);
            !virhe.empty())
            return kaytto(virhe);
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
    // Another week or the subgroups add their own digits, an odd week more.
    if (asetukset.paivia != 5 || asetukset.paivanTunnit != 9 || asetukset.alaryhmat)
        app.projektiID += std::to_string(asetukset.paivia * 100 + asetukset.paivanTunnit) +
                          (asetukset.alaryhmat ? "1" : "0");
    if (muoto.annettu())
        app.projektiID += std::to_string(muodonNumero(muoto.teksti));
    if (!muoto.ryhmat.empty())
        app.projektiID += std::to_string(muodonNumero(muoto.ryhmat));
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
    if (asetukset.alaryhmat || asetukset.ilmanOpettajaa > 0) {
        // Classes a lesson period lists, on the mean, and the periods of
        // courses without a teacher.
        long long merkinnat = 0, ilman = 0;
        for (const opetusaine& c : app.aineet) {
            merkinnat += (long long)c.ryhmanID.size() * c.kokoTuntimaara;
            ilman += c.opettajanID == 0 ? c.kokoTuntimaara : 0;
        }
        std::printf("sets_per_lesson=%.1f without_teacher=%lld\n",
                    double(merkinnat) / double(std::max(1LL, tunnit)), ilman);
    }
    if (muoto.annettu()) {
        std::string paivat;
        for (const resurssi& r : app.tuntiajat)
            if (paivat.find(r.nimi.substr(0, 2)) == std::string::npos)
                paivat += (paivat.empty() ? "" : ",") + r.nimi.substr(0, 2);
        std::printf("week: days=%s first=%s last=%s swapped_pairs=%llu "
                    "reserved_times_dropped=%d\n",
                    paivat.c_str(), app.tuntiajat.front().apunimi.c_str(),
                    app.tuntiajat.back().apunimi.c_str(),
                    static_cast<unsigned long long>(muoto.vaihtoja), pudonneet);
    }
    return 0;
});
