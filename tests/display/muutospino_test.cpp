#include "display/muutospino.h"
#include "display/tilavalikko.h"
#include "model/appdata.h"
#include "model/siirto.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

namespace
{

AppData kaksiTuntia()
{
    AppData app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1, 2}, 1);
    lisaaOsuma(app, 10, 2, 2, {3}, 2);
    return app;
}

} // namespace

TEST(UndoStack, UndoesNewestFirstAndMarksTheTimetableChanged)
{
    AppData app = kaksiTuntia();
    Muutospino pino;
    pino.lisaaTilamuutos(app, 0, 1);
    ASSERT_TRUE(asetaOsumanTila(app, 0, 2));
    pino.lisaaAikamuutos(app, 0, 1, false);
    app.osut[0].aikatauluID = 7;
    app.osut[0].manualSiirto = true;
    app.tietojamuutettuLJ = false;

    ASSERT_TRUE(pino.peruViimeisin(app));
    EXPECT_EQ(app.osut[0].aikatauluID, 1);
    EXPECT_EQ(app.osut[0].paikanID, 2);     // a move takes back only the period
    EXPECT_FALSE(app.osut[0].manualSiirto); // and its mark
    EXPECT_FALSE(app.tietojamuutettuLJ);    // the project document alone sets it

    ASSERT_TRUE(pino.peruViimeisin(app));
    EXPECT_EQ(app.osut[0].paikanID, 1);
    EXPECT_TRUE(pino.tyhja());
    EXPECT_FALSE(pino.peruViimeisin(app));
}

TEST(UndoStack, RecordOfReplacedPlacementsTouchesNothing)
{
    struct Tapaus {
        const char* nimi;
        void (*korvaa)(AppData&);
    };
    const Tapaus tapaukset[] = {
        {"emptied", [](AppData& app) { app.osut.clear(); }},
        {"shorter", [](AppData& app) { app.osut.resize(1); }},
        {"another course there",
         [](AppData& app) {
             app.osut.clear();
             lisaaOsuma(app, 3, 1, 1, {1}, 1);
             lisaaOsuma(app, 4, 1, 1, {1}, 1);
         }},
        {"numbering broken", [](AppData& app) { app.osut[1].osumaID = 5; }},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kaksiTuntia();
        Muutospino pino;
        pino.lisaaAikamuutos(app, 1, 10, false);
        t.korvaa(app);
        const std::vector<osuma> ennen = app.osut;
        app.tietojamuutettuLJ = false;
        EXPECT_FALSE(pino.peruViimeisin(app));
        EXPECT_TRUE(pino.tyhja());
        ASSERT_EQ(app.osut.size(), ennen.size());
        for (size_t i = 0; i < ennen.size(); ++i)
            EXPECT_EQ(app.osut[i].aikatauluID, ennen[i].aikatauluID);
        EXPECT_FALSE(app.tietojamuutettuLJ);
    }
}

TEST(UndoStack, AMoveTakenBackKeepsAMarkOfAnEarlierMove)
{
    AppData app = kaksiTuntia();
    app.osut[1].manualSiirto = true; // moved by hand before, not rescored yet
    Muutospino pino;
    pino.lisaaAikamuutos(app, 1, 10, true);
    app.osut[1].aikatauluID = 12;
    ASSERT_TRUE(pino.peruViimeisin(app));
    EXPECT_EQ(app.osut[1].aikatauluID, 10);
    EXPECT_TRUE(app.osut[1].manualSiirto);
}

// Taking back a move or a classroom change is tested as a drop is: where
// another lesson has since taken the cell, the record stays and nothing
// changes until the cell is free again.
TEST(UndoStack, UndoThatWouldDoubleBookIsRefusedAndKept)
{
    struct Tapaus {
        const char* nimi;
        bool tila;             // a classroom change taken back, else a move
        void (*tayta)(osuma&); // how Music came to stand in the way
        bool tutkiRyhmat;      // the class test of the options
        unsigned esteet;
    };
    const Tapaus tapaukset[] = {
        {"move, class taken", false, [](osuma& m) { m.ryhmanID = {1}; }, true, esteRyhma},
        {"move, teacher taken", false, [](osuma& m) { m.opettajanID = 1; }, true, esteOpettaja},
        {"move, classroom taken", false, [](osuma& m) { m.paikanID = 1; }, true, esteTila},
        {"move, nothing shared", false, [](osuma&) {}, true, 0},
        {"move, class shared, class test off", false, [](osuma& m) { m.ryhmanID = {1}; }, false, 0},
        {"classroom, taken beside it", true, [](osuma& m) { m.paikanID = 1; }, true, esteTila},
        // Only the classroom changes back: a shared class is no new clash.
        {"classroom, class shared", true, [](osuma& m) { m.ryhmanID = {1}; }, true, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kaksiTuntia();
        app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = true;
        app.tutkiRyhmaVaraukset = t.tutkiRyhmat;
        Muutospino pino;
        if (t.tila) {
            pino.lisaaTilamuutos(app, 0, 1);
            app.osut[0].paikanID = 2;
        } else {
            pino.lisaaAikamuutos(app, 0, 1, false);
            app.osut[0].aikatauluID = 7;
            app.osut[0].manualSiirto = true;
        }
        // Music moved into period 1 from another window.
        osuma& musiikki = app.osut[1];
        musiikki.aikatauluID = 1;
        t.tayta(musiikki);
        const std::vector<osuma> ennen = app.osut;

        EXPECT_EQ(pino.viimeisimmanEsteet(app), t.esteet);
        EXPECT_EQ(pino.peruViimeisin(app), t.esteet == 0);
        if (t.esteet == 0)
            continue;
        EXPECT_EQ(app.osut, ennen);
        ASSERT_EQ(pino.koko(), 1u);
        // Music moved away again: the record still takes its change back.
        app.osut[1].aikatauluID = 12;
        EXPECT_EQ(pino.viimeisimmanEsteet(app), 0u);
        ASSERT_TRUE(pino.peruViimeisin(app));
        EXPECT_EQ(t.tila ? app.osut[0].paikanID : app.osut[0].aikatauluID, 1);
        EXPECT_TRUE(pino.tyhja());
    }
}
