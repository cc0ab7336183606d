/*
 * Checks the rows about lessons of one course: single lessons on the same day, and blocks whose
 * periods are apart or in different rooms. Each test builds a small school, adds placements or
 * linked blocks, and compares the rows of etsiTuntiKonfliktit, mostly reduced to their types. A
 * pair is judged from its earlier placement, so the order in which a test adds lessons is part of
 * the case. The last tests cover the empty timetable and the count of placements without a time.
 */
#include "conflicts/konfliktianalyysi.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

namespace
{

// Types are joined in row order, each closed by a semicolon, so one string checks kind, number and
// order. An empty string means no rows.
std::string tyypit(const AppData& app)
{
    std::string s;
    for (const KonfliktiRivi& r : etsiTuntiKonfliktit(app))
        s += r.tyyppi + ";";
    return s;
}

TEST(PeriodConflicts, TwoSingleLessonsOfACourseOnOneDay)
{
    KonfliktiKoulu k;
    k.lisaa(2, 1, 1, {2, 3}, 3);
    // The second lesson has no class, teacher or room in common with the first, and still makes a
    // row. The period and the name 7B, its first class, come from the first lesson.
    k.lisaa(4, 2, 2, {}, 3);
    const std::vector<KonfliktiRivi> odotettu = {
        {"Ma 09:00\u201409:00", "7B", "Period in the same day", "Music", "Music"}};
    EXPECT_EQ(etsiTuntiKonfliktit(k.app), odotettu);
}

TEST(PeriodConflicts, SingleLessonCases)
{
    struct Tapaus {
        const char* nimi;
        int32_t aika1, aika2;
        std::initializer_list<int32_t> ryhmat1;
        double tuntia;
        int32_t aine2;
        const char* odotettu;
    };
    const Tapaus tapaukset[] = {
        {"same period", 3, 3, {1}, 1.0, 1, "Period in the same day;"},
        {"two days", 1, 5, {1}, 1.0, 1, ""},
        {"two courses", 1, 2, {1}, 1.0, 2, ""},
        {"first has no class", 1, 2, {}, 1.0, 1, ""},
        {"first unplaced", 0, 2, {1}, 1.0, 1, ""},
        {"second unplaced", 1, 0, {1}, 1.0, 1, ""},
        {"unknown period", 1, 99, {1}, 1.0, 1, ""},
        {"slightly below one", 1, 2, {1}, 0.5, 1, "Period in the same day;"},
    };
    for (const Tapaus& t : tapaukset) {
        KonfliktiKoulu k;
        // Only the first lesson's classes vary; the second always has 7B, so an empty list tests
        // the earlier side of the pair.
        k.lisaa(t.aika1, 1, 1, t.ryhmat1, 1, t.tuntia);
        k.lisaa(t.aika2, 1, 1, {2}, t.aine2, t.tuntia);
        EXPECT_EQ(tyypit(k.app), t.odotettu) << t.nimi;
    }
}

TEST(PeriodConflicts, DayWordsThatDifferOnlyInCaseAreOneDay)
{
    KonfliktiKoulu k;
    TiivisTeksti& toinen = k.app.tuntiajat[1].apunimi;
    ASSERT_EQ(toinen.substr(0, 2), "Ma");
    // Only period 2 gets the changed day word and its time stays, so the row appears only if "Ma"
    // and "mA" compare as equal.
    toinen = "mA" + toinen.substr(2);
    k.lisaa(1, 1, 1, {1});
    k.lisaa(2, 1, 1, {2});
    EXPECT_EQ(tyypit(k.app), "Period in the same day;");
}

TEST(PeriodConflicts, ThreeLessonsOnOneDayGiveThreeRowsInPairOrder)
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {1});
    k.lisaa(2, 1, 1, {2});
    k.lisaa(3, 1, 1, {3});
    std::string s;
    for (const KonfliktiRivi& r : etsiTuntiKonfliktit(k.app))
        s += r.nimi + ";";
    // The pairs are 0-1, 0-2 and 1-2, each named after its earlier lesson. 8C is last and so names
    // no row.
    EXPECT_EQ(s, "7A;7A;7B;");
}

TEST(PeriodConflicts, ClassIdZeroFirstNamesTheRowAfterTheTeacher)
{
    KonfliktiKoulu k;
    // The list is not empty, so the lesson counts as having a class, but its first id names none.
    // The row takes teacher 3 and does not go on to class 2.
    k.lisaa(1, 3, 1, {0, 2});
    k.lisaa(2, 3, 1, {2});
    const auto rivit = etsiTuntiKonfliktit(k.app);
    ASSERT_EQ(rivit.size(), 1u);
    EXPECT_EQ(rivit[0].nimi, "Corte");
}

TEST(PeriodConflicts, OneBlockOfTwoPeriods)
{
    struct Tapaus {
        const char* nimi;
        std::initializer_list<int32_t> ajat;
        int32_t tila2;
        const char* odotettu;
    };
    const Tapaus tapaukset[] = {
        {"consecutive, one room", {2, 3}, 1, ""},
        {"consecutive, reversed", {3, 2}, 1, ""},
        {"consecutive, two rooms", {2, 3}, 2, "Double period in different rooms;"},
        {"consecutive, second without room", {2, 3}, 0, "Double period in different rooms;"},
        {"two apart on one day", {1, 3}, 1, "Bad double period;"},
        {"same period", {1, 1}, 1, "Bad double period;"},
        {"consecutive ids over the day's end", {4, 5}, 1, "Bad double period;"},
        {"two days", {2, 6}, 1, "Bad double period;"},
        {"only the first placed", {2, 0}, 1, "Bad double period;"},
        {"only the second placed", {0, 3}, 1, ""},
    };
    for (const Tapaus& t : tapaukset) {
        KonfliktiKoulu k;
        k.lisaaLohko(t.ajat, 1);
        // lisaaLohko puts the whole block in one room, so the second room is set afterwards. The
        // block's hours are 2.0, which is what makes the block rules apply.
        k.app.osut[1].paikanID = t.tila2;
        EXPECT_EQ(tyypit(k.app), t.odotettu) << t.nimi;
    }
}

// Periods of two different blocks of a course are compared as single lessons.
TEST(PeriodConflicts, TwoBlocksOfACourse)
{
    KonfliktiKoulu eriPaivina;
    eriPaivina.lisaaLohko({1, 2}, 1);
    eriPaivina.lisaaLohko({6, 7}, 1);
    EXPECT_EQ(tyypit(eriPaivina.app), "");

    // Each period of one block meets each of the other: 0-2, 0-3, 1-2 and 1-3 give four rows. The
    // pairs inside the blocks are in order and give none.
    KonfliktiKoulu samanaPaivana;
    samanaPaivana.lisaaLohko({1, 2}, 1);
    samanaPaivana.lisaaLohko({3, 4}, 1);
    EXPECT_EQ(tyypit(samanaPaivana.app), "Period in the same day;Period in the same day;"
                                         "Period in the same day;Period in the same day;");
}

TEST(PeriodConflicts, BlockWithoutLinksIsComparedAsSingleLessons)
{
    KonfliktiKoulu k;
    // Hours of 2.0 alone do not make a block. Were these two taken as one, periods 1 and 3 would
    // give "Bad double period".
    k.lisaa(1, 1, 1, {1}, 1, 2.0);
    k.lisaa(3, 1, 1, {1}, 1, 2.0);
    EXPECT_EQ(tyypit(k.app), "Period in the same day;");
}

TEST(PeriodConflicts, EmptyTimetable)
{
    KonfliktiKoulu k;
    EXPECT_EQ(palautaTuntiKonfliktit(k.app), "");
    EXPECT_EQ(palautaKonfliktit(k.app, true, true, true), "");
    EXPECT_EQ(montaOsumaaIlmanAikaa(k.app), 0);
}

TEST(PeriodConflicts, CountsOnlyPlacementsWithPeriodZero)
{
    KonfliktiKoulu k;
    k.lisaa(0, 1, 1, {1});
    k.lisaa(99, 1, 1, {1}); // names no period, but has a time
    k.lisaa(0, 2, 2, {2});
    k.lisaa(3, 2, 2, {2});
    EXPECT_EQ(montaOsumaaIlmanAikaa(k.app), 2);
}

} // namespace
