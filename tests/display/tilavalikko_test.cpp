#include "display/tilavalikko.h"
#include "model/appdata.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

TEST(RoomMenu, OffersFreeRoomsLargeEnoughAndFreeTeachers)
{
    AppData app = koulu();
    app.tilat.push_back(teeResurssi(lajiTila, 3, "Pieni").koolla(10));
    app.tilat.push_back(teeResurssi(lajiTila, 4, "Aula").koolla(100));
    lisaaOsuma(app, 1, 1, 1, {1, 2}, 1); // 42 students, in B12
    lisaaOsuma(app, 1, 2, 2, {3}, 4);    // Aula busy at the same period
    const Tilavalikko v = rakennaTilavalikko(app, 1, 0, 0);
    // B12 (30) and Pieni (10) are too small, Aula is busy; its own room is
    // never offered since the lesson itself books it.
    EXPECT_EQ(v.sopivatTilatNimet, (std::vector<std::string>{"Sali"}));
    EXPECT_EQ(v.sopivatTilatIDnrot, (std::vector<int32_t>{2}));
    EXPECT_EQ(v.sopivatTilatOsumaIDt, 0);
    EXPECT_TRUE(v.sopivatOpetNimet.empty()); // both teach at period 1
    EXPECT_TRUE(v.avataan);

    const Tilavalikko vapaa = rakennaTilavalikko(app, 2, -1, 0);
    EXPECT_EQ(vapaa.sopivatTilatNimet.size(), 4u); // any size on a teacher's timetable
    EXPECT_EQ(vapaa.sopivatOpetNimet, (std::vector<std::string>{"Virtanen", "Laine"}));
    EXPECT_EQ(vapaa.sopivatTilatOsumaIDt, -1);

    // Lesson with classes of no size: the shown class's size is asked for.
    app.osut[0].ryhmanID = {};
    const Tilavalikko koko = rakennaTilavalikko(app, 1, 0, 50);
    EXPECT_EQ(koko.sopivatTilatNimet, (std::vector<std::string>{"Sali"}));
}

TEST(RoomMenu, OpensOnlyWithRoomsTeachersAndPlacements)
{
    AppData app = koulu();
    EXPECT_FALSE(rakennaTilavalikko(app, 1, -1, 0).avataan);
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    app.opet.clear();
    const Tilavalikko v = rakennaTilavalikko(app, 2, 0, 0);
    EXPECT_FALSE(v.avataan);
    EXPECT_EQ(v.sopivatTilatOsumaIDt, 0);
    app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    app.tilat.clear();
    EXPECT_FALSE(rakennaTilavalikko(app, 2, 0, 0).avataan);
}

TEST(RoomMenu, SettingARoomChecksThePlacement)
{
    AppData app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    EXPECT_FALSE(asetaOsumanTila(app, 1, 2));
    EXPECT_FALSE(asetaOsumanTila(app, -1, 2));
    EXPECT_FALSE(app.tietojamuutettuLJ);
    ASSERT_TRUE(asetaOsumanTila(app, 0, 0));
    EXPECT_EQ(app.osut[0].paikanID, 0);
}
