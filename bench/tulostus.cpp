// tuntikaari-bench print PROJECT.ljpr TIMETABLE.ljlj OUT.pdf [--teachers]
// [--classes] [--rooms] [--courses]: prints the timetables of the kinds named
// (all four when none is) into a PDF through the program's own print routine,
// offscreen, with the default preferences and an A4 page, and prints the time
// it took. A print that fails says why on standard error and exits with 1.
#include "komennot.h"

#include "display/gui/tulostus.h"
#include "display/tulostettavat.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "settings/preferenssit.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <array>
#include <chrono>
#include <cstdio>

namespace
{

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench print PROJECT.ljpr TIMETABLE.ljlj OUT.pdf "
                         "[--teachers] [--classes] [--rooms] [--courses]\n");
    return 1;
}

} // namespace

static BenchKomento rekisteroi(
    "print", "PROJECT.ljpr TIMETABLE.ljlj OUT.pdf [--teachers] [--classes] [--rooms] [--courses]",
    [](const std::vector<std::string>& a) {
        if (a.size() < 3)
            return kaytto();
        // The position of a switch here is its index in lajit, and tulostettavat below takes the
        // four flags in this same order, so the two must change together: "--rooms" sets lajit[2],
        // the third flag.
        const std::array<const char*, 4> valinnat{"--teachers", "--classes", "--rooms",
                                                  "--courses"};
        std::array<bool, 4> lajit{};
        // The three file names come first, so switches start at index 3. The search leaves k at 4
        // when nothing matches, which ends in the usage text; a switch given twice just sets its
        // flag again.
        for (size_t i = 3; i < a.size(); ++i) {
            size_t k = 0;
            while (k < valinnat.size() && a[i] != valinnat[k])
                ++k;
            if (k == valinnat.size())
                return kaytto();
            lajit[k] = true;
        }
        if (lajit == std::array<bool, 4>{})
            lajit.fill(true);

        AppData app;
        // The defaults go in before the files are read, so that anything the readers set in app
        // replaces them and not the other way round.
        asetaPreffienOletukset(app);
        std::string virhe;
        if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
            std::fprintf(stderr, "print: %s\n", virhe.c_str());
            return 1;
        }
        app.g_paivalista_taysi = tk_kielet::Viikonpaivalista();

        // Qt picks its platform plugin while QApplication is constructed, so this must come first.
        // A platform already set in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication holds on to argc and argv by reference, so both must outlive it.
        int argc = 1;
        char nimi[] = "tuntikaari-bench";
        char* argv[] = {nimi, nullptr};
        QApplication sovellus(argc, argv);

        QPrinter tulostin(QPrinter::HighResolution);
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(QString::fromStdString(a[2]));
        tulostin.setPageSize(QPageSize(QPageSize::A4));
        const std::vector<Tulostettava> lista =
            tulostettavat(app, lajit[0], lajit[1], lajit[2], lajit[3]);

        using Kello = std::chrono::steady_clock;
        // The clock starts after the files are read and the list is built, so seconds covers the
        // printing alone.
        const Kello::time_point alku = Kello::now();
        QString tulostusvirhe;
        const int sivuja = tulostus::tulostaSivut(tulostin, NayttoFontit::sovelluksesta(app), app,
                                                  lista, {}, &tulostusvirhe);
        const double sekunnit = std::chrono::duration<double>(Kello::now() - alku).count();
        std::printf("pages=%d timetables=%zu placements=%zu seconds=%.3f\n", sivuja, lista.size(),
                    app.osut.size(), sekunnit);
        if (!tulostusvirhe.isEmpty())
            std::fprintf(stderr, "print: %s\n", tulostusvirhe.toLocal8Bit().constData());
        // Success means one page for each timetable: 12 timetables and 11 pages give exit code 1.
        return sivuja == static_cast<int>(lista.size()) ? 0 : 1;
    });
