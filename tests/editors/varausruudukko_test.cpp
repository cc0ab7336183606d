// The unavailable-times grid: its days and rows from the periods, and the
// cell numbers read from and written back to a resource.
#include "editors/varausruudukko.h"
#include "tests/support/testiviikko.h"

#include <gtest/gtest.h>

namespace
{

AppData jaksot(std::vector<std::string> apunimet)
{
    AppData app;
    app.g_paivalista_taysi = testiviikko::paivatEnglanniksi;
    testiviikko::lisaaNimilla(app, apunimet);
    return app;
}

std::vector<std::string> viikko(const std::vector<std::string>& paivat, int tunteja)
{
    std::vector<std::string> t;
    for (const std::string& p : paivat)
        for (int h = 0; h < tunteja; ++h)
            t.push_back(p + " " + std::to_string(8 + h) + ":00—" + std::to_string(8 + h) + ":45");
    return t;
}

} // namespace

TEST(BookingGrid, DaysAndRowsComeFromThePeriods)
{
    struct T {
        const char* nimi;
        std::vector<std::string> apunimet;
        std::vector<std::string> paivat;
        int32_t rivit;
    } tapaukset[] = {
        {"five days of eight",
         viikko({"Mo", "Tu", "We", "Th", "Fr"}, 8),
         {"Mo", "Tu", "We", "Th", "Fr"},
         8},
        {"one day of six", viikko({"Mo"}, 6), {"Mo"}, 6},
        {"a day that comes back is one day", {"Mo 8", "Mo 9", "Tu 8", "Mo 10"}, {"Mo", "Tu"}, 3},
        {"case does not split a day", {"Mo 8", "mo 9", "TU 8", "tu 9"}, {"Mo", "TU"}, 2},
        // Letters outside ASCII fold too: "Lö" and "LÖ" are one day, as in
        // the week.
        {"case outside ASCII does not split a day", {"Lö 8", "LÖ 9", "Lö 10"}, {"Lö"}, 3},
        {"an unnamed period first", {"", "Mo 8", "Tu 8"}, {"Mo", "Tu"}, 2},
        // A day is headed by its day word, however long: Segunda and Sexta
        // share their first two letters.
        {"day words longer than two letters", {"Mon 8", "Mon 9", "Tue 8"}, {"Mon", "Tue"}, 2},
        {"Portuguese day words",
         viikko({"Seg", "Ter", "Qua", "Qui", "Sex"}, 1),
         {"Seg", "Ter", "Qua", "Qui", "Sex"},
         1},
        // A period named by its time alone heads no day.
        {"a day's earliest period without a day word",
         {"Mo 8:00", "Mo 9:00", "Tu 8:00", "7:05-7:50", "Tu 9:00"},
         {"Mo", "Tu"},
         3},
        {"no periods", {}, {}, 0},
        {"days past the seventh",
         viikko({"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8"}, 2),
         {"D1", "D2", "D3", "D4", "D5", "D6", "D7"},
         2},
    };
    for (const T& t : tapaukset) {
        const VarausRuudukko g = laskeVarausRuudukko(jaksot(t.apunimet));
        EXPECT_EQ(g.paivat, t.paivat) << t.nimi;
        EXPECT_EQ(g.rivit(), t.rivit) << t.nimi;
    }
    const VarausRuudukko g = laskeVarausRuudukko(jaksot(viikko({"Ma", "Ti"}, 2)));
    EXPECT_EQ(g.ajat, (std::vector<std::string>{"8:00—8:45", "9:00—9:45"}));
}

TEST(BookingGrid, CellsAreNumberedDayByDay)
{
    EXPECT_EQ(soluNumero(0, 3, 8), 17);
    EXPECT_EQ(soluNumero(7, 5, 8), 40);
    EXPECT_EQ(soluNumero(0, 7, 6), 37);

    const std::vector<bool> m = merkitytSolut({3, 9, 200, 0, -1, 9}, 8);
    ASSERT_EQ(m.size(), 56u);
    std::vector<int32_t> merkityt;
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i])
            merkityt.push_back(int32_t(i) + 1);
    EXPECT_EQ(merkityt, (std::vector<int32_t>{3, 9}));
}

TEST(BookingGrid, WritingBackKeepsTheIdsThatHaveNoCell)
{
    const int32_t rivit = 6;
    std::vector<bool> solut(42, false);
    for (int32_t n : {soluNumero(0, 1, rivit), soluNumero(5, 1, rivit), soluNumero(2, 2, rivit)})
        solut[size_t(n - 1)] = true;
    EXPECT_EQ(keraaVaratutAjat(solut, {}, rivit), (std::vector<int32_t>{1, 6, 9}));
    // 3 is a cell (now unmarked); 50, 0 and -2 have none and stay.
    EXPECT_EQ(keraaVaratutAjat(solut, {50, 3, 3, 0, -2, 50}, rivit),
              (std::vector<int32_t>{-2, 0, 1, 6, 9, 50}));
    EXPECT_EQ(keraaVaratutAjat(std::vector<bool>(42, false), {4, 43}, rivit),
              (std::vector<int32_t>{43}));
}

TEST(BookingGrid, ArrowKeysMoveTheCursorWithinTheDayCells)
{
    struct Tapaus {
        const char* nimi;
        RuudukonSolu mista;
        int32_t dRivi, dSarake, rivit, paivat;
        RuudukonSolu minne;
    };
    const Tapaus tapaukset[] = {
        {"down", {0, 1}, 1, 0, 8, 5, {1, 1}},
        {"right", {3, 2}, 0, 1, 8, 5, {3, 3}},
        {"up at the top", {0, 4}, -1, 0, 8, 5, {0, 4}},
        {"down at the foot", {7, 4}, 1, 0, 8, 5, {7, 4}},
        {"left stops before the times", {2, 1}, 0, -1, 8, 5, {2, 1}},
        {"right stops at the last day", {2, 5}, 0, 1, 8, 5, {2, 5}},
        {"from the time column", {2, 0}, 0, 0, 8, 5, {2, 1}},
        {"from a row gone with the week", {12, 6}, -1, 0, 8, 5, {6, 5}},
        {"far jumps", {0, 1}, INT32_MAX, INT32_MIN, 8, 5, {7, 1}},
        {"no rows", {3, 3}, 1, 1, 0, 5, {0, 1}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(siirraRuudukossa(t.mista, t.dRivi, t.dSarake, t.rivit, t.paivat), t.minne)
            << t.nimi;
}

// A week read by weekday and start: each cell is the period at its column's
// weekday and its row's start, a cell of no period is 0, and writing back
// keeps what no cell shows (here the second period of one weekday and start).
TEST(BookingGrid, CellsOfAWeekByWeekdayAndStart)
{
    AppData app;
    app.g_paivalista_taysi = testiviikko::paivatEnglanniksi;
    testiviikko::lisaaNimilla(app, {"Mo 09:00-09:45", "Tu 08:00-08:45", "Tu 09:00-09:45",
                                    "Th 08:00-08:45", "Th 09:00-09:45", "Th 08:00-08:45"});
    const VarausRuudukko g = laskeVarausRuudukko(app);
    EXPECT_EQ(g.paivat, (std::vector<std::string>{"Mo", "Tu", "We", "Th"}));
    EXPECT_EQ(g.ajat, (std::vector<std::string>{"08:00-08:45", "09:00-09:45"}));
    const std::vector<std::vector<int32_t>> rivit{{0, 2, 0, 4}, {1, 3, 0, 5}};
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 1; c <= 4; ++c)
            EXPECT_EQ(g.jakso(r, c), rivit[size_t(r)][size_t(c - 1)]) << r << "," << c;
    EXPECT_EQ(g.jakso(0, 5), 0);

    const std::vector<bool> m = g.merkitytSolut({1, 4, 6, 99});
    ASSERT_EQ(m.size(), size_t(g.soluja()));
    EXPECT_TRUE(m[size_t(0 * 2 + 1)]); // Monday 09:00
    EXPECT_TRUE(m[size_t(3 * 2 + 0)]); // Thursday 08:00
    EXPECT_EQ(std::count(m.begin(), m.end(), true), 2);
    std::vector<bool> solut = m;
    solut[size_t(1 * 2 + 1)] = true; // Tuesday 09:00 marked
    solut[size_t(3 * 2 + 0)] = false;
    solut[size_t(2 * 2 + 0)] = true; // Wednesday has no period: nothing
    EXPECT_EQ(g.keraaVaratutAjat(solut, {1, 4, 6, 99}), (std::vector<int32_t>{1, 3, 6, 99}));
}
