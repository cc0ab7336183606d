// The step rescore's self-check (the rescore tests run it after every step):
// on a table broken on purpose it names the lesson or class and the term.
#include "apu.h"
#include "builder/parannus.h"
#include "builder/pistearvot.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A small generated school with a complete timetable.
AppData valmisKoulu()
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 3);
    rakennaRajaan(app, 3, 5, 50);
    return app;
}

struct Rikkomus {
    const char* nimi;
    // Breaks one table (or the timetable behind the rescore's back) and
    // gives what the check's message must say.
    std::function<std::vector<std::string>(OsaPisteet&, AppData&)> riko;
};

} // namespace

TEST(StepRescoreCheck, NamesTheLessonAndTheTermOfATableBrokenOnPurpose)
{
    // The lesson of the first scored class entry, and that entry.
    auto luokanTunti = [](const OsaPisteet& p) {
        size_t i = 0;
        while (p.ryhmaAlku[i] == p.ryhmaAlku[i + 1])
            ++i;
        return std::pair<int32_t, size_t>(int32_t(i), size_t(p.ryhmaAlku[i]));
    };
    const std::vector<Rikkomus> rikkomukset = {
        {"teacher term",
         [](OsaPisteet& p, AppData&) -> std::vector<std::string> {
             p.opeTermi[5] += 1;
             return {"lesson 5 (", "teacher term: kept"};
         }},
        {"class term",
         [&](OsaPisteet& p, AppData&) -> std::vector<std::string> {
             const auto [i, e] = luokanTunti(p);
             p.luokkaTermit[2 * e] -= 3;
             return {"lesson " + std::to_string(i) + " (", ", class term of class"};
         }},
        {"day-shape term",
         [&](OsaPisteet& p, AppData&) -> std::vector<std::string> {
             const auto [i, e] = luokanTunti(p);
             p.luokkaTermit[2 * e + 1] += 2;
             return {"lesson " + std::to_string(i) + " (", "day-shape term of class"};
         }},
        {"course term",
         [](OsaPisteet& p, AppData&) -> std::vector<std::string> {
             p.aineTermi[9] -= samanPaivanAineSakko;
             return {"lesson 9 (", "same-day course term"};
         }},
        {"week of a class",
         [&](OsaPisteet& p, AppData&) -> std::vector<std::string> {
             p.viikonAvaimet[size_t(p.ryhmaRivit[luokanTunti(p).second])] += 8;
             return {"class ", "lessons and empty days of its week"};
         }},
        {"entries at a period",
         [&](OsaPisteet& p, AppData& app) -> std::vector<std::string> {
             const auto [i, e] = luokanTunti(p);
             const int32_t t = app.osut[size_t(i)].aikatauluID;
             p.ryhmaMaarat[size_t(p.ryhmaRivit[e]) * size_t(p.leveys) + size_t(t)] += 1;
             return {"class ", "entries at period " + std::to_string(t) + ": kept"};
         }},
        {"a score",
         [](OsaPisteet&, AppData& app) -> std::vector<std::string> {
             app.osut[4].terveys += 1;
             return {"lesson 4 (", "score: kept"};
         }},
        // A lesson moved without the rescore being told: whichever of the
        // tables it changes comes first, it is named by its period.
        {"a lesson moved unannounced",
         [](OsaPisteet&, AppData& app) -> std::vector<std::string> {
             osuma& o = app.osut[12];
             o.aikatauluID = o.aikatauluID == 1 ? 2 : 1;
             return {"lesson ", ": kept"};
         }},
    };
    const AppData valmis = valmisKoulu();
    for (const Rikkomus& r : rikkomukset) {
        SCOPED_TRACE(r.nimi);
        AppData app = valmis;
        LaadinnanTila tila;
        Laadinta l(app, tila);
        ASSERT_TRUE(l.aloitaOsaPisteytys());
        ASSERT_EQ(l.tarkistaOsaPisteet(), "");
        const std::vector<std::string> odotettu = r.riko(l.askelPisteytys()->taulut(), app);
        const std::string viesti = l.tarkistaOsaPisteet();
        for (const std::string& sana : odotettu)
            EXPECT_NE(viesti.find(sana), std::string::npos) << viesti;
    }
}
