// tuntikaari-bench construction PROJECT.ljpr TIMETABLE.ljlj [--activations N]:
// opens the Construction window offscreen on the project and its timetable,
// read the way File > Open reads them, with its list unfolded, then brings
// another window to the front and the Construction window back N times (5
// by default) with nothing changed in between. Prints the longest activation, the events it
// left behind included, and the memory the process grew by per activation;
// exits 1 when an activation took 0.1 s or more.
#include "komennot.h"

#include "builder/gui/lukkarinluonti.h"
#include "model/tiedostoistunto.h"
#include "shell/projektidokumentti.h"

#include <QApplication>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace
{

constexpr double aktivoinninRajaS = 0.1;

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench construction PROJECT.ljpr TIMETABLE.ljlj "
                         "[--activations N]\n");
    return 1;
}

// No dialogs: a question opens the file anyway, a message goes to stderr.
class Ymparisto : public TiedostoYmparisto
{
  public:
    std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> valitseTallennettava(TiedostoLaji, const std::string&,
                                                    const std::string&) override
    {
        return std::nullopt;
    }
    TallennusVastaus kysyTallennetaanko(TiedostoLaji) override
    {
        return TallennusVastaus::alaTallenna;
    }
    bool kysyAvataankoSilti() override { return true; }
    void naytaViesti(TiedostoViesti, const std::string& tiedosto, const std::string& syy) override
    {
        std::fprintf(stderr, "construction: %s: %s\n", tiedosto.c_str(), syy.c_str());
    }
};

// Resident memory now, in megabytes.
double muistiMt()
{
    std::ifstream statm("/proc/self/statm");
    long koko = 0, asukas = 0;
    statm >> koko >> asukas;
    return double(asukas) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

static BenchKomento
    rekisteroi("construction", "PROJECT.ljpr TIMETABLE.ljlj [--activations N]",
               [](const std::vector<std::string>& a) {
                   uint64_t kertoja = 5;
                   if (a.size() != 2 && a.size() != 4)
                       return kaytto();
                   if (a.size() == 4 &&
                       (a[2] != "--activations" || !lueKokonaisluku(a[3], kertoja) || kertoja == 0))
                       return kaytto();

                   if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                       qputenv("QT_QPA_PLATFORM", "offscreen");
                   int argc = 1;
                   char nimi[] = "tuntikaari-bench";
                   char* argv[] = {nimi, nullptr};
                   QApplication sovellus(argc, argv);

                   Ymparisto ymp;
                   auto& dokumentti = Projektidokumentti::instanssi();
                   if (!dokumentti.avaaProjektiPolusta(a[0], ymp) ||
                       !dokumentti.avaaLukkariPolusta(a[1], ymp))
                       return 1;

                   using Kello = std::chrono::steady_clock;
                   auto ajastettu = [](auto&& tee) {
                       const Kello::time_point alku = Kello::now();
                       tee();
                       QApplication::processEvents();
                       return std::chrono::duration<double>(Kello::now() - alku).count();
                   };
                   QWidget muu;
                   muu.show();
                   auto* ikkuna = new lukkarinLuonti;
                   const double avaus = ajastettu([&] {
                       ikkuna->show();
                       ikkuna->kokokolmio()->click(); // the list unfolded, as a planner reads it
                   });
                   std::vector<double> ajat;
                   double muistiAlussa = 0;
                   for (uint64_t i = 0; i <= kertoja; ++i) {
                       QApplication::setActiveWindow(&muu);
                       QApplication::processEvents();
                       // The first one only settles what the window's opening left.
                       const double s = ajastettu([&] { QApplication::setActiveWindow(ikkuna); });
                       if (i == 0)
                           muistiAlussa = muistiMt();
                       else
                           ajat.push_back(s);
                   }
                   const double kasvu = (muistiMt() - muistiAlussa) / double(kertoja);
                   const double pisin = *std::max_element(ajat.begin(), ajat.end());
                   std::printf("placements=%zu rows=%d open=%.3f activations=%zu longest=%.4f "
                               "memory_per_activation_mb=%.2f\n",
                               App().osut.size(), ikkuna->listaMalli()->rowCount(), avaus,
                               ajat.size(), pisin, kasvu);
                   delete ikkuna;
                   return pisin < aktivoinninRajaS ? 0 : 1;
               });
