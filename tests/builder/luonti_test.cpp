// Placement creation, unplacing, day lists and the placement list's sums.
#include "apu.h"
#include "builder/aikajarjestys.h"
#include "builder/laadinta.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Here `tunnit` is the course's total and `kerrat` the number of blocks it is split into, so a
// block is `tunnit / kerrat` periods long: 4 and 2 give two double lessons. `kerrat / viikot` is
// the number of blocks a week. Class 1 and teacher 1 are filled in so that a test names only what
// it varies.
opetusaine kurssi(int id, int tunnit, int kerrat, int viikot = 1, std::vector<int32_t> ryhmat = {1})
{
    opetusaine a;
    a.idnro = id;
    a.nimi = "K" + std::to_string(id);
    a.kokoTuntimaara = tunnit;
    a.kerratKokoJaksoaKohti = kerrat;
    a.kurssinViikkomaara = viikot;
    a.ryhmanID = std::move(ryhmat);
    a.opettajanID = 1;
    return a;
}

// Keeps the reports in the order they arrive, so comparing the whole vector checks their order and
// number as well as their content.
struct Kirjuri : LaadinnanTarkkailija {
    std::vector<std::pair<std::string, AineenOhitus>> ohitetut;
    std::vector<LaadintaVaroitus> varoitukset;
    void aineOhitettu(const std::string& n, AineenOhitus s) override { ohitetut.push_back({n, s}); }
    void varoitus(LaadintaVaroitus l, int32_t) override { varoitukset.push_back(l); }
};

} // namespace

TEST(PlacementCreation, LongestBlocksFirstAndTheirLinks)
{
    // Both list orders must give the same layout, which shows that block length decides the order
    // and not the position in `aineet`.
    for (bool kaannetty : {false, true}) {
        AppData app = viikko(5, 8);
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        app.opet = {teeResurssi(lajiOpettaja, 1)};
        app.aineet = {kurssi(1, 3, 1), kurssi(2, 2, 2)};
        if (kaannetty)
            std::swap(app.aineet[0], app.aineet[1]);
        app.osut.resize(4); // discarded
        LaadinnanTila tila;
        Laadinta l(app, tila);
        // Limit below every score: nothing is drawn, the layout stays visible.
        tila.terveysraja = -1e9;
        l.osumanluontiLooppi();
        ASSERT_EQ(app.osut.size(), 5u);
        std::vector<std::pair<int, int>> linkit;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(app.osut[i].osumaID, int(i));
            linkit.push_back({app.osut[i].yhteistunnitEdellinen, app.osut[i].yhteistunnitSeuraava});
        }
        // Each pair is the previous and the next placement, by index, with 0 for none. The
        // three-period block runs 0, 1, 2. Placement 1 shows 0 as its previous because its
        // predecessor has index 0, so that field alone cannot tell a second period from a first.
        // Course 2's blocks are 2 / 2 = 1 period long and have no links.
        EXPECT_EQ(linkit,
                  (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {0, 0}, {0, 0}}));
        EXPECT_EQ(app.osut[0].aineenID, 1);
        EXPECT_EQ(app.osut[3].aineenID, 2);
    }
}

TEST(PlacementCreation, TruncatedAndDroppedCoursesAreReported)
{
    AppData app = viikko(5, 8);
    app.aineet = {kurssi(1, 1, 1, 1, {}), // no class
                  kurssi(2, 5, 2),        // 2.5 a block
                  kurssi(3, 1, 1, 0),     // no weeks
                  kurssi(4, 0, 1),        // no periods
                  kurssi(5, 1, 1, 2),     // half a block a week
                  kurssi(6, 3, 3, 2),     // 1.5 blocks a week: one placement
                  kurssi(7, 4, 2)};       // fine: two blocks of two
    Kirjuri k;
    LaadinnanTila tila;
    tila.terveysraja = -1e9;
    Laadinta l(app, tila, nullptr, &k);
    // The reports are compared after both calls, so a course reported by each of them would appear
    // twice and fail the test.
    l.ilmoitaAlussa();
    l.osumanluontiLooppi();
    // Course 7 gives four placements and course 6 one. The double blocks come first, at 0 to 3, so
    // course 6 is last although it precedes course 7 in the list.
    ASSERT_EQ(app.osut.size(), 5u);
    EXPECT_EQ(app.osut[4].aineenID, 6);
    EXPECT_EQ(app.osut[4].kertaaViikossa, 1.5);
    // Two blocks of two: 0-1 chained, 2-3 chained, nothing between 1 and 2.
    EXPECT_EQ(app.osut[1].yhteistunnitSeuraava, 0);
    EXPECT_EQ(app.osut[2].yhteistunnitSeuraava, 3);
    using O = AineenOhitus;
    // K6 is reported although it was placed: 3 blocks over 2 weeks is 1.5 a week, cut to one
    // placement. K7 is absent because it divides evenly.
    EXPECT_EQ(k.ohitetut, (std::vector<std::pair<std::string, O>>{{"K1", O::eiRyhmaa},
                                                                  {"K2", O::tuntimaaraEiTasan},
                                                                  {"K3", O::alleKerranViikossa},
                                                                  {"K4", O::tuntimaaraEiTasan},
                                                                  {"K5", O::alleKerranViikossa},
                                                                  {"K6", O::kerratKatkaistu}}));
}

TEST(PlacementCreation, TeacherFromThePossibleTeachers)
{
    struct T {
        int oma;
        const char* mahdolliset;
        // The course's own teacher wins over the list, as 4 does here. Otherwise the first id is
        // taken, but only when a comma closes it: ",7,12," gives 7 while ",7" gives 0, no teacher.
        int odotettu;
    } tapaukset[] = {{0, ",7,12,", 7}, {0, ",7", 0}, {0, "", 0}, {4, ",7,12,", 4}};
    for (const T& t : tapaukset) {
        AppData app = viikko(1, 8);
        opetusaine a = kurssi(1, 1, 1);
        a.opettajanID = t.oma;
        a.mahdollisetOpettajat = t.mahdolliset;
        app.aineet = {a};
        LaadinnanTila tila;
        tila.terveysraja = -1e9;
        Laadinta(app, tila).osumanluontiLooppi();
        ASSERT_EQ(app.osut.size(), 1u);
        EXPECT_EQ(app.osut[0].opettajanID, t.odotettu) << t.mahdolliset;
    }
}

TEST(PlacementCreation, WeakOnesAreRemovedAWholeBlockAtATime)
{
    AppData app = viikko(5, 8);
    osumaAt(app, 3, 1, {1});
    osumaAt(app, 4, 2, {1}, 0, 0, 2.0);
    osumaAt(app, 5, 2, {1}, 0, 0, 2.0);
    osumaAt(app, 6, 3, {1});
    // The links hold indices into `osut`, not periods: 1 and 2 point at each other, which makes
    // periods 4 and 5 one block.
    app.osut[1].yhteistunnitSeuraava = 2;
    app.osut[2].yhteistunnitEdellinen = 1;
    app.osut[0].terveys = 10; // at the limit: cleared
    app.osut[1].terveys = 15; // block with a weak second period: cleared whole
    app.osut[2].terveys = 4;
    app.osut[3].terveys = 11; // kept
    app.osut[0].manualSiirto = true;
    LaadinnanTila tila;
    Laadinta(app, tila).nollaaEpaTerveet(10);
    EXPECT_EQ(app.osut[0].aikatauluID, 0);
    // Clearing takes the period away but must leave the hand-moved mark as it was.
    EXPECT_TRUE(app.osut[0].manualSiirto);
    EXPECT_EQ(app.osut[1].aikatauluID, 0);
    EXPECT_EQ(app.osut[2].aikatauluID, 0);
    EXPECT_EQ(app.osut[1].terveys, 0);
    // The link outlives the clearing, so the two periods still belong together when they are
    // placed again.
    EXPECT_EQ(app.osut[2].yhteistunnitEdellinen, 1);
    EXPECT_EQ(app.osut[3].aikatauluID, 6);
    EXPECT_EQ(app.osut[3].terveys, 11);
}

TEST(DayLists, WeekdaysAndFirstPeriods)
{
    AppData app = viikko(5, 8);
    LaadinnanTila tila;
    Laadinta l(app, tila);
    // There are seven slots whatever the week's length, and unused ones hold 0. With eight periods
    // a day, day k counted from 0 starts at 8k + 1, so Friday starts at 33.
    EXPECT_EQ(l.ekatunnit(), (std::vector<int32_t>{1, 9, 17, 25, 33, 0, 0}));
    EXPECT_EQ(l.paivat(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // Monday, Tuesday, Monday's first period again: a time given twice is
    // no day of its own.
    AppData toistuva = viikko(2, 2);
    toistuva.tuntiajat.push_back(toistuva.tuntiajat[0]);
    // The copied period gets the next free id, keeping ids equal to position plus one.
    toistuva.tuntiajat.back().idnro = 5;
    Laadinta l2(toistuva, tila);
    EXPECT_EQ(l2.ekatunnit(), (std::vector<int32_t>{1, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l2.paivat(), (std::vector<int32_t>{1, 2}));

    // Tuesday's periods listed before Monday's: the build runs on the week
    // put in time order, whose days are Monday and Tuesday again.
    AppData kaanteinen = viikko(2, 2);
    // The rotation by two turns Monday 1, 2 and Tuesday 3, 4 into Tuesday's periods followed by
    // Monday's. The loop below renumbers them, so the ids alone no longer show the order in time.
    std::rotate(kaanteinen.tuntiajat.begin(), kaanteinen.tuntiajat.begin() + 2,
                kaanteinen.tuntiajat.end());
    for (size_t k = 0; k < kaanteinen.tuntiajat.size(); ++k)
        kaanteinen.tuntiajat[k].idnro = int32_t(k) + 1;
    const JaksojenKartta kartta = teeAikajarjestys(kaanteinen);
    // The map lists, for each place in time order, the id the period had before: Monday's first
    // period stood third, hence 3 comes first.
    EXPECT_EQ(kartta.vanhat, (std::vector<int32_t>{3, 4, 1, 2}));
    jarjestaJaksot(kaanteinen, kartta);
    Laadinta l3(kaanteinen, tila);
    EXPECT_EQ(l3.ekatunnit(), (std::vector<int32_t>{1, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l3.paivat(), (std::vector<int32_t>{1, 2}));
}

TEST(DayLists, MoreThanSevenDaysAreCutWithAWarning)
{
    AppData app = viikko(9, 2); // the prefixes wrap: Ma..Su, Ma, Ti
    app.g_paivalista_taysi += ",Extra";
    Kirjuri k;
    LaadinnanTila tila;
    Laadinta l(app, tila, nullptr, &k);
    EXPECT_EQ(l.paivat().size(), 7u);
    l.ilmoitaAlussa();
    // One warning covers the whole week, however many days are cut.
    EXPECT_EQ(k.varoitukset, (std::vector<LaadintaVaroitus>{LaadintaVaroitus::liikaaPaivia}));
}

TEST(Listing, SumAverageAndBelowTheLimit)
{
    // All hundred lessons share one period and the same classes. That does not disturb the sums,
    // which use the stored scores without rescoring.
    AppData app = viikko(1, 1);
    for (int i = 0; i < 100; ++i)
        osumaAt(app, 1, 1, {3, 5});
    app.osut[0].terveys = -1234;
    app.osut[1].terveys = 9;
    app.osut[2].terveys = 10;
    ListausSummat s = laskeListaus(app.osut, 10.0);
    EXPECT_EQ(s.summa, -1234 + 19);
    EXPECT_DOUBLE_EQ(s.keskiarvo, (-1234 + 19) / 100.0);
    // The comparison is strict here: a score equal to the limit is not below it, whereas
    // `nollaaEpaTerveet` clears a lesson exactly at its limit.
    EXPECT_EQ(s.alleRajan, 99); // 97 at 0, -1234 and 9; not 10
    // Lessons without a time count beneath the limit but not in the mean:
    // it is that of the timetable there is.
    app.osut[3].aikatauluID = app.osut[4].aikatauluID = 0;
    app.osut[3].terveys = 500;
    s = laskeListaus(app.osut, 10.0);
    EXPECT_EQ(s.summa, -1234 + 19);
    EXPECT_DOUBLE_EQ(s.keskiarvo, (-1234 + 19) / 98.0);
    // The count goes by score alone. The lesson at index 4 has no time but still counts with its
    // 0, while the one raised to 500 drops out, so 99 becomes 98. The 500 must not reach the sum
    // either, because that lesson has no time.
    EXPECT_EQ(s.alleRajan, 98);
    for (osuma& o : app.osut)
        o.aikatauluID = 0;
    // With no lesson timed there is nothing to divide by, and the mean is defined as 0.
    EXPECT_DOUBLE_EQ(laskeListaus(app.osut, 10.0).keskiarvo, 0.0);
    auto rivi = listausRivi(app.osut[0]);
    // A lesson's class ids share one column, joined by a bar.
    EXPECT_EQ(rivi[2], "3|5");
    EXPECT_EQ(rivi[6], "1");
    EXPECT_EQ(rivi[10], "-1234");
}
