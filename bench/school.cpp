// tuntikaari-bench school --size small|medium|large [--seed N] --out FILE.ljpr:
// writes a generated school that looks like a real one.
#include "komennot.h"

#include "builder/koulugeneraattori.h"
#include "model/appdata.h"
#include "model/tiedostot.h"

#include <cstdio>
#include <cstdlib>

static BenchKomento rekisteroi(
    "school", "--size small|medium|large [--seed N] --out FILE.ljpr",
    [](const std::vector<std::string>& a) {
        std::string koko, ulos;
        uint64_t siemen = 1;
        bool tuntematon = false; // a mistyped option must not pass unnoticed
        for (size_t i = 0; i + 1 < a.size(); i += 2) {
            if (a[i] == "--size")
                koko = a[i + 1];
            else if (a[i] == "--seed")
                siemen = std::strtoull(a[i + 1].c_str(), nullptr, 10);
            else if (a[i] == "--out")
                ulos = a[i + 1];
            else
                tuntematon = true;
        }
        KoulunKoko k;
        if (tuntematon || a.size() % 2 != 0 || ulos.empty() || !koulunKokoTekstista(koko, k)) {
            std::fprintf(stderr, "usage: tuntikaari-bench school --size small|medium|large "
                                 "[--seed N] --out FILE.ljpr\n");
            return 1;
        }
        AppData app;
        teeKoulu(app, k, siemen);
        // A fixed id (digits, as the program makes them) keeps the file
        // the same for the same size and seed.
        app.projektiID =
            std::to_string(1700000000ull + uint64_t(k) * 1000000ull + siemen % 1000000ull);
        std::string virhe;
        if (!tallennaProjektiTiedostoon(ulos, app, virhe)) {
            std::fprintf(stderr, "school: %s\n", virhe.c_str());
            return 1;
        }
        std::printf("teachers=%zu classes=%zu periods=%zu rooms=%zu courses=%zu\n", app.opet.size(),
                    app.ryh.size(), app.tuntiajat.size(), app.tilat.size(), app.aineet.size());
        return 0;
    });
