// tuntikaari-bench mark-classes IN.ljpr OUT.ljpr N: marks every class
// unavailable at the N-th period (from 1, in time order) of each day, as a
// school that eats in turns marks its lunch, and writes the project to OUT.
// Prints how many marks it added.
#include "komennot.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/viikko.h"

#include <algorithm>
#include <cstdio>

static BenchKomento
    rekisteroi("mark-classes", "IN.ljpr OUT.ljpr N", [](const std::vector<std::string>& a) {
        uint64_t n = 0;
        if (a.size() != 3 || !lueKokonaisluku(a[2], n) || n < 1 || n > 1000) {
            std::fprintf(stderr, "usage: tuntikaari-bench mark-classes IN.ljpr OUT.ljpr N\n");
            return 1;
        }
        AppData app;
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe)) {
            std::fprintf(stderr, "mark-classes: %s\n", virhe.c_str());
            return 1;
        }
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        const Viikko viikko = teeViikko(app);
        // The first period at the N-th place of each day.
        std::vector<int32_t> ajat;
        for (const Paivaruni& runi : viikko.runit) {
            const int32_t paikka = runi.alku + int32_t(n) - 1;
            if (paikka >= runi.loppu)
                continue;
            for (size_t i = 0; i < viikko.jaksot.size(); ++i)
                if (viikko.jaksot[i].aikaNro == paikka) {
                    ajat.push_back(int32_t(i) + 1);
                    break;
                }
        }
        int64_t lisatty = 0;
        for (resurssi& r : app.ryh) {
            std::vector<int32_t> omat = r.varatutAjat;
            for (int32_t t : ajat)
                if (std::find(omat.begin(), omat.end(), t) == omat.end()) {
                    omat.push_back(t);
                    ++lisatty;
                }
            std::sort(omat.begin(), omat.end());
            r.varatutAjat = omat;
        }
        if (!tallennaProjektiTiedostoon(a[1], app, virhe)) {
            std::fprintf(stderr, "mark-classes: %s\n", virhe.c_str());
            return 1;
        }
        std::printf("periods=%zu marks_added=%lld\n", ajat.size(), static_cast<long long>(lisatty));
        return 0;
    });
