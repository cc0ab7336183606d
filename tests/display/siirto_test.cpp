/*
 * Checks moving a lesson to another period. siirronEsteet gathers the clashes at the target as
 * bits for classroom, teacher and class, siirraOsuma moves the lesson when there are none and
 * hands the bits back, and esteidenSyy turns them into the text shown. The three options of
 * AppData decide which clashes are looked for.
 */
#include "model/appdata.h"
#include "model/siirto.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

namespace
{

struct Optiot {
    bool tila, ope, ryhma;
};

struct Tapaus {
    const char* nimi;
    Optiot optiot;
    // The lesson moved (index 0) and one other lesson at the target (1).
    int32_t ope0, tila0;
    std::vector<int32_t> ryhmat0;
    int32_t ope1, tila1;
    std::vector<int32_t> ryhmat1;
    unsigned esteet;
};

// The lesson to move stands in period 1 at index 0, the other in period 5 at index 1, so a move of
// 0 to 5 meets exactly one lesson.
AppData kaksiTuntia(const Tapaus& t)
{
    AppData app = koulu();
    app.tutkiTilaVaraukset = t.optiot.tila;
    app.tutkiOpeVaraukset = t.optiot.ope;
    app.tutkiRyhmaVaraukset = t.optiot.ryhma;
    lisaaOsuma(app, 1, 1, t.ope0, t.ryhmat0, t.tila0);
    lisaaOsuma(app, 5, 2, t.ope1, t.ryhmat1, t.tila1);
    return app;
}

} // namespace

TEST(Move, ClashesFollowTheOptionsAndIgnoreIdsOfZero)
{
    const Optiot kaikki{true, true, true}, ei{false, false, false};
    // An id of 0 means no resource, so two lessons that both have 0 do not clash. One shared class
    // is enough: {1, 2} and {3, 2} meet in class 2.
    const Tapaus tapaukset[] = {
        {"free", kaikki, 1, 1, {1}, 2, 2, {2}, 0},
        {"room", kaikki, 1, 1, {1}, 2, 1, {2}, esteTila},
        {"room off", {false, true, true}, 1, 1, {1}, 2, 1, {2}, 0},
        {"teacher", kaikki, 1, 1, {1}, 1, 2, {2}, esteOpettaja},
        {"teacher off", {true, false, true}, 1, 1, {1}, 1, 2, {2}, 0},
        {"class", kaikki, 1, 1, {1, 2}, 2, 2, {3, 2}, esteRyhma},
        {"class off", {true, true, false}, 1, 1, {1, 2}, 2, 2, {3, 2}, 0},
        {"all three", kaikki, 1, 1, {1}, 1, 1, {1}, esteTila | esteOpettaja | esteRyhma},
        {"all off", ei, 1, 1, {1}, 1, 1, {1}, 0},
        {"no classroom on either", kaikki, 1, 0, {1}, 2, 0, {2}, 0},
        {"no teacher on either", kaikki, 0, 1, {1}, 0, 2, {2}, 0},
        {"class id 0 on both", kaikki, 1, 1, {0}, 2, 2, {0}, 0},
        {"no classes on one side", kaikki, 1, 1, {}, 2, 2, {1}, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kaksiTuntia(t);
        EXPECT_EQ(siirronEsteet(app, 0, 5), t.esteet);

        // Starts at a value no case expects, so a successful move must write 0 over it.
        unsigned esteet = 99;
        const bool siirtyi = siirraOsuma(app, 0, 5, esteet);
        EXPECT_EQ(siirtyi, t.esteet == 0);
        EXPECT_EQ(esteet, t.esteet);
        // A refused move leaves both the period and the hand-moved mark as they were.
        EXPECT_EQ(app.osut[0].aikatauluID, siirtyi ? 5 : 1);
        EXPECT_EQ(app.osut[0].manualSiirto, siirtyi);
    }
}

TEST(Move, ReasonComesFromTheFirstClashingLessonRoomFirst)
{
    AppData app = koulu();
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    lisaaOsuma(app, 5, 2, 2, {1}, 2); // class only
    lisaaOsuma(app, 5, 2, 2, {3}, 1); // room only
    // The search stops at the first lesson that clashes: index 1 shares the class, so the
    // classroom shared with index 2 is not reported.
    EXPECT_EQ(esteidenSyy(siirronEsteet(app, 0, 5)), "Class is occupied. ");
    // On its own period a lesson clashes with itself on every count.
    EXPECT_EQ(esteidenSyy(siirronEsteet(app, 0, 1)),
              "Room is occupied. Teacher is occupied. Class is occupied. ");
}

TEST(Move, ReservedTimesAndTheRestOfTheBlockPlayNoPart)
{
    AppData app = koulu();
    app.tutkiTilaVaraukset = app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = true;
    // Both the teacher and the class have the target period reserved, and the move must still
    // succeed.
    app.opet[0].varatutAjat = {5};
    app.ryh[0].varatutAjat = {5};
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    lisaaOsuma(app, 2, 1, 1, {1}, 1);
    // Links the two lessons as one block; moving the first must leave the second in period 2.
    app.osut[0].yhteistunnitSeuraava = 1;
    app.osut[1].yhteistunnitEdellinen = 0;
    unsigned esteet = 0;
    ASSERT_TRUE(siirraOsuma(app, 0, 5, esteet));
    EXPECT_EQ(app.osut[1].aikatauluID, 2);
}

TEST(Move, IndexOutsideThePlacementsChangesNothing)
{
    AppData app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    // With one placement, index 1 is the first one outside. The refusal comes with no clash bits,
    // so a caller must look at the return value and not take 0 as success.
    for (int32_t i : {-1, 1, 1000}) {
        unsigned esteet = 0;
        EXPECT_FALSE(siirraOsuma(app, i, 2, esteet));
        EXPECT_EQ(esteet, 0u);
    }
    EXPECT_EQ(app.osut[0].aikatauluID, 1);
    EXPECT_FALSE(app.tietojamuutettuLJ);
}
