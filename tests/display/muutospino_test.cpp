#include "display/muutospino.h"
#include "display/tilavalikko.h"
#include "model/appdata.h"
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
