// tuntikaari-bench readmem --make MB OUT.ljpr writes a project of about MB
// megabytes made of minimal teacher records (an id and nothing else), the
// shape whose reading costs the most memory per byte of file.
// tuntikaari-bench readmem FILE.ljpr reads a project as File > Open does
// (the whole file, then the project) and prints the time, the peak memory,
// what reading added to it and that against the file's size. Run each in a process of its own, so
// that making the file does not count in the peak.
#include "komennot.h"

#include "model/appdata.h"
#include "model/levy.h"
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

int tee(const std::string& mt, const std::string& polku)
{
    uint64_t megat = 0;
    if (!lueKokonaisluku(mt, megat) || megat == 0 || megat > 250) {
        std::fprintf(stderr, "readmem: MB must be 1 to 250\n");
        return 1;
    }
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
    const ProjektiLuku luku = sijoitaTuodut(app, std::move(teksti));
    const double sekunnit =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
    if (luku != ProjektiLuku::ok) {
        std::fprintf(stderr, "readmem: %s: not read (%d)\n", polku.c_str(), int(luku));
        return 1;
    }
    const double huippu = huippuMt();
    std::printf("file %.1f MB, %zu teachers, %zu courses: read in %.2f s, peak memory (max RSS) "
                "%.1f MB (%.1f MB before reading): reading took %.1f MB, %.1f times the file "
                "(the whole peak %.1f times)\n",
                tiedosto, app.opet.size(), app.aineet.size(), sekunnit, huippu, ennen,
                huippu - ennen, (huippu - ennen) / tiedosto, huippu / tiedosto);
    return 0;
}

} // namespace

static BenchKomento rekisteroi("readmem", "--make MB OUT.ljpr | FILE.ljpr",
                               [](const std::vector<std::string>& a) {
                                   if (a.size() == 3 && a[0] == "--make")
                                       return tee(a[1], a[2]);
                                   if (a.size() == 1)
                                       return lue(a[0]);
                                   std::fprintf(stderr, "usage: tuntikaari-bench readmem --make "
                                                        "MB OUT.ljpr | FILE.ljpr\n");
                                   return 1;
                               });
