// Compressing a shown timetable towards the morning: lessons under an empty
// cell rise one period a run, blocks move whole and never across lunch, and
// a move that clashes is refused with its reason.
#include "conflicts/konfliktianalyysi.h"
#include "model/siirto.h"
#include "tools/aamuun.h"
#include "tyokaluapu.h"

#include <gtest/gtest.h>

namespace
{

std::vector<int32_t> ajat(const AppData& app)
{
    std::vector<int32_t> t;
    for (const osuma& o : app.osut)
        t.push_back(o.aikatauluID);
    return t;
}

} // namespace

// Rows 0 to 4 of a day: empty, A, B, empty, C. A and C rise; B stays,
// since the cell above it was full when the run began.
TEST(MorningCompression, OnlyTheHighestOfAStackRises)
{
    AppData app = tyokaluViikko(1, 6);
    lisaaLohko(app, 2, 1, {1}, 0, 1, 1);
    lisaaLohko(app, 3, 1, {2}, 0, 1, 2);
    lisaaLohko(app, 5, 1, {3}, 0, 1, 3);
    const AamuunTulos t = siirraAamuun(app, lajiOpettaja, 1, -1);
    EXPECT_EQ(t.siirretyt, 2);
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_TRUE(app.osut[0].manualSiirto);
    EXPECT_FALSE(app.osut[1].manualSiirto);
}

// A double period two rows down climbs whole, one row a run, and the
// conflict analysis never sees it split.
TEST(MorningCompression, ADoublePeriodClimbsWhole)
{
    AppData app = tyokaluViikko(1, 6);
    lisaaLohko(app, 3, 1, {1}, 0, 2);
    const std::vector<std::vector<int32_t>> odotetut{{2, 3}, {1, 2}, {1, 2}};
    for (const auto& odotettu : odotetut) {
        siirraAamuun(app, lajiRyhma, 1, 1); // Monday
        EXPECT_EQ(ajat(app), odotettu);
        EXPECT_TRUE(etsiTuntiKonfliktit(app).empty());
    }
}

// Lunch falls after the fourth period: a double period after lunch stays,
// a single lesson goes up to the fourth.
TEST(MorningCompression, NoBlockAcrossLunch)
{
    AppData app = tyokaluViikko(2, 6);
    lisaaLohko(app, 5, 1, {1}, 0, 2, 1);  // Monday 5-6
    lisaaLohko(app, 11, 1, {2}, 0, 1, 2); // Tuesday 5
    const AamuunTulos t = siirraAamuun(app, lajiOpettaja, 1, -1);
    EXPECT_EQ(t.siirretyt, 1);
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{5, 6, 10}));
}

// The lesson at period 3 (teacher 1, classes 1 and 2, classroom 7) under
// an empty cell of teacher 1's week; at period 2 another teacher's lesson.
TEST(MorningCompression, AClashKeepsTheLessonAndSaysWhy)
{
    const struct {
        int32_t ope;
        std::vector<int32_t> ryhmat;
        int32_t tila;
        bool tutkiOpe, tutkiRyhma, tutkiTila;
        unsigned esteet;
    } tapaukset[] = {
        {5, {3}, 0, true, true, true, 0},  {5, {2}, 0, true, true, true, esteRyhma},
        {5, {2}, 0, true, false, true, 0}, {5, {3}, 7, true, true, true, esteTila},
        {5, {3}, 7, true, true, false, 0}, {5, {2}, 7, true, true, true, esteTila | esteRyhma},
    };
    for (const auto& c : tapaukset) {
        AppData app = tyokaluViikko(1, 6);
        lisaaLohko(app, 3, 1, {1, 2}, 7, 1, 1);
        lisaaLohko(app, 2, c.ope, c.ryhmat, c.tila, 1, 2);
        app.tutkiOpeVaraukset = c.tutkiOpe;
        app.tutkiRyhmaVaraukset = c.tutkiRyhma;
        app.tutkiTilaVaraukset = c.tutkiTila;
        const AamuunTulos t = siirraAamuun(app, lajiOpettaja, 1, -1);
        EXPECT_EQ(t.esteet, c.esteet) << c.ope << " " << c.tila;
        EXPECT_EQ(app.osut[0].aikatauluID, c.esteet ? 3 : 2);
    }
    // The teacher's own lesson elsewhere: in a class's week the cell above is empty.
    AppData app = tyokaluViikko(1, 6);
    lisaaLohko(app, 3, 1, {1}, 0, 1, 1);
    lisaaLohko(app, 2, 1, {4}, 0, 1, 2);
    EXPECT_EQ(siirraAamuun(app, lajiRyhma, 1, -1).esteet, unsigned(esteOpettaja));
    EXPECT_EQ(app.osut[0].aikatauluID, 3);
}

TEST(MorningCompression, TheChosenDayOnly)
{
    const struct {
        int32_t paiva;
        std::vector<int32_t> ajat;
    } tapaukset[] = {{-1, {2, 8}}, {1, {2, 9}}, {2, {3, 8}},
                     {3, {3, 9}},  {0, {3, 9}}, {-2, {3, 9}}}; // by weekday; -1 every day
    for (const auto& c : tapaukset) {
        AppData app = tyokaluViikko(2, 6);
        lisaaLohko(app, 3, 1, {1}, 0, 1, 1);
        lisaaLohko(app, 9, 1, {1}, 0, 1, 2);
        siirraAamuun(app, lajiRyhma, 1, c.paiva);
        EXPECT_EQ(ajat(app), c.ajat) << c.paiva;
    }
}

// A block in two classrooms shows in one classroom's week with a gap: it
// still moves only once a run. A block already split is left alone.
TEST(MorningCompression, OneRowARunAndBrokenBlocksStay)
{
    AppData app = tyokaluViikko(1, 6);
    lisaaLohko(app, 3, 1, {1}, 7, 3);
    app.osut[1].paikanID = 8;
    EXPECT_EQ(siirraAamuun(app, lajiTila, 7, -1).siirretyt, 1);
    EXPECT_EQ(ajat(app), (std::vector<int32_t>{2, 3, 4}));

    AppData rikki = tyokaluViikko(1, 6);
    lisaaLohko(rikki, 3, 1, {1}, 0, 2);
    rikki.osut[1].aikatauluID = 5;
    EXPECT_EQ(siirraAamuun(rikki, lajiOpettaja, 1, -1).siirretyt, 0);
    EXPECT_EQ(ajat(rikki), (std::vector<int32_t>{3, 5}));
}

TEST(MorningCompression, NothingToSweep)
{
    AppData ilmanJaksoja;
    lisaaLohko(ilmanJaksoja, 3, 1, {1});
    AppData ilmanOsumia = tyokaluViikko(1, 6);
    AppData eiNayteta = tyokaluViikko(1, 6);
    lisaaLohko(eiNayteta, 3, 1, {1});
    for (AppData* app : {&ilmanJaksoja, &ilmanOsumia})
        EXPECT_EQ(siirraAamuun(*app, lajiOpettaja, 1, -1).siirretyt, 0);
    EXPECT_EQ(siirraAamuun(eiNayteta, -1, 1, -1).siirretyt, 0);
    EXPECT_EQ(siirraAamuun(eiNayteta, lajiOpettaja, 2, -1).siirretyt, 0);
    EXPECT_EQ(eiNayteta.osut[0].aikatauluID, 3);
}
