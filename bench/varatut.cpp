// tuntikaari-bench mark-taught IN.ljpr IN.ljlj OUT.ljpr [--classes K] [--teachers M]:
// marks the first K classes (3 by default) and the first M teachers (2) of
// the project unavailable at the period of their first lesson in the
// timetable, as a planner who marks times after a build does, and writes
// the project. Prints how many lessons then stand at a marked time.
#include "komennot.h"

#include "builder/jaaneet.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "support/opetetutvaratuiksi.h"

#include <cstdio>

namespace
{

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench mark-taught IN.ljpr IN.ljlj OUT.ljpr "
                         "[--classes K] [--teachers M]\n");
    return 1;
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
                   merkitseOpetetutVaratuiksi(app, luokkia, opettajia);
                   if (!tallennaProjektiTiedostoon(a[2], app, virhe)) {
                       std::fprintf(stderr, "mark-taught: %s\n", virhe.c_str());
                       return 1;
                   }
                   std::printf("at_unavailable=%zu\n", osutVarattuinaAikoina(app, false).size());
                   return 0;
               });
