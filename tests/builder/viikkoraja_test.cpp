// Counts from a file never size the placements beyond what the week holds,
// and placement creation answers Stop.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"
#include "model/tiedostot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

namespace
{

opetusaine kurssi(int32_t tunnit, int32_t kerrat, std::vector<int32_t> ryhmat = {1})
{
    opetusaine a;
    a.idnro = 1;
    a.nimi = "Iso";
    a.kokoTuntimaara = tunnit;
    a.kerratKokoJaksoaKohti = kerrat;
    a.kurssinViikkomaara = 1;
    a.ryhmanID = std::move(ryhmat);
    a.opettajanID = 1;
    return a;
}

struct Kirjuri : LaadinnanTarkkailija {
    std::vector<std::pair<std::string, AineenOhitus>> ohitetut;
    std::vector<TilaSana> sanat;
    void aineOhitettu(const std::string& n, AineenOhitus s) override { ohitetut.push_back({n, s}); }
    void tila(TilaSana s, const std::string&) override { sanat.push_back(s); }
};

using O = AineenOhitus;

} // namespace

// A week of 5 x 8 periods holds 40.
TEST(WeekLimit, ACourseIsCutToTheWeekAndReported)
{
    struct Tapaus {
        const char* nimi;
        opetusaine kurssi;
        size_t osumia;
        double pituus, kerrat;
        std::vector<std::pair<std::string, O>> ilmoitus;
    };
    const Tapaus tapaukset[] = {
        {"one block of INT32_MAX periods",
         kurssi(INT32_MAX, 1),
         40,
         40,
         1,
         {{"Iso", O::viikkoaPidempi}}},
        {"INT32_MAX single lessons",
         kurssi(INT32_MAX, INT32_MAX),
         40,
         1,
         40,
         {{"Iso", O::viikkoaPidempi}}},
        {"20 blocks of four: ten fit", kurssi(80, 20), 40, 4, 10, {{"Iso", O::viikkoaPidempi}}},
        {"the whole week exactly", kurssi(40, 40), 40, 1, 40, {}},
        {"no class: nothing, at once", kurssi(INT32_MAX, 1, {}), 0, 0, 0, {{"Iso", O::eiRyhmaa}}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = viikko(5, 8);
        app.aineet = {t.kurssi};
        Kirjuri k;
        LaadinnanTila tila;
        tila.terveysraja = -1e9; // nothing drawn: the layout stays as made
        Laadinta l(app, tila, nullptr, &k);
        l.ilmoitaAlussa();
        l.osumanluontiLooppi();
        EXPECT_EQ(k.ohitetut, t.ilmoitus);
        ASSERT_EQ(app.osut.size(), t.osumia);
        if (t.osumia == 0)
            continue;
        EXPECT_EQ(app.osut.front().tuntiaKerrallaan, t.pituus);
        EXPECT_EQ(app.osut.front().kertaaViikossa, t.kerrat);
        // Blocks stay whole: the last period of each ends its chain.
        for (size_t i = 0; i < app.osut.size(); ++i) {
            const bool vika = (i + 1) % size_t(t.pituus) == 0;
            EXPECT_EQ(app.osut[i].yhteistunnitSeuraava, vika ? 0 : int32_t(i) + 1) << i;
        }
    }
}

// A week without periods cuts nothing by name; the build says the week is
// empty, as it always has.
TEST(WeekLimit, AnEmptyWeekCutsNothingByName)
{
    AppData app = viikko(0, 0);
    app.aineet = {kurssi(INT32_MAX, INT32_MAX)};
    Kirjuri k;
    LaadinnanTila tila;
    Laadinta l(app, tila, nullptr, &k);
    l.ilmoitaAlussa();
    l.osumanluontiLooppi();
    EXPECT_TRUE(k.ohitetut.empty());
    EXPECT_EQ(app.osut.size(), 1u);
    EXPECT_TRUE(tila.virheessa);
}

TEST(WeekLimit, BuildingStopsWhenToldToEnd)
{
    AppData app = viikko(5, 8);
    app.aineet = {kurssi(INT32_MAX, 1, {}), kurssi(8, 4)};
    app.osut.resize(3); // discarded all the same
    std::atomic<bool> lopeta{true};
    Kirjuri k;
    LaadinnanTila tila;
    Laadinta l(app, tila, &lopeta, &k);
    l.osumanluontiLooppi();
    EXPECT_TRUE(app.osut.empty());
    EXPECT_FALSE(tila.tyoKaynnissa);
    EXPECT_TRUE(tila.listausvalmis);
    // No time assignment after a stop.
    EXPECT_EQ(k.sanat, (std::vector<TilaSana>{TilaSana::luon}));
}

// The project file of one course of 2,147,483,647 single lessons.
TEST(WeekLimit, AHugeCourseFromAProjectFileIsBuiltToTheWeeksSize)
{
    AppData app;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(TK_TEST_DATA_DIR "/huge-course.ljpr", app, virhe)) << virhe;
    ASSERT_EQ(app.aineet.size(), 1u);
    ASSERT_EQ(app.aineet[0].kerratKokoJaksoaKohti, INT32_MAX);
    Kirjuri k;
    AjonAsetukset asetukset;
    asetukset.siemen = 1;
    asetukset.sukupolviaEnintaan = 2;
    ajaLaadinta(app, asetukset, nullptr, &k);
    EXPECT_EQ(k.ohitetut,
              (std::vector<std::pair<std::string, O>>{{"Huge course", O::viikkoaPidempi}}));
    EXPECT_EQ(app.osut.size(), app.tuntiajat.size());
}
