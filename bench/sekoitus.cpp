// tuntikaari-bench shuffle IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj --pairs K
// [--seed N]: the same week with K pairs of periods swapped in the list, the
// lessons and unavailable times following their periods by weekday and
// start as when a planner changes the week; so a timetable built on a week
// in order can be looked at in a week out of order.
#include "jaksovaihdot.h"
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"

#include <cstdio>

namespace
{

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench shuffle IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj "
                         "--pairs K [--seed N]\n");
    return 1;
}

} // namespace

static BenchKomento rekisteroi(
    "shuffle", "IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj --pairs K [--seed N]",
    [](const std::vector<std::string>& a) {
        if (a.size() != 6 && a.size() != 8)
            return kaytto();
        uint64_t pareja = 0, siemen = 1;
        bool parit = false;
        for (size_t i = 4; i + 1 < a.size(); i += 2) {
            if (a[i] == "--pairs" && lueKokonaisluku(a[i + 1], pareja) && pareja <= 100000)
                parit = true;
            else if (a[i] != "--seed" || !lueKokonaisluku(a[i + 1], siemen))
                return kaytto();
        }
        if (!parit)
            return kaytto();
        AppData app;
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "shuffle: %s\n", virhe.c_str());
            return 1;
        }
        const TuntiaikaVaihto v = sekoitaViikko(app, pareja, siemen);
        if (!tallennaProjektiTiedostoon(a[2], app, virhe) ||
            !tallennaLukkariTiedostoon(a[3], app, virhe)) {
            std::fprintf(stderr, "shuffle: %s\n", virhe.c_str());
            return 1;
        }
        std::printf("periods=%zu lessons_moved=%d lessons_lost=%d unavailable_moved=%d "
                    "unavailable_dropped=%d\n",
                    app.tuntiajat.size(), v.siirretyt, v.korjaus.osumat, v.siirretytVaratut,
                    v.korjaus.varatutAjat);
        return 0;
    });
