// The week kept in weekday and start order: what every way of adding or
// renaming periods passes its list through.
#include "model/viikonjarjestys.h"

#include "model/appdata.h"
#include "tests/support/testikieli.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"
#include "tests/support/tuntienajat.h"
#include "texts/tekstihaku.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The day words passed to both jarjestaViikko calls in the first test; the Mo, Tu, Th, Fr and Sa
// of its cases are read against them.
const std::vector<std::string> listat{testiviikko::paivatEnglanniksi};

// Ids run from 1 in the order listed, so they start over in each list this builds. The whole text
// goes to apunimi, which is what the tests compare after sorting.
std::vector<resurssi> jaksot(const std::vector<std::string>& apunimet)
{
    std::vector<resurssi> j;
    int32_t id = 1;
    for (const std::string& a : apunimet)
        j.push_back(teeResurssi(lajiTuntiaika, id++, a.substr(0, 2)).apunimella(a));
    return j;
}

std::vector<std::string> apunimet(const std::vector<resurssi>& j)
{
    std::vector<std::string> n;
    for (const resurssi& r : j)
        n.push_back(r.apunimi);
    return n;
}

} // namespace

TEST(WeekOrder, SortsByWeekdayAndStartAndLeavesOutWhatCameBefore)
{
    struct Tapaus {
        const char* nimi;
        std::vector<std::string> sisaan;
        std::vector<std::string> ulos;
        // Number of periods left out because an earlier one already had the same weekday and
        // start.
        int32_t pois;
    };
    // Starts are compared as times, not as text: 9:00 comes before 10:00, and 8:00-8:45 is the
    // same start as 08:00—08:45 even when the end differs. A bare "8:00" listed after "Mo 08:00"
    // is read as Monday's and drops out as a repeat, which is the one counted there. On the
    // 12-hour clock 1:15 after 12:15 is read as 13:15, and the Tuesday listed before "Mo 2:15"
    // does not break Monday's run.
    const Tapaus tapaukset[] = {
        {"in order stays as it is",
         {"Mo 08:00—08:45", "Mo 09:00—09:45", "Tu 08:00—08:45"},
         {"Mo 08:00—08:45", "Mo 09:00—09:45", "Tu 08:00—08:45"},
         0},
        {"a Monday period after Friday goes to Monday's place",
         {"Mo 08:00—08:45", "Fr 08:00—08:45", "Mo 15:40—16:25", "Mo 09:00—09:45"},
         {"Mo 08:00—08:45", "Mo 09:00—09:45", "Mo 15:40—16:25", "Fr 08:00—08:45"},
         0},
        {"starts compare as clocks, whatever way they were written",
         {"Tu 10:00", "Tu 9:00", "Mo 13.05-13.50"},
         {"Mo 13.05-13.50", "Tu 9:00", "Tu 10:00"},
         0},
        {"a weekday and start that came before is left out, the first kept",
         {"Mo 08:00—08:45", "Tu 08:00—08:45", "Mo 08:00—08:50", "Tu 8:00-8:45"},
         {"Mo 08:00—08:45", "Tu 08:00—08:45"},
         2},
        {"a week without Wednesday keeps its days",
         {"Th 08:00", "Mo 08:00", "Fr 08:00", "Tu 08:00"},
         {"Mo 08:00", "Tu 08:00", "Th 08:00", "Fr 08:00"},
         0},
        // Read on the day listed before it (the first on the first day
        // word's), it takes that day's word, so the sort keeps its day.
        {"no day word: given its day's word",
         {"first", "Tu 08:00", "first", "Mo 08:00", "8:00"},
         {"Mo 08:00", "Tu first", "Tu 08:00", "Tu first"},
         1},
        {"a morning club without a day word, earliest in its day",
         {"Th 08:00-08:45", "Fr 08:00-08:45", "07:05-07:50", "Sa 08:00-08:45"},
         {"Th 08:00-08:45", "Fr 07:05-07:50", "Fr 08:00-08:45", "Sa 08:00-08:45"},
         0},
        {"the 12-hour clock: a day's earlier start after a later one is after noon",
         {"Mo 11:00—11:45", "Mo 12:15—1:00", "Mo 1:15—2:00", "Tu 8:00—8:45", "Mo 2:15—3:00"},
         {"Mo 11:00—11:45", "Mo 12:15—1:00", "Mo 1:15—2:00", "Mo 2:15—3:00", "Tu 8:00—8:45"},
         0},
        {"a start that cannot be read stays after the start listed before it, never left out",
         {"Mo first", "Mo 09:00", "Mo second", "Mo 08:00", "Mo first"},
         {"Mo first", "Mo 08:00", "Mo first", "Mo 09:00", "Mo second"},
         0},
    };
    for (const Tapaus& t : tapaukset) {
        const JarjestettyViikko v = jarjestaViikko(jaksot(t.sisaan), listat);
        // Only the texts are compared, so a missing day word has to be written into apunimi
        // itself: "first" comes back as "Tu first".
        EXPECT_EQ(apunimet(v.jaksot), t.ulos) << t.nimi;
        EXPECT_EQ(v.pois, t.pois) << t.nimi;
        // Sorted again, the week stays as it is.
        EXPECT_EQ(apunimet(jarjestaViikko(v.jaksot, listat).jaksot), t.ulos) << t.nimi;
    }
}

// Lessons and unavailable times refer to periods by id, so inserting a period in the middle of the
// week must rewrite those ids. Here the new Monday period takes id 3 and Tuesday moves from 3 to
// 4.
TEST(WeekOrder, LessonsAndUnavailableTimesFollowTheirWeekdayAndStart)
{
    AppData app;
    app.tuntiajat = jaksot({"Mo 08:00—08:45", "Mo 09:00—09:45", "Tu 08:00—08:45"});
    app.opet.push_back(teeResurssi(lajiOpettaja, 1, "Ope"));
    // Period 3 is Tuesday 08:00, the one that will move; the lesson below sits on period 2, which
    // keeps its place.
    app.opet[0].varatutAjat = {3};
    osuma o;
    o.aikatauluID = 2;
    app.osut = {o};
    const AppData vanha = app;

    // A period added at the end, and the project's own Tuesday again.
    std::vector<resurssi> ehdokkaat = app.tuntiajat;
    // These two carry ids 1 and 2 again, the same as periods already in the list, so the change
    // cannot rely on the candidates' ids being unique.
    for (const resurssi& r : jaksot({"Mo 15:40—16:25", "Tu 08:00—08:45"}))
        ehdokkaat.push_back(r);
    // The trial has to run before the real change, because it is checked against a project that is
    // still untouched.
    const ViikonVaihto koe = koeViikonVaihto(app, ehdokkaat);
    EXPECT_EQ(app.tuntiajat, vanha.tuntiajat); // the trial leaves the project
    const ViikonVaihto v = vaihdaViikko(app, ehdokkaat);
    EXPECT_EQ(koe.pois, 1);
    EXPECT_EQ(v.pois, 1);
    // Leaving out the repeated Tuesday loses nothing, since the first Tuesday is still there to
    // hold the unavailable time; so there is no question to ask.
    EXPECT_FALSE(v.menettaa());
    EXPECT_EQ(viikonVaihdonKysymys(v), "");
    EXPECT_EQ(apunimet(app.tuntiajat),
              (std::vector<std::string>{"Mo 08:00—08:45", "Mo 09:00—09:45", "Mo 15:40—16:25",
                                        "Tu 08:00—08:45"}));
    // The new week is numbered from 1 without gaps, in sorted order.
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        EXPECT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::osujenAjat(vanha));
    // The times read the same as before although the stored id went from 3 to 4, as the next check
    // shows.
    EXPECT_EQ(tuntienajat::varatutAjat(app), tuntienajat::varatutAjat(vanha));
    EXPECT_EQ(app.opet[0].varatutAjat, std::vector<int32_t>{4});
}

TEST(WeekOrder, TheQuestionCountsWhatIsLostInOneOrMany)
{
    // The question is compared word for word, so the language is set before it is built and set
    // again at the end for the tests that follow.
    tekstihaku::kaytaKielta("C");
    struct Tapaus {
        int32_t tunnit, varatut;
        std::string kysymys;
    };
    // Each half of the sentence appears only when its count is above zero and picks singular or
    // plural by itself: 2 and 1 give "2 lessons lose their time" beside "1 unavailable time is
    // dropped".
    const Tapaus tapaukset[] = {
        {0, 0, ""},
        {272, 7,
         "272 lessons lose their time and 7 unavailable times are dropped. Make the new "
         "week?"},
        {1, 0, "1 lesson loses its time. Make the new week?"},
        {0, 1, "1 unavailable time is dropped. Make the new week?"},
        {2, 1, "2 lessons lose their time and 1 unavailable time is dropped. Make the new week?"},
    };
    for (const Tapaus& t : tapaukset) {
        ViikonVaihto v;
        v.vaihto.korjaus.osumat = t.tunnit;
        v.vaihto.korjaus.varatutAjat = t.varatut;
        EXPECT_EQ(viikonVaihdonKysymys(v), t.kysymys);
        // Something is lost exactly when there is a question to ask.
        EXPECT_EQ(v.menettaa(), !t.kysymys.empty());
    }
    testikieli::englanniksi();
}
