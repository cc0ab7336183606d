// tuntikaari-bench conflicts PROJECT.ljpr TIMETABLE.ljlj [ROUNDS]
// tuntikaari-bench conflicts --synthetic PLACEMENTS [ROUNDS]
// tuntikaari-bench conflicts --conflict-free PLACEMENTS [ROUNDS]
// tuntikaari-bench conflicts --one-period PLACEMENTS [ROUNDS]
// tuntikaari-bench conflicts --one-course PLACEMENTS [ROUNDS]
// Times the conflict analysis as a conflict window runs it (snapshot, every
// kind ticked) on a school read from files, on a generated random one, on a
// generated one without a single conflict, on a random one whose lessons
// all stand in the first period, or on one course whose double lessons stand
// at random (the course checks' heavy case); prints the peak memory and
// a digest of the rows' texts, so two builds can be checked for the same
// rows.
#include "komennot.h"

#include "conflicts/konfliktianalyysi.h"
#include "conflicts/konfliktipaivitys.h"
#include "model/tiedostot.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace
{

// The week every generated school uses: 5 days of 8 periods, ids 1 to 40
// running down Monday first.
void lisaaViikko(AppData& app)
{
    const char* paivat[] = {"Mo", "Tu", "We", "Th", "Fr"};
    for (int d = 0; d < 5; ++d)
        for (int p = 0; p < 8; ++p) {
            resurssi t;
            t.idnro = d * 8 + p + 1;
            t.nimi = std::string(paivat[d]) + " " + std::to_string(p + 1);
            t.apunimi = t.nimi + " 08:00-08:45";
            app.tuntiajat.push_back(t);
        }
}

// Records ids 1 to n named etu and the id ("T1", "T2", ...), added to lista.
void lisaaResurssit(std::vector<resurssi>& lista, int n, const char* etu)
{
    for (int i = 1; i <= n; ++i) {
        resurssi x;
        x.idnro = i;
        x.nimi = etu + std::to_string(i);
        lista.push_back(x);
    }
}

// A random school: a week of 5 x 8 periods, 60 teachers, 40 classes, 50
// rooms; courses of single lessons and double periods placed at random, one
// placement in twenty without a time. Random placing gives many conflicts,
// the heavy case for the row texts. With yksiJakso every lesson stands in
// the first period: billions of clashing pairs.
void teeSatunnainenKoulu(AppData& app, int osumia, bool yksiJakso = false)
{
    std::mt19937 arpa(20261216);
    lisaaResurssit(app.opet, 60, "T");
    lisaaResurssit(app.ryh, 40, "C");
    lisaaResurssit(app.tilat, 50, "R");
    lisaaViikko(app);
    auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
    int32_t aineId = 0;
    while (static_cast<int>(app.osut.size()) < osumia) {
        opetusaine a;
        a.idnro = ++aineId;
        a.nimi = "Course " + std::to_string(aineId);
        a.opettajanID = luku(1, 60);
        a.ryhmanID = {luku(1, 40)};
        a.erityistilaID = luku(0, 50);
        const int pituus = luku(1, 2);
        const int kertoja = luku(1, 3);
        app.aineet.push_back(a);
        for (int k = 0; k < kertoja; ++k) {
            const int alku = luku(0, 4) * 8 + luku(0, 8 - pituus);
            for (int p = 0; p < pituus; ++p) {
                osuma o;
                o.osumaID = static_cast<int32_t>(app.osut.size());
                o.aineenID = a.idnro;
                o.opettajanID = a.opettajanID;
                o.ryhmanID = a.ryhmanID;
                o.paikanID = a.erityistilaID;
                o.tuntiaKerrallaan = pituus;
                o.aikatauluID = luku(1, 20) == 1 ? 0 : alku + p + 1;
                if (yksiJakso)
                    o.aikatauluID = 1;
                if (p > 0) {
                    o.yhteistunnitEdellinen = o.osumaID - 1;
                    app.osut.back().yhteistunnitSeuraava = o.osumaID;
                }
                app.osut.push_back(o);
            }
        }
    }
}

// A school without conflicts: a week of 5 x 8 periods and one teacher,
// class and room for every 40 placements, each busy at every period. Six
// courses of a lane meet once a day at the same period, the seventh is a
// double period at the end of every day.
void teeRistiriidatonKoulu(AppData& app, int osumia)
{
    lisaaViikko(app);
    const int kaistoja = (osumia + 39) / 40;
    lisaaResurssit(app.opet, kaistoja, "T");
    lisaaResurssit(app.ryh, kaistoja, "C");
    lisaaResurssit(app.tilat, kaistoja, "R");
    for (int k = 1; k <= kaistoja; ++k)
        for (int c = 0; c < 7 && static_cast<int>(app.osut.size()) < osumia; ++c) {
            opetusaine a;
            a.idnro = static_cast<int32_t>(app.aineet.size()) + 1;
            a.nimi = "Course " + std::to_string(a.idnro);
            a.opettajanID = a.erityistilaID = k;
            a.ryhmanID = {k};
            app.aineet.push_back(a);
            const int pituus = c < 6 ? 1 : 2;
            for (int d = 0; d < 5; ++d)
                for (int p = 0; p < pituus && static_cast<int>(app.osut.size()) < osumia; ++p) {
                    osuma o;
                    o.osumaID = static_cast<int32_t>(app.osut.size());
                    o.aineenID = a.idnro;
                    o.opettajanID = o.paikanID = k;
                    o.ryhmanID = a.ryhmanID;
                    o.tuntiaKerrallaan = pituus;
                    o.aikatauluID = d * 8 + c + p + 1;
                    if (p > 0) {
                        o.yhteistunnitEdellinen = o.osumaID - 1;
                        app.osut.back().yhteistunnitSeuraava = o.osumaID;
                    }
                    app.osut.push_back(o);
                }
        }
}

// One course of double lessons at random times of a 5 x 8 week, each lesson
// in one of four rooms, one in twenty without a time: every pair of its
// lessons on one day is a finding, and most blocks are split or in two rooms.
void teeYksiAineKoulu(AppData& app, int osumia)
{
    std::mt19937 arpa(20261217);
    auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
    lisaaViikko(app);
    lisaaResurssit(app.opet, 1, "T");
    lisaaResurssit(app.ryh, 1, "C");
    lisaaResurssit(app.tilat, 4, "R");
    opetusaine a;
    a.idnro = 1;
    a.nimi = "Course 1";
    a.opettajanID = 1;
    a.ryhmanID = {1};
    app.aineet.push_back(a);
    while (static_cast<int>(app.osut.size()) < osumia) {
        osuma o;
        o.osumaID = static_cast<int32_t>(app.osut.size());
        const bool toinen = o.osumaID % 2 == 1;
        o.aineenID = 1;
        o.opettajanID = 1;
        o.ryhmanID = {1};
        o.paikanID = luku(1, 4);
        o.tuntiaKerrallaan = 2;
        o.aikatauluID = luku(1, 20) == 1 ? 0 : luku(1, 40);
        if (toinen) {
            if (luku(1, 2) == 1 && app.osut.back().aikatauluID % 8 != 0 &&
                app.osut.back().aikatauluID > 0)
                o.aikatauluID = app.osut.back().aikatauluID + 1; // the block's next period
            o.yhteistunnitEdellinen = o.osumaID - 1;
            app.osut.back().yhteistunnitSeuraava = o.osumaID;
        }
        app.osut.push_back(o);
    }
}

// A whole decimal number of at least 1; anything else is no count.
bool lueMaara(const std::string& s, int& maara)
{
    const auto [loppu, virhe] = std::from_chars(s.data(), s.data() + s.size(), maara);
    return virhe == std::errc{} && loppu == s.data() + s.size() && maara >= 1;
}

int aja(const std::vector<std::string>& a)
{
    auto kaytto = [] {
        std::fprintf(stderr, "usage: tuntikaari-bench conflicts PROJECT.ljpr TIMETABLE.ljlj "
                             "[ROUNDS]\n       tuntikaari-bench conflicts --synthetic N "
                             "[ROUNDS]\n       tuntikaari-bench conflicts --conflict-free N "
                             "[ROUNDS]\n       tuntikaari-bench conflicts --one-period N "
                             "[ROUNDS]\n       tuntikaari-bench conflicts --one-course N "
                             "[ROUNDS]\n");
        return 1;
    };
    int kierrokset = 10;
    if (a.size() < 2 || (a.size() > 2 && !lueMaara(a[2], kierrokset)))
        return kaytto();
    AppData app;
    if (a[0] == "--synthetic" || a[0] == "--conflict-free" || a[0] == "--one-period" ||
        a[0] == "--one-course") {
        int osumia = 0;
        if (!lueMaara(a[1], osumia))
            return kaytto();
        if (a[0] == "--synthetic" || a[0] == "--one-period")
            teeSatunnainenKoulu(app, osumia, a[0] == "--one-period");
        else if (a[0] == "--one-course")
            teeYksiAineKoulu(app, osumia);
        else
            teeRistiriidatonKoulu(app, osumia);
    } else {
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "conflicts: %s\n", virhe.c_str());
            return 1;
        }
    }

    // The school alone, to set the analysis's peak against.
    rusage kulutus{};
    getrusage(RUSAGE_SELF, &kulutus);
    const double koulu = double(kulutus.ru_maxrss) / 1024.0;

    using Kello = std::chrono::steady_clock;
    std::vector<double> ajat;
    KonfliktiTulos tulos;
    for (int k = 0; k < kierrokset; ++k) {
        const auto alku = Kello::now();
        tulos = laskeKonfliktit(app, {true, true, true, true});
        ajat.push_back(std::chrono::duration<double, std::milli>(Kello::now() - alku).count());
    }
    std::sort(ajat.begin(), ajat.end());
    getrusage(RUSAGE_SELF, &kulutus);
    const double huippu = double(kulutus.ru_maxrss) / 1024.0;
    // The course checks alone: the part that grows with one course's lessons.
    std::vector<double> aineAjat;
    uint64_t aineLoydot = 0;
    for (int k = 0; k < kierrokset; ++k) {
        const auto alku = Kello::now();
        aineLoydot = haeAineKonfliktit(app).kaikkiaan;
        aineAjat.push_back(std::chrono::duration<double, std::milli>(Kello::now() - alku).count());
    }
    std::sort(aineAjat.begin(), aineAjat.end());
    // Counted by kind without making the texts; then every row's texts once,
    // one row at a time, into the digest.
    std::map<KonfliktiLaji, std::pair<int, size_t>> lajeittain;
    for (size_t k = 0; k < tulos.rivit.size(); ++k)
        lajeittain.try_emplace(tulos.rivit.konflikti(k).laji, 0, k).first->second.first++;
    uint64_t tiiviste = 1469598103934665603ull;
    auto sekoita = [&](const std::string& s, char loppu) {
        for (unsigned char c : s + loppu)
            tiiviste = (tiiviste ^ c) * 1099511628211ull;
    };
    for (const KonfliktiRivi& r : tulos.rivit) {
        sekoita(r.aika, '\t');
        sekoita(r.nimi, '\t');
        sekoita(r.tyyppi, '\t');
        sekoita(r.osa1, '\t');
        sekoita(r.osa2, '\r');
    }
    std::printf("placements %zu, periods %zu, conflicts %llu, listed rows %zu, without a time "
                "%d\n",
                app.osut.size(), app.tuntiajat.size(),
                static_cast<unsigned long long>(tulos.kaikkiaan), tulos.rivit.size(),
                tulos.ilmanAikaa);
    std::printf("analysis (snapshot + all kinds): median %.2f ms, min %.2f ms, max %.2f ms over "
                "%d rounds\n",
                ajat[ajat.size() / 2], ajat.front(), ajat.back(), kierrokset);
    std::printf("peak memory (max RSS) before the texts: %.1f MB (the school alone %.1f MB)\n",
                huippu, koulu);
    std::printf("course checks alone: median %.2f ms, %llu findings\n",
                aineAjat[aineAjat.size() / 2], static_cast<unsigned long long>(aineLoydot));
    std::printf("rows digest %016llx\n", static_cast<unsigned long long>(tiiviste));
    for (const auto& [laji, maara] : lajeittain)
        std::printf("  %s: %d\n", tulos.rivit.kentta(maara.second, 2).c_str(), maara.first);
    return 0;
}

} // namespace

static BenchKomento
    rekisteroi("conflicts",
               "PROJECT.ljpr TIMETABLE.ljlj [ROUNDS] | --synthetic N | --conflict-free N | "
               "--one-period N | --one-course N [ROUNDS]",
               aja);
