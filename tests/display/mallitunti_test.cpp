#include "display/mallitunti.h"
#include "model/appdata.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

TEST(DraggedLesson, SnapsToTheLineWhereTheCellStarts)
{
    const std::vector<int32_t> x{100, 200, 300, 400, 500, 600};
    std::vector<int32_t> y;
    for (int i = 0; i <= 8; ++i)
        y.push_back(45 + 20 * i);
    struct Tapaus {
        bool isX;
        int32_t c, rullaus, L, odotettu;
    };
    const Tapaus tapaukset[] = {
        {true, 30, 0, 1, 100},
        {true, 100, 0, 1, 100},
        {true, 250, 0, 1, 200},
        {true, 599, 0, 1, 500},
        {true, 600, 0, 1, 0},
        {true, 700, 0, 1, 0},
        {false, 10, 0, 1, 45},
        {false, 64, 0, 1, 45},
        {false, 65, 0, 1, 65},
        {false, 204, 0, 1, 185},
        {false, 205, 0, 1, 0},
        // Scrolled by one row: the row under the heading band.
        {false, 44, 20, 1, 25},
        {false, 26, 20, 1, 25},
        {false, 25, 20, 1, 5},
        {false, -3, 20, 1, 5},
        {false, 45, 20, 1, 45},
        {false, 15, 30, 2, 15},
        {false, 14, 30, 2, -17},
        {false, 30, 40, 3, 5},
        // Scrolling never moves a column.
        {true, 30, 20, 1, 100},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.isX << " " << t.c << " " << t.rullaus);
        EXPECT_EQ(mallikankaanpaikka(t.isX ? x : y, t.isX, t.c, t.rullaus, t.L), t.odotettu);
    }
    EXPECT_EQ(mallikankaanpaikka({}, true, 150, 0, 1), 0);
    EXPECT_EQ(mallikankaanpaikka({45}, false, 10, 20, 1), 0);
}

TEST(DraggedLesson, FitsALineByItsExcessWidth)
{
    const std::string r20(20, 'a');
    auto leveys = [](double w) { return [w](const std::string&) { return w; }; };
    EXPECT_EQ(sovitaMalliRivi(r20, leveys(150)), std::string(9, 'a'));
    EXPECT_EQ(sovitaMalliRivi(r20, leveys(196)), "");
    EXPECT_EQ(sovitaMalliRivi(r20, leveys(96)), r20);
    // Characters, not bytes: a cut never splits one.
    EXPECT_EQ(sovitaMalliRivi("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", leveys(146)), "\xc3\xa4\xc3\xa4");
}

TEST(DraggedLesson, ShowsTheLessonUnderThePressedPoint)
{
    AppData app = koulu();
    app.lukkari_toinenrivi = true;
    lisaaOsuma(app, 10, 1, 1, {1, 2}, 1); // Tuesday, second period
    lisaaOsuma(app, 10, 2, 2, {3}, 2);    // Laine, same period
    // Tuesday is column 1, the second slot row with h 30: y1 = 90.
    const auto rivit = malliTunninRivit(app, lajiOpettaja, 1, 250, 90, 0, kuusiPikselia);
    ASSERT_EQ(rivit.size(), 2u);
    EXPECT_EQ(rivit[0].teksti, "7A & 7B");
    EXPECT_EQ(rivit[0].x, 49 - 21);
    EXPECT_EQ(rivit[0].y, 14);
    EXPECT_EQ(rivit[1].teksti, "Maths");
    EXPECT_EQ(rivit[1].y, 26);
    // Scrolled up one row, the same point lies on the next slot row.
    EXPECT_EQ(malliTunninRivit(app, lajiOpettaja, 1, 250, 60, 30, kuusiPikselia)[0].teksti,
              "7A & 7B");
    // Off the cells or on an empty one: nothing, or empty lines.
    EXPECT_TRUE(malliTunninRivit(app, lajiOpettaja, 1, 100, 90, 0, kuusiPikselia).empty());
    EXPECT_TRUE(malliTunninRivit(app, lajiOpettaja, 1, 250, 10, 0, kuusiPikselia).empty());
    EXPECT_EQ(malliTunninRivit(app, lajiOpettaja, 1, 150, 60, 0, kuusiPikselia)[0].teksti, "");
    // Courses and periods draw nothing.
    EXPECT_TRUE(malliTunninRivit(app, lajiAine, 1, 250, 90, 0, kuusiPikselia).empty());
    EXPECT_TRUE(malliTunninRivit(app, lajiTuntiaika, 0, 250, 90, 0, kuusiPikselia).empty());
}
