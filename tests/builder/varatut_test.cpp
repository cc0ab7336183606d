// Lessons standing at a time marked unavailable after the build: counted as
// the builder's options test them, named by course, and placed again by the
// next Start.
#include "apu.h"
#include "builder/jaaneet.h"
#include "builder/laadintahuomiot.h"
#include "model/tiedostot.h"
#include "support/opetetutvaratuiksi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Two classes over one day of three periods; the lessons at 1, 2 and 3.
AppData pieniPaiva()
{
    AppData app = viikko(1, 3, "");
    app.opet = {teeResurssi(lajiOpettaja, 1)};
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    app.tilat = {teeResurssi(lajiTila, 1)};
    for (int32_t k = 1; k <= 3; ++k) {
        opetusaine a = teeKurssi("K" + std::to_string(k), 0, {1}, 0, 1, 1);
        a.idnro = k;
        app.aineet.push_back(a);
    }
    osumaAt(app, 1, 1, {1}, 1);
    osumaAt(app, 2, 2, {2}, 0, 1);
    osumaAt(app, 3, 3, {1, 2});
    return app;
}

} // namespace

TEST(UnavailableTimes, LessonsStandingThereAreCountedAsTheOptionsTestThem)
{
    struct Tapaus {
        const char* nimi;
        int32_t laji, id, aika;
        bool tutki;
        std::vector<int32_t> odotetut, kaikki; // with and without the options
    };
    const Tapaus tapaukset[] = {
        {"the teacher", lajiOpettaja, 1, 1, true, {0}, {0}},
        {"a class of a shared lesson", lajiRyhma, 2, 3, true, {2}, {2}},
        {"the classroom", lajiTila, 1, 2, true, {1}, {1}},
        {"a time without its lesson", lajiRyhma, 1, 2, true, {}, {}},
        {"the test of teachers off", lajiOpettaja, 1, 1, false, {}, {0}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = pieniPaiva();
        std::vector<resurssi>& lista = t.laji == lajiOpettaja ? app.opet
                                       : t.laji == lajiRyhma  ? app.ryh
                                                              : app.tilat;
        for (resurssi& r : lista)
            if (r.idnro == t.id)
                r.varatutAjat.push_back(t.aika);
        app.tutkiOpeVaraukset = t.tutki;
        EXPECT_EQ(osutVarattuinaAikoina(app), t.odotetut);
        EXPECT_EQ(osutVarattuinaAikoina(app, false), t.kaikki);
    }

    // A time given twice is one time: a mark on either holds a lesson at
    // the other.
    AppData kahdesti = pieniPaiva();
    kahdesti.tuntiajat.push_back(kahdesti.tuntiajat[0]);
    kahdesti.tuntiajat.back().idnro = 4;
    kahdesti.ryh[0].varatutAjat = {4};
    EXPECT_EQ(osutVarattuinaAikoina(kahdesti), (std::vector<int32_t>{0}));
    const LaadinnanHuomiot h = teeLaadinnanHuomiot(kahdesti);
    EXPECT_EQ(h.varatuilla, 1);
    EXPECT_EQ(h.varatuillaAineet,
              (std::vector<std::string>{"K1 (R1; teacher R1): 1 lesson at such a time"}));
}

// The small example's timetable with three classes and two teachers then
// marked unavailable where they have a lesson: Start leaves no lesson at a
// marked time and none without one.
TEST(UnavailableTimes, StartPlacesTheLessonsAtMarkedTimesAgain)
{
    AppData app;
    std::string virhe;
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/small-school";
    ASSERT_TRUE(lataaProjektiTiedosto(polku + ".ljpr", app, virhe)) << virhe;
    ASSERT_TRUE(lataaLukkariTiedosto(polku + ".ljlj", app, virhe)) << virhe;
    kaikkiValinnat(app);
    ASSERT_TRUE(osutVarattuinaAikoina(app).empty());
    merkitseOpetetutVaratuiksi(app, 3, 2);
    ASSERT_GE(osutVarattuinaAikoina(app).size(), 3u);

    for (uint64_t siemen = 1; siemen <= 3; ++siemen) {
        SCOPED_TRACE(siemen);
        AppData kopio = app;
        AjonAsetukset a;
        a.siemen = siemen;
        a.uusi = false;
        a.sukupolviaEnintaan = 200;
        const AjonTulos t = ajaLaadinta(kopio, a);
        EXPECT_GT(t.sukupolvet, 0);
        EXPECT_EQ(t.ajatta, 0);
        EXPECT_EQ(osutVarattuinaAikoina(kopio), std::vector<int32_t>{});
        EXPECT_EQ(kaksoisvaraukset(kopio), 0);
    }
}
