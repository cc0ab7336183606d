// tuntikaari-bench readmem --make MB OUT.ljpr writes a project of about MB
// megabytes made of minimal teacher records (an id and nothing else), the
// shape whose reading costs the most memory per byte of file.
// tuntikaari-bench readmem --make MB OUT.ljlj [--bare | --classes K] writes a
// timetable of about MB megabytes: placements as the builder leaves them
// (a period, a course, a teacher, a class, a room and a weekday), with
// --bare nothing but each one's number (the costliest shape per byte), with
// --classes K each taking K classes (few placements with long lists).
// tuntikaari-bench readmem FILE reads a project or timetable as File > Open
// does (the whole file, then its records) and prints the time, the peak
// memory, what reading added to it and that against the file's size. Run
// each in a process of its own, so that making the file does not count in
// the peak.
#include "komennot.h"

#include "model/appdata.h"
#include "model/levy.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/tiedostot.h"

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace
{

double huippuMt()
{
    rusage kulutus{};
    getrusage(RUSAGE_SELF, &kulutus);
    return double(kulutus.ru_maxrss) / 1024.0;
}

bool lueMegat(const std::string& mt, uint64_t& megat)
{
    if (lueKokonaisluku(mt, megat) && megat > 0 && megat <= 250)
        return true;
    std::fprintf(stderr, "readmem: MB must be 1 to 250\n");
    return false;
}

int teeProjekti(uint64_t megat, const std::string& polku)
{
    AppData app;
    // A record "\tID\t\t\t\t0" and its CR, a third more in Base64.
    size_t tavuja = 0;
    for (int32_t id = 1; tavuja < megat * 1000000 * 3 / 4; ++id) {
        resurssi r;
        r.idnro = id;
        r.resurssiID = lajiOpettaja;
        app.opet.push_back(r);
        tavuja += std::to_string(id).size() + 7;
    }
    app.projektiID = std::string(1, '1');
    std::string virhe;
    if (!tallennaProjektiTiedostoon(polku, app, virhe)) {
        std::fprintf(stderr, "readmem: %s\n", virhe.c_str());
        return 1;
    }
    std::printf("%zu teachers written to %s\n", app.opet.size(), polku.c_str());
    return 0;
}

size_t merkkeja(int64_t luku)
{
    return std::to_string(luku).size();
}

// luokkia < 0: placements as the builder leaves them; 0: bare ones.
int teeLukkari(uint64_t megat, const std::string& polku, int64_t luokkia)
{
    static const char* const paivat[] = {"Ma", "Ti", "Ke", "To", "Pe"};
    AppData app;
    size_t tavuja = 0;
    for (int32_t i = 0; tavuja < megat * 1000000 * 3 / 4; ++i) {
        osuma o;
        o.osumaID = i;
        if (luokkia < 0) {
            o.aikatauluID = i % 40 + 1;
            o.aineenID = i % 997 + 1;
            o.opettajanID = i % 89 + 1;
            o.paikanID = i % 31 + 1;
            o.ryhmanID = {i % 211 + 1};
            o.terveys = -(i % 500);
            o.kertaaViikossa = 2;
            o.tuntiaKerrallaan = 1;
            o.viikonpaiva = paivat[i % 5];
        } else {
            std::vector<int32_t> luokat;
            for (int64_t k = 0; k < luokkia; ++k)
                luokat.push_back(int32_t((i + k) % 997 + 1));
            o.ryhmanID = luokat;
        }
        // Its line: the numbers, the classes joined by '|', the weekday, 11
        // TABs and the CR; Base64 adds a third to it.
        tavuja += merkkeja(o.aikatauluID) + merkkeja(o.aineenID) + merkkeja(o.opettajanID) +
                  merkkeja(o.osumaID) + merkkeja(o.paikanID) + merkkeja(o.terveys) +
                  merkkeja(int64_t(o.kertaaViikossa)) + merkkeja(int64_t(o.tuntiaKerrallaan)) +
                  2 * merkkeja(0) + o.viikonpaiva.size() + 12;
        for (int32_t r : o.ryhmanID)
            tavuja += merkkeja(r) + 1;
        app.osut.push_back(o);
    }
    app.projektiID = std::string(1, '1');
    std::string virhe;
    if (!tallennaLukkariTiedostoon(polku, app, virhe)) {
        std::fprintf(stderr, "readmem: %s\n", virhe.c_str());
        return 1;
    }
    std::printf("%zu placements written to %s\n", app.osut.size(), polku.c_str());
    return 0;
}

int tee(const std::vector<std::string>& a)
{
    uint64_t megat = 0;
    if (!lueMegat(a[1], megat))
        return 1;
    const std::string& polku = a[2];
    const bool lukkari = polku.ends_with(".ljlj");
    int64_t luokkia = -1;
    if (a.size() == 4 && a[3] == "--bare")
        luokkia = 0;
    else if (uint64_t k = 0; a.size() == 5 && a[3] == "--classes") {
        if (!lueKokonaisluku(a[4], k) || k == 0 || k > 10000000) {
            std::fprintf(stderr, "readmem: K must be 1 to 10000000\n");
            return 1;
        }
        luokkia = int64_t(k);
    } else if (a.size() != 3) {
        std::fprintf(stderr, "readmem: --bare or --classes K, and only for a timetable\n");
        return 1;
    }
    if (!lukkari && a.size() > 3) {
        std::fprintf(stderr, "readmem: --bare or --classes K, and only for a timetable\n");
        return 1;
    }
    return lukkari ? teeLukkari(megat, polku, luokkia) : teeProjekti(megat, polku);
}

int lue(const std::string& polku)
{
    const auto alku = std::chrono::steady_clock::now();
    const double ennen = huippuMt();
    std::string teksti, virhe;
    if (!lueKokoTiedosto(polku, teksti, virhe)) {
        std::fprintf(stderr, "readmem: %s: %s\n", polku.c_str(), virhe.c_str());
        return 1;
    }
    const double tiedosto = double(teksti.size()) / (1024.0 * 1024.0);
    AppData app;
    std::string luettu;
    if (teksti.starts_with("ljljfile")) {
        // A timetable's text stays with its caller while it is read.
        const LukkariLuku luku = sijoitaLukkariTuodut(app, teksti, [] { return true; });
        if (luku != LukkariLuku::korvattu) {
            std::fprintf(stderr, "readmem: %s: not read (%d)\n", polku.c_str(), int(luku));
            return 1;
        }
        luettu = std::to_string(app.osut.size()) + " placements";
    } else {
        const ProjektiLuku luku = sijoitaTuodut(app, std::move(teksti));
        if (luku != ProjektiLuku::ok) {
            std::fprintf(stderr, "readmem: %s: not read (%d)\n", polku.c_str(), int(luku));
            return 1;
        }
        luettu = std::to_string(app.opet.size()) + " teachers, " +
                 std::to_string(app.aineet.size()) + " courses";
    }
    const double sekunnit =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
    const double huippu = huippuMt();
    std::printf("file %.1f MB, %s: read in %.2f s, peak memory (max RSS) %.1f MB (%.1f MB "
                "before reading): reading took %.1f MB, %.1f times the file (the whole peak "
                "%.1f times)\n",
                tiedosto, luettu.c_str(), sekunnit, huippu, ennen, huippu - ennen,
                (huippu - ennen) / tiedosto, huippu / tiedosto);
    return 0;
}

} // namespace

static BenchKomento rekisteroi(
    "readmem",
    "--make MB OUT.ljpr | --make MB OUT.ljlj [--bare | --classes K] | FILE.ljpr | FILE.ljlj",
    [](const std::vector<std::string>& a) {
        if (a.size() >= 3 && a.size() <= 5 && a[0] == "--make")
            return tee(a);
        if (a.size() == 1)
            return lue(a[0]);
        std::fprintf(stderr, "usage: tuntikaari-bench readmem --make MB OUT.ljpr | "
                             "--make MB OUT.ljlj [--bare | --classes K] | FILE\n");
        return 1;
    });
