// tuntikaari-bench html PROJECT.ljpr TIMETABLE.ljlj FOLDER: writes the whole
// web site of a school (every kind, the style sheet, both extra cell lines)
// into FOLDER, made when missing, and prints the time it took.
#include "komennot.h"

#include "html/sivusto.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

// Reads the project and then the timetable into one AppData, overrides a few of its display
// settings and hands it to teeHTMLsarja, which does the export. The callback passed along serves
// only as a stopwatch between its calls. A failed load or export prints its message and returns 1.
static BenchKomento
    rekisteroi("html", "PROJECT.ljpr TIMETABLE.ljlj FOLDER", [](const std::vector<std::string>& a) {
        if (a.size() != 3) {
            std::fprintf(stderr,
                         "usage: tuntikaari-bench html PROJECT.ljpr TIMETABLE.ljlj FOLDER\n");
            return 1;
        }
        AppData app;
        std::string virhe;
        // The timetable is read only once the project has loaded, into the same app, and virhe
        // holds the message of whichever load failed.
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "html: %s\n", virhe.c_str());
            return 1;
        }
        app.g_paivalista_taysi = tk_kielet::Viikonpaivalista();
        app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
        std::error_code ec;
        std::filesystem::create_directories(a[2], ec);

        HtmlVientiAsetukset asetukset;
        asetukset.kehystapa = 0;
        asetukset.kehysleveys = 1;
        using Kello = std::chrono::steady_clock;
        const Kello::time_point alku = Kello::now();
        Kello::time_point edellinen = alku;
        double hitain = 0;
        // Each call measures the time since the previous one, the first since alku. Calls at 0.2,
        // 0.5 and 0.6 s give 0.2, 0.3 and 0.1, so hitain ends at 0.3. Work after the last call
        // counts in sekunnit alone.
        HtmlVientiTulos t = teeHTMLsarja(app, asetukset, a[2], "1.1.2025", {}, [&](int, int) {
            const Kello::time_point nyt = Kello::now();
            hitain = std::max(hitain, std::chrono::duration<double>(nyt - edellinen).count());
            edellinen = nyt;
        });
        const double sekunnit = std::chrono::duration<double>(Kello::now() - alku).count();
        if (!t.virhe.empty()) {
            std::fprintf(stderr, "html: %s\n", t.virhe.c_str());
            return 1;
        }
        std::printf("pages=%d placements=%zu seconds=%.3f slowest_page=%.4f\n", t.sivuja,
                    app.osut.size(), sekunnit, hitain);
        return 0;
    });
