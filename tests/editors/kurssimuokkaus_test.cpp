// Adding, writing back and deleting courses, each reached by its id whatever
// position a caller last saw it at, and the placements a timetable keeps for
// courses that are gone.
#include "editors/kurssimuokkaus.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Checks the functions that find, add, store and delete courses on small in-memory data that each
// test builds for itself. koulu() gives three courses whose ids (1, 2, 7) never equal their
// positions (0, 1, 2), so a mix-up of the two shows at once. nimet() reduces the course list to
// its names, so one comparison covers both content and order. The tests pass an id with a position
// that is often out of date and expect the id to decide.
opetusaine kurssi(int32_t id, const std::string& nimi)
{
    opetusaine a;
    a.idnro = id;
    a.nimi = nimi;
    return a;
}

AppData koulu()
{
    AppData a;
    a.aineet = {kurssi(1, "Maths"), kurssi(2, "Art"), kurssi(7, "Music")};
    a.osut.resize(4);
    return a;
}

std::vector<std::string> nimet(const AppData& app)
{
    std::vector<std::string> n;
    for (const opetusaine& a : app.aineet)
        n.push_back(a.nimi);
    return n;
}

} // namespace

TEST(CourseEditing, FindsTheCourseByIdUsingThePositionOnlyWhileItStillHoldsIt)
{
    // Id 4 stands at 0 and 2, so the result tells which rule was used: position 2 is confirmed and
    // returned, while position 9 is past the end and the first match, 0, is returned.
    const std::vector<opetusaine> l = {kurssi(4, "a"), kurssi(7, "b"), kurssi(4, "c")};
    struct T {
        int32_t id, vihje, odotettu;
    } tapaukset[] = {
        {7, 1, 1}, {7, 0, 1}, {7, -1, 1}, {4, 2, 2}, {4, 9, 0}, {9, 0, -1}, {0, 0, -1}, {-4, 0, -1},
    };
    for (const T& t : tapaukset)
        EXPECT_EQ(etsiAine(l, t.id, t.vihje), t.odotettu) << t.id << " at " << t.vihje;
}

TEST(CourseEditing, ANewCourseTakesTheLargestIdPlusOne)
{
    AppData tyhja;
    opetusaine uusi = kurssi(55, "New");
    uusi.resurssiID = 0;
    EXPECT_EQ(lisaaAine(tyhja, uusi), 1);
    EXPECT_EQ(tyhja.aineet[0].idnro, 1);
    EXPECT_EQ(tyhja.aineet[0].resurssiID, lajiAine);

    AppData app = koulu();
    // One past the largest id, 7 + 1 = 8; the gap from 3 to 6 is not filled.
    EXPECT_EQ(lisaaAine(app, uusi), 8);
    EXPECT_EQ(nimet(app), (std::vector<std::string>{"Maths", "Art", "Music", "New"}));
    EXPECT_TRUE(poistaAine(app, 8, 3));
    EXPECT_EQ(lisaaAine(app, uusi), 8); // the deleted id comes back

    // No id is left above the largest int32_t, so the add must return 0 and leave the list as it
    // was.
    app.aineet.back().idnro = std::numeric_limits<int32_t>::max();
    const size_t ennen = app.aineet.size();
    EXPECT_EQ(lisaaAine(app, uusi), 0);
    EXPECT_EQ(app.aineet.size(), ennen);
}

TEST(CourseEditing, AStoreReachesItsOwnCourseOrNone)
{
    AppData app = koulu();
    app.aineet.erase(app.aineet.begin()); // another window deleted Maths
    // The record carries id 0, which must not replace the stored id 7.
    opetusaine muutettu = kurssi(0, "Musik");
    EXPECT_TRUE(paivitaAine(app, 7, 2, muutettu)); // listed at 2, now at 1
    EXPECT_EQ(nimet(app), (std::vector<std::string>{"Art", "Musik"}));
    EXPECT_EQ(app.aineet[1].idnro, 7);

    const AppData ennen = app;
    // Position 0 now holds Art, so storing by position alone would overwrite the wrong course.
    EXPECT_FALSE(paivitaAine(app, 1, 0, muutettu));
    EXPECT_EQ(app.aineet, ennen.aineet);
}

TEST(CourseEditing, DeletingTakesOnlyTheCoursesLessonsAndAGoneCourseChangesNothing)
{
    AppData app = koulu();
    const int32_t aineet[] = {2, 7, 2, 1};
    for (size_t i = 0; i < 4; ++i) {
        app.osut[i].osumaID = int32_t(i);
        app.osut[i].aineenID = aineet[i];
        app.osut[i].aikatauluID = int32_t(i) + 1;
    }
    EXPECT_FALSE(poistaAine(app, 3, 1));
    EXPECT_EQ(app.osut.size(), 4u);
    ViiteKorjaus k;
    // Position 0 holds Maths; only the id leads to Art, whose lessons are placements 0 and 2.
    EXPECT_TRUE(poistaAine(app, 2, 0, &k));
    EXPECT_EQ(k.aineettomat, 2);
    EXPECT_EQ(nimet(app), (std::vector<std::string>{"Maths", "Music"}));
    ASSERT_EQ(app.osut.size(), 2u);
    EXPECT_EQ(app.osut[0].aineenID, 7);
    EXPECT_EQ(app.osut[0].aikatauluID, 2);
    // The survivors were placements 1 and 3. They keep their times 2 and 4, but osumaID is
    // renumbered to the new position, so 3 becomes 1.
    EXPECT_EQ(app.osut[1].osumaID, 1);
    EXPECT_EQ(app.osut[1].aikatauluID, 4);
}

TEST(CourseEditing, FindsPlacementsOfCoursesThatAreGone)
{
    const AppData app = koulu();
    std::vector<osuma> osut(5);
    const int32_t aineet[] = {5, 2, 5, 9, 7};
    for (size_t i = 0; i < osut.size(); ++i)
        osut[i].aineenID = aineet[i];
    const AineettomatOsumat a = etsiAineettomatOsumat(app.aineet, osut);
    // Placements are reported by position, one entry for each, while a missing course id is listed
    // once: 5 is used twice but appears once.
    EXPECT_EQ(a.osumat, (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(a.aineet, (std::vector<int32_t>{5, 9}));
    EXPECT_FALSE(a.tyhja());
    EXPECT_TRUE(etsiAineettomatOsumat(app.aineet, {}).tyhja());
}
