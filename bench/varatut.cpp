// tuntikaari-bench mark-taught IN.ljpr IN.ljlj OUT.ljpr [--classes K] [--teachers M]:
// marks the first K classes (3 by default) and the first M teachers (2) of
// the project unavailable at the period of their first lesson in the
// timetable, as a planner who marks times after a build does, and writes
// the project. Prints how many lessons then stand at a marked time.
#include "komennot.h"

#include "builder/jaaneet.h"
#include "model/appdata.h"
#include "model/tiedostot.h"

#include <algorithm>
#include <cstdio>

namespace
{

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench mark-taught IN.ljpr IN.ljlj OUT.ljpr "
                         "[--classes K] [--teachers M]\n");
    return 1;
}

// Marks up to `maara` resources of the list at the period of their first
// lesson, in the list's order; those without a lesson are passed by.
void merkitse(std::vector<resurssi>& lista, uint64_t maara, const std::vector<osuma>& osut,
              bool ryhmat)
{
    uint64_t merkitty = 0;
    for (resurssi& r : lista) {
        if (merkitty >= maara)
            break;
        const auto oma = std::find_if(osut.begin(), osut.end(), [&](const osuma& o) {
            if (o.aikatauluID < 1)
                return false;
            if (!ryhmat)
                return o.opettajanID == r.idnro;
            return std::find(o.ryhmanID.begin(), o.ryhmanID.end(), r.idnro) != o.ryhmanID.end();
        });
        if (oma == osut.end() || r.idnro <= 0)
            continue;
        if (std::find(r.varatutAjat.begin(), r.varatutAjat.end(), oma->aikatauluID) ==
            r.varatutAjat.end())
            r.varatutAjat.push_back(oma->aikatauluID);
        ++merkitty;
    }
}

} // namespace

static BenchKomento
    rekisteroi("mark-taught", "IN.ljpr IN.ljlj OUT.ljpr [--classes K] [--teachers M]",
               [](const std::vector<std::string>& a) {
                   if (a.size() < 3 || a.size() % 2 != 1)
                       return kaytto();
                   uint64_t luokkia = 3, opettajia = 2;
                   for (size_t i = 3; i + 1 < a.size(); i += 2) {
                       bool kelpaa = false;
                       if (a[i] == "--classes")
                           kelpaa = lueKokonaisluku(a[i + 1], luokkia);
                       else if (a[i] == "--teachers")
                           kelpaa = lueKokonaisluku(a[i + 1], opettajia);
                       if (!kelpaa)
                           return kaytto();
                   }
                   AppData app;
                   std::string virhe;
                   if (!lataaProjektiTiedosto(a[0], app, virhe) ||
                       !lataaLukkariTiedosto(a[1], app, virhe)) {
                       std::fprintf(stderr, "mark-taught: %s\n", virhe.c_str());
                       return 1;
                   }
                   merkitse(app.ryh, luokkia, app.osut, true);
                   merkitse(app.opet, opettajia, app.osut, false);
                   if (!tallennaProjektiTiedostoon(a[2], app, virhe)) {
                       std::fprintf(stderr, "mark-taught: %s\n", virhe.c_str());
                       return 1;
                   }
                   std::printf("at_unavailable=%zu\n", osutVarattuinaAikoina(app, false).size());
                   return 0;
               });
