// Gap passes, the gap count, the morning shift and the candidate times.
#include "apu.h"
#include "builder/laadinta.h"

#include <gtest/gtest.h>

namespace
{

AppData luokanPaiva(int tunteja = 9)
{
    AppData app = viikko(2, tunteja);
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    app.opet = {teeResurssi(lajiOpettaja, 1)};
    return app;
}

// Lessons of class 1: (course, first period, length); each course has a
// teacher of its own.
void tunnit(AppData& app, std::vector<std::tuple<int, int, int>> t)
{
    for (auto [aine, alku, pituus] : t) {
        for (int k = 0; k < pituus; ++k) {
            osuma o = osumaAt(app, alku + k, aine, {1}, 10 + aine, 0, pituus);
            if (k + 1 < pituus)
                app.osut.back().yhteistunnitSeuraava = o.osumaID + 1;
            if (k > 0)
                app.osut.back().yhteistunnitEdellinen = o.osumaID - 1;
        }
        app.opet.push_back(teeResurssi(lajiOpettaja, 10 + aine));
    }
}

std::vector<int32_t> ajat(const AppData& app)
{
    std::vector<int32_t> v;
    for (const osuma& o : app.osut)
        v.push_back(o.aikatauluID);
    return v;
}

} // namespace

TEST(GapPeriods, MovesFromTheTable)
{
    struct T {
        const char* nimi;
        std::vector<std::tuple<int, int, int>> tunnit;
        std::vector<int32_t> odotettu;
    } tapaukset[] = {
        {"viimeinen aukkoon", {{1, 1, 1}, {2, 3, 1}, {3, 4, 1}}, {1, 3, 2}},
        {"kaksi vapaata, viimeinen aukkoon", {{1, 1, 1}, {2, 4, 1}}, {1, 2}},
        {"kaksi vapaata, ensimmainen aukkoon", {{1, 1, 1}, {2, 4, 2}}, {2, 4, 5}},
        {"ajo ennen aukkoa myohemmaksi", {{1, 1, 2}, {3, 4, 2}}, {2, 3, 4, 5}},
        {"ajo aukon jalkeen aiemmaksi",
         {{1, 1, 2}, {2, 3, 2}, {3, 5, 2}, {4, 8, 2}},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"yksittainen ennen aukkoa", {{1, 1, 2}, {2, 3, 1}, {3, 5, 2}}, {1, 2, 4, 5, 6}},
    };
    for (const T& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = luokanPaiva();
        tunnit(app, t.tunnit);
        LaadinnanTila tila;
        Laadinta(app, tila).taytaHyppyTunnit();
        EXPECT_EQ(ajat(app), t.odotettu);
    }
    // The same in a day of 70 periods, the gap past the 64th: the pass
    // finds the day's lessons on both sides of it.
    AppData pitka = luokanPaiva(70);
    tunnit(pitka, {{1, 62, 1}, {2, 64, 1}, {3, 66, 1}});
    LaadinnanTila tila;
    Laadinta(pitka, tila).taytaHyppyTunnit();
    EXPECT_EQ(ajat(pitka), (std::vector<int32_t>{62, 64, 63}));
}

TEST(GapPeriods, AReservedGapPreventsTheMove)
{
    // The last lesson's teacher is busy at the gap: nothing moves, although
    // the first lesson could have.
    AppData app = luokanPaiva();
    tunnit(app, {{1, 1, 1}, {2, 3, 1}, {3, 4, 1}});
    app.opet.back().varatutAjat = {2};
    LaadinnanTila tila;
    Laadinta(app, tila).taytaHyppyTunnit();
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{1, 3, 4}));

    // A shared lesson moves only when each of its classes is free at the gap.
    AppData jaettu = luokanPaiva();
    tunnit(jaettu, {{1, 1, 1}, {2, 3, 1}, {3, 4, 1}});
    jaettu.osut[2].ryhmanID = {1, 2};
    jaettu.ryh[1].varatutAjat = {2};
    Laadinta(jaettu, tila).taytaHyppyTunnit();
    EXPECT_EQ(ajat(jaettu), (std::vector<int32_t>{1, 3, 4}));
}

TEST(GapPeriods, Counting)
{
    struct T {
        std::vector<int> ajat; // class 1's lessons, periods of two days
        int odotettu;
        int tunteja = 9; // periods a day
    } tapaukset[] = {
        {{1, 4}, 2},
        {{1, 2, 4}, 1},
        {{1, 3, 11, 15}, 1 + 3},
        {{9, 10}, 0}, // last of one day, first of the next
        {{2, 3, 5}, 1},
        {{}, 0},
        // Weeks longer than 64 and than 256 periods: a gap across 64 and
        // one on the second day.
        {{60, 66, 71, 140}, 5 + 68, 70},
        {{1, 64, 65, 151, 300}, 62 + 148, 150},
    };
    for (const T& t : tapaukset) {
        AppData app = luokanPaiva(t.tunteja);
        for (int a : t.ajat)
            osumaAt(app, a, 1, {1});
        LaadinnanTila tila;
        EXPECT_EQ(Laadinta(app, tila).montaHyppyTuntia(), t.odotettu) << t.ajat.size();
    }
}

TEST(MorningPass, ATrialMovePacksOrLeavesAsItWas)
{
    AppData app = luokanPaiva();
    for (int a : {1, 4, 6})
        osumaAt(app, a, 1, {1});
    LaadinnanTila tila;
    Laadinta l(app, tila);
    EXPECT_TRUE(l.koesiirto(1, 1, 1));
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(l.koesiirto(1, 1, 1));  // nothing left to move
    EXPECT_FALSE(l.koesiirto(2, 1, 0)); // a class without lessons

    // The second move meets another class's lesson with the same teacher.
    AppData tormays = luokanPaiva();
    for (int a : {4, 6, 8})
        osumaAt(tormays, a, 1, {1}, 5);
    osumaAt(tormays, 2, 2, {2}, 5);
    Laadinta l2(tormays, tila);
    EXPECT_FALSE(l2.koesiirto(1, 1, 0));
    EXPECT_EQ(ajat(tormays), (std::vector<int32_t>{4, 6, 8, 2}));
}

TEST(MorningPass, TheMorningPassClosesGaps)
{
    AppData app = luokanPaiva();
    for (int a : {1, 2, 4, 7})
        osumaAt(app, a, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila).hyppytunnitAamuaKohti();
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{1, 2, 3, 4}));

    // Days of 70 periods: the gaps past the 64th period and on the second
    // day are found as well.
    AppData pitka = luokanPaiva(70);
    for (int a : {1, 2, 66, 69, 71, 72, 140})
        osumaAt(pitka, a, 1, {1});
    Laadinta(pitka, tila).hyppytunnitAamuaKohti();
    EXPECT_EQ(ajat(pitka), (std::vector<int32_t>{1, 2, 3, 4, 71, 72, 73}));
}

TEST(MorningPass, ABlockMovesNeitherAcrossLunchNorToAnotherDay)
{
    // Lunch after the fourth period: packing 2, 3, 4 and the block at 6-7
    // from the first period would put the block across lunch at 4-5, so the
    // day stays as it is.
    AppData app = luokanPaiva();
    tunnit(app, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 6, 2}});
    LaadinnanTila tila;
    Laadinta l(app, tila);
    EXPECT_FALSE(l.koesiirto(1, 1, 0));
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{2, 3, 4, 6, 7}));

    // Eight days of two periods: the window of the seventh day ends with it,
    // so the eighth day's lesson is never pulled into it.
    AppData pitka = viikko(8, 2, "");
    pitka.ryh = {teeResurssi(lajiRyhma, 1)};
    osumaAt(pitka, 14, 1, {1});
    osumaAt(pitka, 15, 2, {1});
    LaadinnanTila t2;
    Laadinta l2(pitka, t2);
    EXPECT_TRUE(l2.koesiirto(1, 7, 0));
    EXPECT_EQ(ajat(pitka), (std::vector<int32_t>{13, 15}));
}

TEST(GapPeriods, ARunDoesNotMoveABlockAcrossLunch)
{
    // Blocks at 1-2 and 3-4, a gap at 5: the run before the gap would shift
    // later to 4-5, across lunch, so nothing moves.
    AppData app = luokanPaiva();
    tunnit(app, {{1, 1, 2}, {2, 3, 2}, {3, 6, 2}});
    LaadinnanTila tila;
    Laadinta(app, tila).taytaHyppyTunnit();
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{1, 2, 3, 4, 6, 7}));
}

TEST(CandidateTimes, Levels)
{
    AppData app = viikko(1, 3);
    osumaAt(app, 1, 1, {7}, 2, 3);
    EXPECT_EQ(annaAikaYksittaiselleOsumalle(app, 0), "2 | Ma 9:00\r3 | Ma 10:00");
    EXPECT_EQ(annaAikaYksittaiselleOsumalle(app, 5), "");

    // Room taken everywhere else: the free periods of teacher and class, one bullet.
    osumaAt(app, 2, 2, {8}, 4, 3);
    osumaAt(app, 3, 2, {8}, 4, 3);
    EXPECT_EQ(annaAikaYksittaiselleOsumalle(app, 0), "2 |  \u2022  Ma 9:00\r3 |  \u2022  Ma 10:00");

    // Classes busy everywhere: where they have lessons, two bullets.
    AppData tays = viikko(1, 2);
    osumaAt(tays, 1, 1, {7}, 2);
    osumaAt(tays, 2, 1, {7}, 2);
    EXPECT_EQ(annaAikaYksittaiselleOsumalle(tays, 0),
              "1 |  \u2022\u2022  Ma 8:00\r2 |  \u2022\u2022  Ma 9:00");
}
