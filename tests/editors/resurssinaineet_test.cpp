// The courses of a teacher, class or classroom with their periods a week.
#include "editors/resurssinaineet.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

namespace
{

std::vector<std::string> nimet(const ResurssinAineet& a)
{
    std::vector<std::string> n;
    for (const ResurssinAine& r : a.rivit)
        n.push_back(r.nimi + "=" + viikkotuntiTeksti(r.viikkotunnit));
    return n;
}

} // namespace

TEST(ResourceCourses, ListsTheCoursesThatUseTheResourceWithTheTruncatedTotal)
{
    AppData a;
    a.aineet = {teeKurssi("Maths", 1, {1, 1}, 0, 3, 2), teeKurssi("Art", 1, {2}, 4, 3, 2),
                teeKurssi("Music", 2, {}, 4, 5, 0), teeKurssi("Odd", 2, {1}, 0, 7, -3)};
    struct T {
        int32_t laji, id;
        std::vector<std::string> rivit;
        int32_t yhteensa;
    } tapaukset[] = {
        {lajiOpettaja, 1, {"Maths=1.5", "Art=1.5"}, 2}, // 1.5 + 1.5 counted as 1 + 1
        {lajiOpettaja, 2, {"Music=5", "Odd=7"}, 12},    // 0 or fewer weeks count as one
        {lajiRyhma, 1, {"Maths=1.5", "Maths=1.5", "Odd=7"}, 9},
        {lajiTila, 4, {"Art=1.5", "Music=5"}, 6},
        {lajiTila, 0, {}, 0},      // no classroom is no resource
        {lajiTuntiaika, 1, {}, 0}, // periods are used by no course
        {lajiOpettaja, 9, {}, 0},
    };
    for (const T& t : tapaukset) {
        const ResurssinAineet r = keraaResurssinAineet(a, t.laji, t.id);
        EXPECT_EQ(nimet(r), t.rivit) << t.laji << "/" << t.id;
        EXPECT_EQ(r.yhteensa, t.yhteensa) << t.laji << "/" << t.id;
    }
}

TEST(ResourceCourses, PeriodsAWeekAreWrittenShort)
{
    const std::pair<double, const char*> tapaukset[] = {
        {3, "3"}, {1.5, "1.5"}, {30.0 / 19.0, "1.58"}, {0, "0"}, {10, "10"}, {-0.001, "0"}};
    for (const auto& [arvo, teksti] : tapaukset)
        EXPECT_EQ(viikkotuntiTeksti(arvo), teksti) << arvo;
}
