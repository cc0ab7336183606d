/*
 * Checks which rows the double-booking search gives for small hand-made timetables, and how those
 * rows travel as text. Two lessons in one period give a row for each room, teacher and class they
 * share, and the two last fields of a row tell the lessons apart. Most tests compare whole rows,
 * so both the wording and the order are fixed here. The ConflictTable tests join rows into one
 * string and split it again, which works only while names hold no separators.
 */
#include "conflicts/konfliktianalyysi.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

namespace
{

// The labels of periods 1 and 2 in the fixture's week, as they stand in a row's first field.
const std::string ma1 = "Ma 08:00\u201408:00";
const std::string ma2 = "Ma 09:00\u201409:00";

std::vector<KonfliktiRivi> kaikki(const AppData& app)
{
    return etsiKaksoisvaraukset(app, true, true, true);
}

// What the last two fields hold depends on the kind. Room and class rows name the two teachers,
// even when they are the same. A teacher row with both lessons in one room lists their classes,
// each in its lesson's own order.
TEST(DoubleBookings, OnePairSharingEverythingGivesRoomTeacherClassInOrder)
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {1, 2});
    k.lisaa(1, 1, 1, {3, 1});
    const std::vector<KonfliktiRivi> odotettu = {
        {ma1, "Lab", "Classrooms", "Aalto", "Aalto"},
        {ma1, "Aalto", "Teachers", "7A, 7B", "8C, 7A"},
        {ma1, "7A", "Classes", "Aalto", "Aalto"},
    };
    EXPECT_EQ(kaikki(k.app), odotettu);
}

// When the rooms differ they tell a teacher's two lessons apart better than the classes, so they
// are named instead.
TEST(DoubleBookings, TeacherInTwoRoomsNamesTheRooms)
{
    KonfliktiKoulu k;
    k.lisaa(2, 2, 1, {1});
    k.lisaa(2, 2, 3, {2});
    const std::vector<KonfliktiRivi> odotettu = {{ma2, "Berg", "Teachers", "Lab", "Hall"}};
    EXPECT_EQ(kaikki(k.app), odotettu);
}

// One lesson without a class empties both parts of the teacher row, although the other lesson has
// 7B.
TEST(DoubleBookings, TeacherInOneRoomWithAClasslessLessonHasEmptyParts)
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 2, {});
    k.lisaa(1, 1, 2, {2});
    const std::vector<KonfliktiRivi> odotettu = {
        {ma1, "Gym", "Classrooms", "Aalto", "Aalto"},
        {ma1, "Aalto", "Teachers", "", ""},
    };
    EXPECT_EQ(kaikki(k.app), odotettu);
}

// Ids of 0 or less name nothing, and lessons without a time clash with nothing.
TEST(DoubleBookings, NoRowsForSharedNothingOrUnplacedLessons)
{
    struct Tapaus {
        const char* nimi;
        int32_t aika, ope, tila;
        std::initializer_list<int32_t> ryhmat;
    };
    const Tapaus tapaukset[] = {
        {"no room, no teacher, no class", 3, 0, 0, {0}},
        {"negative ids", 3, -1, -2, {-1}},
        {"everything shared but no time", 0, 1, 1, {1}},
    };
    for (const Tapaus& t : tapaukset) {
        KonfliktiKoulu k;
        k.lisaa(t.aika, t.ope, t.tila, t.ryhmat);
        k.lisaa(t.aika, t.ope, t.tila, t.ryhmat);
        EXPECT_TRUE(kaikki(k.app).empty()) << t.nimi;
    }
}

TEST(DoubleBookings, KindsAreSwitchedOneByOne)
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {1});
    k.lisaa(1, 1, 1, {1});
    // The three switches stand for classrooms, teachers and classes, in the order in which the
    // rows of a pair come.
    auto tyypit = [&](bool h, bool o, bool r) {
        std::string s;
        for (const KonfliktiRivi& rivi : etsiKaksoisvaraukset(k.app, h, o, r))
            s += rivi.tyyppi + ";";
        return s;
    };
    EXPECT_EQ(tyypit(false, true, true), "Teachers;Classes;");
    EXPECT_EQ(tyypit(true, false, false), "Classrooms;");
    EXPECT_EQ(tyypit(false, false, true), "Classes;");
    EXPECT_EQ(palautaKonfliktit(k.app, false, false, false), "");
}

TEST(DoubleBookings, ClassesSharedTwiceGiveTwoRowsInTheFirstLessonsOrder)
{
    // Class 2 is 7B and stands first in the first lesson, so its row comes first; the second
    // lesson's order has no effect.
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {2, 1});
    k.lisaa(1, 2, 2, {1, 2});
    const auto rivit = etsiKaksoisvaraukset(k.app, false, false, true);
    ASSERT_EQ(rivit.size(), 2u);
    EXPECT_EQ(rivit[0].nimi, "7B");
    EXPECT_EQ(rivit[1].nimi, "7A");
}

// The rows follow the order of a full walk over index pairs (i, then j),
// whatever the periods, although the walk only visits pairs of one period.
TEST(DoubleBookings, RowsComeInPairOrderAcrossPeriods)
{
    // Lessons 0, 2 and 4 are in period 2, lessons 1 and 3 in period 1. The pairs come as (0,2),
    // (0,4), (1,3), (2,4), so the 08:00 row lands between those of 09:00; listing period by period
    // would put it first or last.
    KonfliktiKoulu k;
    k.lisaa(2, 1, 1, {});
    k.lisaa(1, 2, 1, {});
    k.lisaa(2, 1, 2, {});
    k.lisaa(1, 2, 3, {});
    k.lisaa(2, 1, 3, {});
    std::string s;
    for (const KonfliktiRivi& r : etsiKaksoisvaraukset(k.app, false, true, false))
        s += r.aika.substr(0, 8) + " " + r.osa1 + "/" + r.osa2 + ";";
    EXPECT_EQ(s, "Ma 09:00 Lab/Gym;Ma 09:00 Lab/Hall;Ma 08:00 Lab/Hall;Ma 09:00 Gym/Hall;");
}

// Lessons with the same unknown period still clash; just the label is missing. The parts are empty
// as neither lesson has a room or a class.
TEST(DoubleBookings, PeriodThatDoesNotExistLeavesThePeriodFieldEmpty)
{
    KonfliktiKoulu k;
    k.lisaa(99, 3, 0, {});
    k.lisaa(99, 3, 0, {});
    const std::vector<KonfliktiRivi> odotettu = {{"", "Corte", "Teachers", "", ""}};
    EXPECT_EQ(kaikki(k.app), odotettu);
}

// Tabs part the fields and a CR parts the rows, with none after the last. Empty fields at the end
// of a row keep their tabs, so it splits back into the same five.
TEST(ConflictTable, JoinsRowsWithCrAndSplitsThemBack)
{
    const std::vector<KonfliktiRivi> rivit = {{"a", "b", "c", "d", "e"}, {"", "", "x", "", ""}};
    const std::string taulu = liitaKonfliktiRivit(rivit);
    EXPECT_EQ(taulu, "a\tb\tc\td\te\r\t\tx\t\t");
    EXPECT_EQ(jaaKonfliktiRivit(taulu), rivit);
    EXPECT_TRUE(jaaKonfliktiRivit("").empty());
    EXPECT_EQ(liitaKonfliktiRivit({}), "");
}

TEST(ConflictTable, ShortRowsLeaveCellsEmptyAndExtraFieldsAreDropped)
{
    const std::vector<KonfliktiRivi> odotettu = {{"a", "b", "", "", ""}, {"1", "2", "3", "4", "5"}};
    EXPECT_EQ(jaaKonfliktiRivit("a\tb\r1\t2\t3\t4\t5\t6"), odotettu);
}

TEST(ConflictTable, SeparatorsInsideNamesCannotBreakARow)
{
    KonfliktiKoulu k;
    // Left as they are, the tab and the CR would turn this one conflict into two rows with shifted
    // fields. Each has become a space by the time the table is split. The teachers differ, so the
    // room is the only clash.
    k.app.tilat[0].nimi = "La\tb\rx";
    k.lisaa(1, 1, 1, {});
    k.lisaa(1, 2, 1, {});
    const auto rivit = jaaKonfliktiRivit(palautaKonfliktit(k.app, true, true, true));
    ASSERT_EQ(rivit.size(), 1u);
    EXPECT_EQ(rivit[0].nimi, "La b x");
    EXPECT_EQ(rivit[0].tyyppi, "Classrooms");
}

} // namespace
