/*
 * Checks what the timetable cells hold and the texts around them. kokoaJaksoittain walks the
 * placements and gathers those of one teacher, class, classroom or course into a table indexed by
 * period id, and osumaKartta reduces that table to one placement id per period, -1 where there is
 * none. LukkarienOsumat indexes the placements once for all timetables and must give the same
 * tables. The other tests cover cutting lines to a width, the count line, and the weekly periods,
 * names and sizes of resources.
 */
#include "display/solutekstit.h"
#include "model/globaalit.h"
#include "model/viikonsolut.h"
#include "naytto_fixture.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

namespace
{

// osut(3) course 1 in B12 for 7A and osut(9) course 2 in Sali for 7B and 7A,
// both taught by teacher 1 in period 12; the others are fillers elsewhere.
AppData kaksiTuntiaSamaanAikaan()
{
    AppData app = koulu();
    // The fillers belong to teacher 2 and class 3 in periods 30 to 34, so they stay out of the
    // timetables tested and of period 12.
    for (int i = 0; i < 10; ++i)
        lisaaOsuma(app, 30 + i % 5, 2, 2, {3}, 0);
    // Resetting also clears osumaID, which has to equal the index in osut, so it is set again
    // below.
    app.osut[3] = app.osut[9] = osuma{};
    app.osut[3].osumaID = 3;
    app.osut[3].aikatauluID = 12;
    app.osut[3].aineenID = 1;
    app.osut[3].opettajanID = 1;
    app.osut[3].paikanID = 1;
    app.osut[3].ryhmanID = {1};
    app.osut[9].osumaID = 9;
    app.osut[9].aikatauluID = 12;
    app.osut[9].aineenID = 2;
    app.osut[9].opettajanID = 1;
    app.osut[9].paikanID = 2;
    app.osut[9].ryhmanID = {2, 1};
    return app;
}

} // namespace

TEST(Cells, LessonsSharingAPeriodFillOneCell)
{
    AppData app = kaksiTuntiaSamaanAikaan();
    struct Tapaus {
        int32_t laji, id;
        std::vector<int32_t> ryhmat;
    };
    // Classes are added up in the order of osut and repeats are kept: {1} from placement 3 and {2,
    // 1} from placement 9 make {1, 2, 1}. Class 2 is in placement 9 alone and gets {2, 1}.
    const Tapaus tapaukset[] = {
        {lajiOpettaja, 1, {1, 2, 1}},
        {lajiRyhma, 1, {1, 2, 1}},
        {lajiRyhma, 2, {2, 1}},
    };
    for (const Tapaus& t : tapaukset) {
        std::vector<SolunTunti> taulu = kokoaJaksoittain(app, t.laji, t.id, 40);
        // One entry more than periods: ids start from 1 and index the table directly, leaving
        // entry 0 unused.
        ASSERT_EQ(taulu.size(), 41u);
        const SolunTunti& e = taulu[12];
        // Course, classroom and placement id hold one value each, and the later placement in osut
        // overwrites the earlier.
        EXPECT_EQ(e.aineenID, 2);
        EXPECT_EQ(e.paikanID, 2);
        EXPECT_EQ(e.osumaID, 9);
        EXPECT_EQ(e.ryhmanID, t.ryhmat);
        EXPECT_EQ(osumaKartta(taulu)[12], 9);
    }
}

TEST(Cells, CellMapLeavesOutUnplacedCourselessAndVanishedPeriods)
{
    AppData app = koulu();
    lisaaOsuma(app, 0, 1, 1, {1}, 1);  // no time yet
    lisaaOsuma(app, 5, 0, 1, {1}, 1);  // no course
    lisaaOsuma(app, 99, 1, 1, {1}, 1); // period removed since
    lisaaOsuma(app, -3, 1, 1, {1}, 1); // damaged period id
    lisaaOsuma(app, 40, 1, 1, {1}, 1); // the last period
    // Periods 99 and -3 lie outside the 41 entries and must be skipped, not used as an index.
    std::vector<SolunTunti> taulu = kokoaJaksoittain(app, lajiOpettaja, 1, 40);
    std::vector<int32_t> kartta = osumaKartta(taulu);
    EXPECT_EQ(kartta[0], -1);
    EXPECT_EQ(kartta[5], -1);
    // The lesson without a course still marks its cell as taken; it is the map that leaves it out.
    EXPECT_TRUE(taulu[5].onTunti);
    EXPECT_EQ(kartta[40], 4);
    // Of the 41 entries only period 40 has a placement, which leaves 40 times -1.
    EXPECT_EQ(std::count(kartta.begin(), kartta.end(), -1), 40);
}

TEST(Cells, KindsThatGatherNothing)
{
    AppData app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1}, 1);
    for (int32_t laji : {int32_t{lajiTuntiaika}, 7, -1}) {
        std::vector<SolunTunti> taulu = kokoaJaksoittain(app, laji, 1, 40);
        EXPECT_FALSE(taulu[1].onTunti);
    }
    EXPECT_TRUE(kokoaJaksoittain(app, lajiAine, 1, 40)[1].onTunti);
    EXPECT_FALSE(kokoaJaksoittain(app, lajiAine, 2, 40)[1].onTunti);
}

TEST(Cells, TooWideLineKeepsTheLongestBeginningThatFitsWithTheSign)
{
    struct Tapaus {
        std::string rivi;
        double maksimi;
        std::string odotettu;
    };
    // At 6 px a character, 96 px holds 16. The sign takes room as well, so 17 characters are cut
    // to 15 and the sign. Cutting goes by whole characters, not bytes, or a letter such as ä could
    // be split.
    const Tapaus tapaukset[] = {
        {"Matematiikka", 96, "Matematiikka"},          // 72 px fits
        {"1234567890123456", 96, "1234567890123456"},  // exactly 96
        {"12345678901234567", 96, "123456789012345…"}, // 102 px
        {"Pitkä kurssinimi jatkuu vielä", 90, "Pitkä kurssini…"},
        {"Terveystieto 7H2 yhteinen", 108, "Terveystieto 7H2…"}, // no blank before the sign
        {"äöå", 5, "ä…"},                                        // one character stays
        {"å", 5, "å"},                                           // nothing to leave out
        {"", 96, ""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(katkaiseRivi(t.rivi, t.maksimi, kuusiPikselia), t.odotettu) << t.rivi;
}

TEST(Cells, CountLine)
{
    // The number in brackets is what is missing from the second argument, 20 - 18 = 2. It is left
    // out when nothing is missing, also when there are more than needed.
    EXPECT_EQ(laskuririvi(18, 20), "18  conflicts (2)");
    EXPECT_EQ(laskuririvi(20, 20), "20");
    EXPECT_EQ(laskuririvi(21, 20), "21");
    EXPECT_EQ(laskuririvi(0, 0), "0");
}

TEST(Cells, WeeklyPeriodsAndNamesOfAResource)
{
    AppData app = koulu();
    // Class 1 is named twice, so Art's 4 periods count twice for it: 3 + 4 + 4 below.
    app.aineet.push_back(aine(3, "Art", 1, {1, 1}, 4, 1));
    app.aineet.push_back(aine(4, "Drama", 1, {}, 6, 0));
    app.aineet.back().kurssinViikkomaara = 0; // no placements, so it adds nothing
    app.aineet.push_back(aine(5, "Choir", 2, {}, 5, 0));
    // Choir's 5 periods over 2 add 2 in whole numbers, which with Music's 2 makes teacher 2's sum.
    app.aineet.back().kurssinViikkomaara = 2;
    EXPECT_EQ(g_tunnintYhteensa(app, lajiOpettaja, 1), 3 + 4);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiOpettaja, 2), 2 + 2);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiRyhma, 1), 3 + 4 + 4);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiTila, 1), 3 + 4);
    EXPECT_EQ(g_tunnintYhteensa(app, lajiAine, 1), 0);
    EXPECT_EQ(lukkarinNimi(app, lajiAine, 2), "Music");
    EXPECT_EQ(lukkarinNimi(app, lajiTila, 2), "Sali");
    // An unknown id gives an empty name, and below a size of 0, as does a teacher, who has no
    // size.
    EXPECT_EQ(lukkarinNimi(app, lajiOpettaja, 9), "");
    EXPECT_EQ(lukkarinKoko(app, lajiRyhma, 2), 22);
    EXPECT_EQ(lukkarinKoko(app, lajiTila, 2), 60);
    EXPECT_EQ(lukkarinKoko(app, lajiOpettaja, 1), 0);
    EXPECT_EQ(lukkarinKoko(app, lajiTila, 9), 0);
}

// The print's index of every timetable gives each the cells of a walk over
// osut: on a generated school with lessons spread over the week, lessons
// sharing a period, a class named twice, a period outside the week and
// kinds and ids that have no timetable.
TEST(Cells, EveryTimetableGatheredOnceGivesTheCellsOfAWalkOverOsut)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 3);
    for (int kierros = 0; kierros < 2; ++kierros)
        for (const opetusaine& a : app.aineet) {
            osuma p;
            // Taken before push_back, so the id equals the index the placement gets.
            p.osumaID = int32_t(app.osut.size());
            // Gives the seven periods 1, 6, 11 and so on to 31, so lessons pile up in the same
            // cells and the order of merging is tested too.
            p.aikatauluID = int32_t(app.osut.size() % 7) * 5 + 1; // many share a period
            p.aineenID = a.idnro;
            p.opettajanID = a.opettajanID;
            p.paikanID = a.erityistilaID;
            p.ryhmanID = a.ryhmanID;
            app.osut.push_back(p);
        }
    ASSERT_GT(app.osut.size(), 50u);
    app.osut[0].aikatauluID = 99; // outside the week
    app.osut[1].ryhmanID.push_back(app.osut[1].ryhmanID.at(0));
    // Built after the edits above, so that the index sees the odd period and the repeated class.
    const LukkarienOsumat osumat(app);
    auto sama = [](const std::vector<SolunTunti>& a, const std::vector<SolunTunti>& b) {
        // Sizes come first, since the loop reads b by the indexes of a.
        if (a.size() != b.size())
            return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].aikatauluID != b[k].aikatauluID || a[k].aineenID != b[k].aineenID ||
                a[k].opettajanID != b[k].opettajanID || a[k].paikanID != b[k].paikanID ||
                a[k].osumaID != b[k].osumaID || a[k].ryhmanID != b[k].ryhmanID ||
                a[k].onTunti != b[k].onTunti)
                return false;
        return true;
    };
    int tunnillisia = 0;
    for (int32_t laji : {-1, 0, 1, 2, 3, 4}) {
        // The range runs past both ends of the ids in use, so timetables that do not exist are
        // compared as well.
        for (int32_t id = -1; id <= 200; ++id) {
            SCOPED_TRACE(std::to_string(laji) + " " + std::to_string(id));
            const std::vector<SolunTunti> odotettu = kokoaJaksoittain(app, laji, id, 40);
            ASSERT_TRUE(sama(osumat.kokoa(laji, id, 40), odotettu));
            for (const SolunTunti& e : odotettu)
                tunnillisia += e.onTunti ? 1 : 0;
        }
    }
    // Guards against an empty success: two sets of tables without lessons would also be equal.
    EXPECT_GT(tunnillisia, 100);
}
