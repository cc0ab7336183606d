/*
 * Checks the geometry of the week grid. laskeRuudukko turns the school's periods into column and
 * row lines, and the lookup functions read such lines to turn a point into a period id, counting
 * down one day before going on to the next. The lookup tests make their lines by hand with
 * askeleet, so they do not depend on laskeRuudukko. Scrolling, window height and page scale are
 * tested on plain numbers.
 */
#include "display/ruudukko.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

namespace
{

// The end is included when a step lands on it: askeleet(45, 20, 205) gives nine lines, which bound
// eight rows. askel must be above zero or the loop would not end.
std::vector<int32_t> askeleet(int32_t alku, int32_t askel, int32_t loppu)
{
    std::vector<int32_t> v;
    for (int32_t x = alku; x <= loppu; x += askel)
        v.push_back(x);
    return v;
}

} // namespace

TEST(Grid, WeekGeometryOnScreenAndPaper)
{
    AppData app = koulu();
    struct Tapaus {
        bool toinen, kolmas, tulostus;
        int32_t c, y0, h, leveys, korkeus;
    };
    // A row is 20 high plus 10 for each extra cell line. The height is the last row line plus 10
    // (45 + 8 * 40 + 10 = 375), the width the last column line plus 5 (6 * 94 + 5 = 569).
    const Tapaus tapaukset[] = {
        {false, false, false, 100, 45, 20, 605, 215},
        {true, true, false, 100, 45, 40, 605, 375},
        {true, false, false, 100, 45, 30, 605, 295},
        {true, true, true, 94, 75, 40, 569, 405},
    };
    for (const Tapaus& t : tapaukset) {
        RuudukonMitat m = laskeRuudukko(app, t.toinen, t.kolmas, t.tulostus);
        EXPECT_EQ(m.gridix, askeleet(t.c, t.c, 6 * t.c));
        EXPECT_EQ(m.gridiy, askeleet(t.y0, t.h, t.y0 + 8 * t.h));
        EXPECT_EQ(m.leveys, t.leveys);
        EXPECT_EQ(m.korkeus, t.korkeus);
        EXPECT_EQ(m.S, 8);
        EXPECT_EQ(m.aikaTekstit.front(), "8:00");
    }
}

TEST(Grid, DayRangeFollowsThePeriodsPrefixes)
{
    struct Tapaus {
        std::vector<std::string> etuliitteet;
        std::vector<int> tunteja;
        std::string paivalista;
        int32_t eka, vika, sarakelinjoja, S;
    };
    // There is one line more than days in the range: Tuesday to Saturday is five columns and six
    // lines, empty days between included.
    const Tapaus tapaukset[] = {
        {{"Ti", "Ke", "To", "Pe"}, {8, 8, 8, 8}, paivat, 2, 5, 5, 8},
        {{"Ke"}, {6}, paivat, 3, 3, 2, 6},
        // Day words of another language still name their weekdays.
        {{"Ma", "Ti"}, {4, 4}, "Mon,Tue,Wed,Thu,Fri,Sat,Sun", 1, 2, 3, 4},
        // Days out of order: the week runs from the earliest to the latest.
        {{"La", "Ti"}, {2, 2}, paivat, 2, 6, 6, 2},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app;
        lisaaJaksot(app, t.etuliitteet, t.tunteja);
        app.g_paivalista_taysi = t.paivalista;
        RuudukonMitat m = laskeRuudukko(app, false, false, false);
        EXPECT_EQ(m.ekaPaiva, t.eka);
        EXPECT_EQ(m.vikaPaiva, t.vika);
        EXPECT_EQ(static_cast<int32_t>(m.gridix.size()), t.sarakelinjoja);
        EXPECT_EQ(m.S, t.S);
    }
}

TEST(Grid, NoPeriodsGivesNoGrid)
{
    AppData app;
    RuudukonMitat m = laskeRuudukko(app, true, true, false);
    EXPECT_FALSE(m.onJaksoja());
    EXPECT_TRUE(m.gridix.empty());
    EXPECT_EQ(m.h, 40);
    EXPECT_EQ(aikaIDgridista(m.gridix, m.gridiy, 100, 45), -1);
}

TEST(Grid, PeriodAtCellCorner)
{
    const std::vector<int32_t> x = askeleet(100, 100, 600); // five days
    const std::vector<int32_t> y = askeleet(45, 20, 205);   // eight rows
    struct Tapaus {
        int32_t x, y, odotettu;
    };
    const Tapaus tapaukset[] = {
        {100, 45, 1}, {100, 185, 8}, {200, 45, 9}, {500, 185, 40},
        {600, 45, 0}, {100, 205, 0}, {150, 55, 0}, {100, 50, 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(aikaIDgridista(x, y, t.x, t.y), t.odotettu) << t.x << "," << t.y;
    EXPECT_EQ(aikaIDgridista({100, 200}, {45, 65}, 100, 45), 1);
    EXPECT_EQ(aikaIDgridista({}, y, 100, 45), -1);
}

TEST(Grid, PeriodUnderAPoint)
{
    const std::vector<int32_t> x = askeleet(100, 100, 600);
    const std::vector<int32_t> y = askeleet(45, 20, 205);
    struct Tapaus {
        int32_t x, y, odotettu;
    };
    // A cell owns its left and top edges, not its right and bottom ones: (199, 64) is still period
    // 1, (200, 65) already 8 + 1 + 1 = 10.
    const Tapaus tapaukset[] = {
        {150, 50, 1}, {199, 64, 1}, {200, 65, 10}, {599, 204, 40},
        {50, 50, 0},  {150, 20, 0}, {600, 50, 0},  {150, 205, 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(aikaPisteessa(x, y, t.x, t.y), t.odotettu) << t.x << "," << t.y;
    // Left of the grid the first line is given, past its end 0; a single line bounds no cell and
    // gives 0 too.
    EXPECT_EQ(solunAlku(x, 50), 100);
    EXPECT_EQ(solunAlku(x, 650), 0);
    EXPECT_EQ(solunAlku({100}, 50), 0);
}

TEST(Grid, ScrollBarRange)
{
    struct Tapaus {
        int32_t L, H, W, maksimi, rivi, sivu;
    };
    // The maxima are ((H - W) / rivi + 1) * rivi in whole numbers, truncated toward zero: 200 / 30
    // is 6, so 7 * 30 = 210, and -50 / 20 is -2, so -20.
    const Tapaus tapaukset[] = {
        {1, 700, 500, 220, 20, 520}, {2, 700, 500, 210, 30, 480}, {3, 700, 500, 240, 40, 480},
        {1, 480, 500, 0, 20, 520},   {1, 490, 500, 20, 20, 520},  {1, 450, 500, -20, 20, 520},
    };
    for (const Tapaus& t : tapaukset) {
        RullausArvot r = rullausArvot(t.L, t.H, t.W);
        EXPECT_EQ(r.maksimi, t.maksimi);
        EXPECT_EQ(r.rivi, t.rivi);
        EXPECT_EQ(r.sivu, t.sivu);
    }
}

TEST(Grid, ScrollValueSnapsToWholeRows)
{
    // Values go down to a whole row, 95 to 80. But 45 would fall back to the old 40, so it goes on
    // to 60; otherwise a small step forward would never move the view.
    EXPECT_EQ(rullausAskeleen(45, 40, 20), 60);
    EXPECT_EQ(rullausAskeleen(35, 40, 20), 20);
    EXPECT_EQ(rullausAskeleen(95, 40, 20), 80);
    EXPECT_EQ(rullausAskeleen(40, 40, 20), 40);
    EXPECT_EQ(rullausAskeleen(60, 40, 20), 60);
}

TEST(Grid, WindowHeightFitsCanvasAndScreen)
{
    // The canvas gets 20 more, or 100 with the flag set, up to a limit of 42 less than the screen:
    // 600 - 42 = 558.
    EXPECT_EQ(sovitettuKorkeus(900, 375, false), 395);
    EXPECT_EQ(sovitettuKorkeus(900, 300, true), 400);
    EXPECT_EQ(sovitettuKorkeus(900, 300, false), 320);
    EXPECT_EQ(sovitettuKorkeus(600, 700, false), 558);
}

TEST(Grid, PageScaleShrinksOnlyWhatDoesNotFit)
{
    EXPECT_DOUBLE_EQ(sivunMittakaava(569, 405, 560, 800), 560.0 / 569);
    EXPECT_DOUBLE_EQ(sivunMittakaava(569, 405, 800, 560), 1.0);
    EXPECT_DOUBLE_EQ(sivunMittakaava(569, 1000, 800, 500), 0.5);
    // An empty picture must not lead to a division by zero.
    EXPECT_DOUBLE_EQ(sivunMittakaava(0, 0, 800, 500), 1.0);
}
