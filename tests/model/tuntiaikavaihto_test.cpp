// A new week in place of the old: periods numbered by position, lessons and
// unavailable times following their periods by weekday and start.
#include "model/tuntiaikavaihto.h"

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

const std::vector<std::string> listat{testiviikko::paivatEnglanniksi};

std::vector<resurssi> jaksot(const std::vector<std::string>& apunimet, int32_t ekaId = 1)
{
    std::vector<resurssi> j;
    for (const std::string& a : apunimet)
        j.push_back(teeResurssi(lajiTuntiaika, ekaId++, a.substr(0, 2)).apunimella(a));
    return j;
}

osuma tunti(int32_t aika, int32_t seuraava = 0, int32_t edellinen = 0)
{
    osuma o;
    o.aikatauluID = aika;
    o.terveys = 5;
    o.yhteistunnitSeuraava = seuraava;
    o.yhteistunnitEdellinen = edellinen;
    return o;
}

} // namespace

TEST(NewWeek, AWeekdayComesFromItsDayWordOrFollowsTheDayBefore)
{
    struct Tapaus {
        std::vector<std::string> apunimet;
        std::vector<JaksonAika> ajat;
    };
    const Tapaus tapaukset[] = {
        // English names; start times however the clock was written.
        {{"Mo 8:00—8:45", "tu 08.00-08.45", "We 13:05"}, {{1, 480}, {2, 480}, {3, 785}}},
        // No list names them: Monday first, each new day the next.
        {{"Ma 08:00-08:45", "Ma 08:55-09:40", "Ke 08:00-08:45", "Ke 9:00"},
         {{1, 480}, {1, 535}, {2, 480}, {2, 540}}},
        // A word no list names: the days follow the list, a new day where
        // the word changes.
        {{"Tu 8:00", "X1 8:00", "Fr 8:00", "X1 9:00"}, {{1, 480}, {2, 480}, {3, 480}, {4, 540}}},
        // No day word, or a time text that is no clock time.
        {{"8:00", "Mo first", ""}, {{1, 480}, {1, 480, 1}, {1, 480, 2}}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(jaksojenAjat(jaksot(t.apunimet), listat), t.ajat) << t.apunimet[0];
    // A list in which the word names two days names neither.
    EXPECT_EQ(jaksojenAjat(jaksot({"Da 8:00"}), {"Day1,Day2,Day3", "Monday,Day2"}),
              (std::vector<JaksonAika>{{2, 480}}));
}

TEST(NewWeek, LessonsFollowTheirPeriodAndABlockGoesWholeOrStaysTogether)
{
    AppData app;
    app.tuntiajat =
        jaksot({"Mo 8:00", "Mo 9:00", "Mo 10:00", "Tu 8:00", "Tu 9:00", "We 8:00", "We 9:00"});
    app.osut = {
        tunti(2),       // Monday 9:00: the new week has it
        tunti(4, 2),    // Tuesday 8:00 and 9:00, a block: Tuesday 9:00 is gone
        tunti(5, 0, 1), //
        tunti(1, 4),    // Monday 8:00 and 9:00: 8:30 comes between them
        tunti(2, 0, 3), //
        tunti(7),       // Wednesday 9:00 keeps its day under another id
        tunti(0),       // no time, none given
    };
    app.opet = {teeResurssi(lajiOpettaja, 1).varattuna({7, 5, 3})};
    const TuntiaikaVaihto v = vaihdaTuntiajat(
        app,
        jaksot({"Mo 8:00", "Mo 8:30", "Mo 9:00", "Mo 10:00", "Tu 8:00", "We 9:00", "Th 9:00"}, 40),
        listat);

    EXPECT_EQ(tuntienajat::jaksoIdt(app), (std::vector<int32_t>{3, 0, 0, 0, 0, 6, 0}));
    EXPECT_EQ(app.osut[1].terveys, 0);
    EXPECT_EQ(app.osut[0].terveys, 5);
    EXPECT_EQ(v.korjaus.ajattomat, 2);
    EXPECT_EQ(v.hajonneet, 2);
    EXPECT_EQ(v.korjaus.osumat, 4);
    EXPECT_EQ(v.siirretyt, 2);
    EXPECT_EQ(app.opet[0].varatutAjat, (std::vector<int32_t>{6, 4}));
    EXPECT_EQ(v.korjaus.varatutAjat, 1);
    EXPECT_EQ(v.siirretytVaratut, 2);
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        EXPECT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);
    EXPECT_NE(tuntiaikavaihdonRivit(v).find("no longer follow each other on one day: 2"),
              std::string::npos)
        << tuntiaikavaihdonRivit(v);
}

// A block follows its periods into a week listed out of order and back:
// its periods still follow each other in time, whatever their ids.
TEST(NewWeek, ABlockStaysWholeInAWeekListedOutOfOrder)
{
    AppData app;
    app.tuntiajat = jaksot({"Mo 8:00", "Mo 9:00", "Tu 8:00"});
    app.osut = {tunti(3), tunti(1, 2), tunti(2, 0, 1)};
    TuntiaikaVaihto v = vaihdaTuntiajat(app, jaksot({"Mo 9:00", "Tu 8:00", "Mo 8:00"}), listat);
    EXPECT_EQ(tuntienajat::jaksoIdt(app), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(v.hajonneet, 0);

    v = vaihdaTuntiajat(app, jaksot({"Mo 8:00", "Mo 9:00", "Tu 8:00"}), listat);
    EXPECT_EQ(tuntienajat::jaksoIdt(app), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(v.hajonneet, 0);
    // Out of order and no longer side by side: Monday 8:30 comes between.
    v = vaihdaTuntiajat(app, jaksot({"Mo 9:00", "Mo 8:30", "Mo 8:00"}), listat);
    EXPECT_EQ(tuntienajat::jaksoIdt(app), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(v.hajonneet, 2);
}

TEST(NewWeek, EqualPeriodsPairOffInOrderAndIdsOfNoPeriodKeepTheirPlace)
{
    // Periods without full names, numbered from 7 by an older import: the
    // same list again after them pairs each with itself.
    AppData app;
    app.tuntiajat = jaksot({"", "", ""}, 7);
    // Ids that name no period keep their place when the week has it.
    app.osut = {tunti(9), tunti(7, 2), tunti(8, 0, 1), tunti(4), tunti(99)};
    app.ryh = {teeResurssi(lajiRyhma, 1).varattuna({8, 5, 6})};
    std::vector<resurssi> uudet = app.tuntiajat;
    const std::vector<resurssi> lisatyt = jaksot({"", ""}, 50);
    uudet.insert(uudet.end(), lisatyt.begin(), lisatyt.end());
    const TuntiaikaVaihto v = vaihdaTuntiajat(app, uudet, listat);

    EXPECT_EQ(tuntienajat::jaksoIdt(app), (std::vector<int32_t>{3, 1, 2, 4, 0}));
    EXPECT_EQ(app.ryh[0].varatutAjat, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(v.korjaus.ajattomat, 1);
    EXPECT_EQ(v.korjaus.varatutAjat, 1);
    EXPECT_EQ(v.siirretyt, 3);
    ASSERT_EQ(app.tuntiajat.size(), 5u);
    EXPECT_EQ(app.tuntiajat[4].idnro, 5);
}

TEST(NewWeek, TheWeekdayListsAreTheLanguagesThenTheUsers)
{
    tekstihaku::kaytaKielta("C", std::string(TK_TEST_DATA_DIR) + "/../../resources/texts");
    AppData app;
    app.g_paivalista_taysi = "Lun,Mar,Mer,Jeu,Ven,Sam,Dim";
    const std::vector<std::string> l = tunnetutPaivalistat(app);
    testikieli::englanniksi();
    // The planner's, the running language's, the tables', then the common
    // languages', English and Finnish first.
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(l.begin(), l.begin() + 6),
        (std::vector<std::string>{"Lun,Mar,Mer,Jeu,Ven,Sam,Dim", testiviikko::paivatEnglanniksi,
                                  testiviikko::paivatEnglanniksi, testiviikko::paivatSuomeksi,
                                  testiviikko::paivatEnglanniksi, testiviikko::paivatSuomeksi}));
    // A Finnish week without Wednesday in an English program keeps its days,
    // though "Ma" begins "Mar" of the planner's own list.
    EXPECT_EQ(jaksojenAjat(jaksot({"Ma 8:00", "Ti 8:00", "To 8:00", "Pe 8:00"}), l),
              (std::vector<JaksonAika>{{1, 480}, {2, 480}, {4, 480}, {5, 480}}));
}
