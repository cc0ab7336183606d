/*
 * Checks the model's small shared helpers and the undo record against values worked out by hand.
 * The lookups, the weekly sums and the day comparison read one made-up school, whose records hold
 * the edge cases on purpose: an id used twice, a course of zero weeks, hours at the integer limit
 * and day words outside ASCII. The other tests make their own data, and only the undo test depends
 * on the order of its calls.
 */
#include "model/globaalit.h"
#include "model/undoluokka.h"
#include "model/viikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

namespace
{

AppData koulu()
{
    AppData app;
    app.opet = {teeResurssi(0, 3, "T1").apunimella("Teacher"),
                teeResurssi(0, 3, "T1b").apunimella("Dup")};
    app.ryh = {teeResurssi(1, 1, "7A").koolla(24)};
    // Periods 5 and 6 share a short name but differ in the full name, so the day comparison can
    // tell them apart only by the full name. Period 4 has no full name set.
    app.tuntiajat = {teeResurssi(2, 1, "Ma01").apunimella("Ma 8:00"),
                     teeResurssi(2, 2, "Ma02").apunimella("Ma 9:00"),
                     teeResurssi(2, 3, "Ti01").apunimella("Ti 8:00"),
                     teeResurssi(2, 4, "X"),
                     teeResurssi(2, 5, "\xC3\x84x").apunimella("\xC3\x84x 8:00"),
                     teeResurssi(2, 6, "\xC3\x84x").apunimella("\xC3\x84y 9:00"),
                     teeResurssi(2, 7, "ma03").apunimella("ma 10:00"),
                     teeResurssi(2, 8, "MA04").apunimella("MA 11:00"),
                     teeResurssi(2, 9, "\xC3\xA4x").apunimella("\xC3\xA4x 8:00")};
    auto kurssi = [](int32_t ope, std::vector<int32_t> ryhmat, int32_t tila, int32_t tunnit,
                     int32_t viikot) {
        opetusaine a;
        a.opettajanID = ope;
        a.ryhmanID = std::move(ryhmat);
        a.erityistilaID = tila;
        a.kokoTuntimaara = tunnit;
        a.kurssinViikkomaara = viikot;
        return a;
    };
    // The first four courses share teacher 3, class 1 and room 7, so all three sums come out the
    // same. The last one's hours are written as a subtraction because 2147483648 does not fit an
    // int before the minus is applied.
    app.aineet = {kurssi(3, {1}, 7, 5, 2), kurssi(3, {1, 1}, 7, 3, 4), kurssi(3, {1}, 7, 4, 1),
                  kurssi(3, {1}, 7, 9, 0), kurssi(9, {2}, 0, -2147483647 - 1, -1)};
    app.aineet[2].idnro = 2;
    app.aineet[2].nimi = "MA";
    return app;
}

TEST(Globals, LookupsById)
{
    const AppData app = koulu();
    EXPECT_EQ(palautaNimi(app.opet, 3), "T1"); // first of two wins
    EXPECT_EQ(palautaApuNimi(app.opet, 3), "Teacher");
    // An unknown id gives an empty name, and below an amount of 0, not an error.
    EXPECT_EQ(palautaNimi(app.opet, 4), "");
    EXPECT_EQ(palautaNimi(app.aineet, 2), "MA");
    EXPECT_EQ(palautaMaaraResurssi(app.ryh, 1), 24);
    EXPECT_EQ(palautaMaaraResurssi(app.ryh, 9), 0);
    EXPECT_EQ(palautaNimi(std::vector<resurssi>{}, 0), "");
}

TEST(Globals, WeeklyPeriods)
{
    const AppData app = koulu();
    // 5/2 -> 2, 3/4 -> 0, 4/1 -> 4, 0 weeks -> nothing.
    EXPECT_EQ(g_tunnintYhteensa(app, lajiOpettaja, 3), 6);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiRyhma, 1), 6);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiTila, 7), 6);
    // The kind decides which field of a course is matched: number 3 has periods as a teacher, but
    // none when asked as a period or a course.
    EXPECT_EQ(g_tunnintYhteensa(app, lajiTuntiaika, 3), 0);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiAine, 3), 0);
    // -2147483648 / -1 would be 2147483648, one more than an int32_t holds.
    EXPECT_EQ(g_tunnintYhteensa(app, lajiOpettaja, 9), 2147483647); // clamped, no overflow
}

TEST(Globals, SameDay)
{
    const AppData app = koulu();
    // Numbers 0 and 99 belong to no period, and such a number shares its day with no real one.
    const struct {
        int32_t a, b;
        bool sama;
    } tapaukset[] = {{1, 2, true},
                     {1, 3, false},
                     {1, 1, true},
                     {0, 1, false},
                     // A period without a day word stands on the day before it.
                     {4, 4, true},
                     {3, 4, true},
                     {5, 6, false},
                     {5, 5, true},
                     {1, 99, false},
                     // No weekday list names "\xC3\x84x", so the days follow the
                     // list, a new day where the word changes: "ma" after
                     // "\xC3\x84y" is a day of its own. Day words typed in
                     // another case name the same day; only ASCII letters fold,
                     // so "\xC3\x84x" and "\xC3\xA4x" stay apart.
                     {1, 7, false},
                     {7, 8, true},
                     {8, 3, false},
                     {5, 9, false}};
    for (const auto& t : tapaukset)
        EXPECT_EQ(g_onkoSamapaiva(app, t.a, t.b), t.sama) << t.a << " " << t.b;
    // The day word is cut at the blank, so a letter of two bytes stays whole.
    EXPECT_EQ(paivaEtuliite("\xC3\x84y 9:00"), "\xC3\x84y");
}

TEST(Globals, HexDigits)
{
    // The values fit first digit * 16 + last digit, where a character that is no digit, small "f"
    // included, counts as -1: "ff" is -16 - 1 = -17 and "0f" is 0 - 1 = -1. A lone "7" serves as
    // both digits, 7 * 16 + 7 = 119.
    const std::pair<const char*, int32_t> tapaukset[] = {
        {"FF", 255}, {"A0", 160}, {"ff", -17}, {"0f", -1}, {"7", 119}, {"F00", 240}, {"", -17},
    };
    for (const auto& [teksti, arvo] : tapaukset)
        EXPECT_EQ(hex2desi(teksti), arvo) << teksti;
}

TEST(Globals, PlacementByIdIsBoundsChecked)
{
    // No osumaID is set here, so the number can only be found as a position. The result points
    // into the vector itself and holds only until the vector reallocates.
    std::vector<osuma> osut(2);
    EXPECT_EQ(osumaIdlla(osut, 1), &osut[1]);
    EXPECT_EQ(osumaIdlla(osut, 2), nullptr);
    EXPECT_EQ(osumaIdlla(osut, -1), nullptr);
}

TEST(Globals, DefaultWindowPosition)
{
    const Suorakaide alue{0, 25, 1920, 1055};
    // Beside a wide bar the window goes below it, at the same left edge: 111 is past the bottom,
    // 50 + 36 = 86. Beside a tall one it goes to the right, at the same top: 49 is past 10 + 36 =
    // 46.
    const Suorakaide vaaka{100, 50, 386, 36}, pysty{10, 80, 36, 386}, nelio{10, 80, 50, 50};
    EXPECT_EQ(ikkunanvasen(&vaaka, alue), 100);
    EXPECT_EQ(ikkunayla(&vaaka, alue), 111);
    EXPECT_EQ(ikkunanvasen(&pysty, alue), 49);
    EXPECT_EQ(ikkunayla(&pysty, alue), 80);
    EXPECT_EQ(ikkunanvasen(&nelio, alue), 63); // square counts as vertical
    EXPECT_EQ(ikkunanvasen(nullptr, alue), 15);
    EXPECT_EQ(ikkunayla(nullptr, alue), 45);
}

TEST(UndoRecord, SettersFillOnlyTheirFields)
{
    // One record goes through all three setters, so each check also shows what the earlier calls
    // left behind.
    undoluokka u;
    EXPECT_EQ(u.palautustyyppi(), 0);
    EXPECT_EQ(u.kenttatieto(), nullptr);
    int kentta = 0, alue = 0;
    u.setkenttatieto(&kentta, "old", 4);
    EXPECT_EQ(u.osumannumero(), 0);
    u.setkenttatietoA(&alue, "older", 5, 2);
    // The two pointers are kept apart, so the second setter leaves the first one's in place, while
    // the text is overwritten.
    EXPECT_EQ(u.kenttatieto<int>(), &kentta);
    EXPECT_EQ(u.kenttatietoA<int>(), &alue);
    EXPECT_EQ(u.tekstitieto(), "older");
    EXPECT_EQ(u.rivitieto(), 5);
    EXPECT_EQ(u.osumannumero(), 2);
    EXPECT_EQ(u.palautustyyppi(), 1);
    u.setaikamuutos(7, 0);
    EXPECT_EQ(u.palautustyyppi(), 3);
    EXPECT_EQ(u.osumannumero(), 7);
    EXPECT_EQ(u.numerotieto(), 0);
    // The old text outlives the change of type, so a text being there does not tell what kind of
    // change the record holds; palautustyyppi does.
    EXPECT_EQ(u.tekstitieto(), "older");
}

} // namespace
