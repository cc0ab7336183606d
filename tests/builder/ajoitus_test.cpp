// Time assignment: the draw's rules, failure and stop, and the tick decision.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// One block of `pituus` periods for class 1, placed anew with the class
// kept from every period but pituus from each start in turn; the periods of
// the day at which it started.
std::set<int> palikanAlut(int pituus, int tunteja, const std::string& lounas)
{
    std::set<int> alut;
    for (int alku = 1; alku <= tunteja; ++alku) {
        // The project is built anew for each start, so a period drawn in one round cannot
        // influence the next.
        AppData app = viikko(1, tunteja, lounas);
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        // Only periods alku to alku + pituus - 1 stay free for the class, so the block can start
        // at alku or nowhere. Near the end of the day the gap is cut short: with pituus 2 and
        // tunteja 8, alku 8 leaves period 8 alone, which is too little for the block.
        for (int t = 1; t <= tunteja; ++t)
            if (t < alku || t >= alku + pituus)
                app.ryh[0].varatutAjat.push_back(t);
        // A block is pituus separate placements chained by their index in osut. The first gets no
        // previous link and the last no next link, so both ends keep their default values.
        for (int k = 0; k < pituus; ++k) {
            osumaAt(app, 0, 1, {1}, 0, 0, pituus);
            if (k > 0)
                app.osut[size_t(k)].yhteistunnitEdellinen = k - 1;
            if (k + 1 < pituus)
                app.osut[size_t(k)].yhteistunnitSeuraava = k + 1;
        }
        app.aineet.resize(1);
        // viikko switches every builder option on. These two go off again so that they do not also
        // steer where the block starts.
        app.painota_aamua = app.optimoiRyhHyppytunnit = false;
        LaadinnanTila tila;
        tila.siemen = uint64_t(alku);
        Laadinta l(app, tila);
        l.ajatosumilleLooppi();
        // A failed draw is recorded as -1, apart from the 0 for a block left without a period. An
        // unexpected failure therefore shows up in the compared set instead of looking like a
        // start that was merely refused.
        if (tila.lukkarinLuontiEpaOnnistui)
            alut.insert(-1);
        else if (app.osut[0].aikatauluID >= 1)
            alut.insert(app.osut[0].aikatauluID);
    }
    // No start at all: the block is left without a period.
    if (alut.empty())
        alut.insert(0);
    return alut;
}

} // namespace

TEST(RandomTimes, ABlockCrossesNeitherLunchNorTheDay)
{
    // Start 4 is missing because periods 4 and 5 lie on either side of lunch, and start 8 because
    // the block would need a ninth period.
    EXPECT_EQ(palikanAlut(2, 8, "04-05"), (std::set<int>{1, 2, 3, 5, 6, 7}));
    // With three periods, starts 3 and 4 would span lunch (3-5 and 4-6), while 7 and 8 would run
    // past period 8.
    EXPECT_EQ(palikanAlut(3, 8, "04-05"), (std::set<int>{1, 2, 5, 6}));
    // An empty lunch text sets no barrier, so only the end of the day rules out a start.
    EXPECT_EQ(palikanAlut(2, 8, ""), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // A block that fits no day is left without a period; the rest goes on.
    EXPECT_EQ(palikanAlut(9, 8, ""), (std::set<int>{0}));
}

TEST(RandomTimes, ABlockDoesNotRunIntoTheNextDay)
{
    // Three periods a day while lunch is after the fourth: the block's
    // numbers end before lunch, but it would run into the next day.
    for (uint64_t siemen = 0; siemen < 100; ++siemen) {
        AppData app = viikko(3, 3, "04-05");
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        osumaAt(app, 0, 1, {1}, 0, 0, 2.0);
        osumaAt(app, 0, 1, {1}, 0, 0, 2.0);
        app.osut[0].yhteistunnitSeuraava = 1;
        app.aineet.resize(1);
        LaadinnanTila tila;
        tila.siemen = siemen;
        Laadinta(app, tila).ajatosumilleLooppi();
        ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui);
        // Periods are numbered through the whole week, three to a day, so 3, 6 and 9 end a day. A
        // block starting at 3 would have its second lesson at 4, the first period of the next day.
        int t = app.osut[0].aikatauluID;
        EXPECT_NE(t % 3, 0) << t;
        EXPECT_EQ(app.osut[1].aikatauluID, t + 1);
    }
}

TEST(RandomTimes, BookedEverywhereFailsAndRestoresTheTimes)
{
    AppData app = viikko(1, 4);
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    // One free period, the fourth, is left for two lessons of the same class.
    app.ryh[0].varatutAjat = {1, 2, 3};
    app.aineet.resize(1);
    osumaAt(app, 4, 1, {1});
    osumaAt(app, 2, 2, {1}); // moved by hand onto a reserved time
    app.osut[0].terveys = 50;
    app.osut[1].manualSiirto = true;
    LaadinnanTila tila;
    Laadinta l(app, tila);
    l.ajatosumilleLooppi();
    EXPECT_TRUE(tila.lukkarinLuontiEpaOnnistui);
    // Both lessons are back at the periods they had before the draw, so a failure leaves no
    // half-drawn timetable behind.
    EXPECT_EQ(app.osut[0].aikatauluID, 4);
    EXPECT_EQ(app.osut[1].aikatauluID, 2);
    EXPECT_TRUE(tila.listausvalmis);
    // The work flag has to drop after a failure too, since paataTikki does nothing while it is
    // set.
    EXPECT_FALSE(tila.tyoKaynnissa);
}

TEST(RandomTimes, WithoutClassAndRoomTheyDoNotExcludeEachOther)
{
    // Twelve lessons with neither class nor room, one teacher each, four
    // periods: ids of 0 name nothing, so all of them fit.
    AppData app = viikko(1, 4);
    app.aineet.resize(1);
    // Twelve lessons in four periods force at least three into some period. Teachers are numbered
    // from 1, so each lesson has a real teacher of its own and no clash can come from there.
    for (int i = 0; i < 12; ++i)
        osumaAt(app, 0, 1, {}, i + 1);
    LaadinnanTila tila;
    Laadinta(app, tila).ajatosumilleLooppi();
    EXPECT_FALSE(tila.lukkarinLuontiEpaOnnistui);
    for (const osuma& o : app.osut)
        EXPECT_GE(o.aikatauluID, 1);
}

TEST(RandomTimes, OnePeriodADay)
{
    // A single seed could spread the lessons over the days by luck, so the rule is tried with
    // many.
    for (uint64_t siemen = 0; siemen < 50; ++siemen) {
        AppData app = viikko(3, 4);
        app.aineet.resize(1);
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        for (int i = 0; i < 3; ++i)
            osumaAt(app, 0, 1, {1}, 0, 0, 1.0, 3.0);
        LaadinnanTila tila;
        tila.siemen = siemen;
        Laadinta(app, tila).ajatosumilleLooppi();
        ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui);
        std::set<int> paivat;
        // Taking 1 off first keeps the last period in its own day: periods 1-4 give day 0, 5-8 day
        // 1 and 9-12 day 2.
        for (const osuma& o : app.osut)
            paivat.insert((o.aikatauluID - 1) / 4);
        EXPECT_EQ(paivat.size(), 3u);
    }
}

TEST(RandomTimes, StoppingRestoresTheStartingState)
{
    AppData app = viikko(5, 8);
    app.aineet.resize(1);
    osumaAt(app, 7, 1, {1});
    // The stop is requested before the draw begins, so the lesson must still be at period 7
    // afterwards.
    std::atomic<bool> lopeta{true};
    LaadinnanTila tila;
    Laadinta(app, tila, &lopeta).ajatosumilleLooppi();
    EXPECT_EQ(app.osut[0].aikatauluID, 7);
    // A stop must not count as a failure, because paataTikki answers a failure with a new
    // generation while there are placements.
    EXPECT_FALSE(tila.lukkarinLuontiEpaOnnistui);
    EXPECT_FALSE(tila.tyoKaynnissa);
}

TEST(RandomTimes, WithoutPeriodsAClearMessage)
{
    struct Viestit : LaadinnanTarkkailija {
        std::vector<std::string> v;
        void virhe(const std::string& s) override { v.push_back(s); }
    } viestit;
    AppData app = viikko(0, 0);
    app.aineet.resize(1);
    osumaAt(app, 0, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila, nullptr, &viestit).ajatosumilleLooppi();
    ASSERT_EQ(viestit.v.size(), 1u);
    EXPECT_NE(viestit.v[0].find("no periods"), std::string::npos);
    EXPECT_TRUE(tila.virheessa);
    // The state left by the draw goes to the tick decision as it is: the error ends the run, where
    // another attempt would meet the same empty week.
    TikinTiedot t{false, true, true, tila};
    EXPECT_EQ(paataTikki(t), TikinToimi::lopetaPysaytettyna);
}

// Each row is copied into a fresh TikinTiedot, so whatever the table does not name keeps its
// default. Neighbouring rows differ in little, which shows what tips the decision: 9.9 asks for a
// new generation and 10 for the final squeeze, and once that squeeze is done the same 10 ends the
// run. An average of 0 starts from the beginning when nothing is listed, but gives a new
// generation when a timetable is.
TEST(RunControl, TickDecision)
{
    struct T {
        const char* nimi;
        bool lopeta, looppi, osuja, epaonnistui, tyo, listattu;
        double keskiarvo;
        bool kesken, tehty;
        TikinToimi odotettu;
    } tapaukset[] = {
        {"pysaytys", true, false, true, false, false, true, 5, false, false,
         TikinToimi::lopetaPysaytettyna},
        {"looppi pois", false, false, true, false, false, true, 5, false, false,
         TikinToimi::eiMitaan},
        {"tyo kaynnissa", false, true, true, false, true, true, 5, false, false,
         TikinToimi::eiMitaan},
        {"ei listattu", false, true, true, false, false, false, 0, false, false,
         TikinToimi::aloitaAlusta},
        {"epaonnistui", false, true, true, true, false, false, 0, false, false,
         TikinToimi::uusiSukupolvi},
        {"epaonnistui ilman osumia", false, true, false, true, false, false, 0, false, false,
         TikinToimi::aloitaAlusta},
        {"alle rajan", false, true, true, false, false, true, 9.9, false, false,
         TikinToimi::uusiSukupolvi},
        {"negatiivinen", false, true, true, false, false, true, -3, false, false,
         TikinToimi::uusiSukupolvi},
        {"nolla listattuna", false, true, true, false, false, true, 0, false, false,
         TikinToimi::uusiSukupolvi},
        {"raja saavutettu", false, true, true, false, false, true, 10, false, false,
         TikinToimi::loppurutistus},
        {"rutistettu", false, true, true, false, false, true, 10, false, true,
         TikinToimi::lopetaValmiina},
        {"ilman osumia listattu", false, true, false, false, false, true, 0, false, false,
         TikinToimi::loppurutistus},
    };
    for (const T& t : tapaukset) {
        TikinTiedot tiedot;
        tiedot.lopeta = t.lopeta;
        tiedot.looppiKaynnissa = t.looppi;
        tiedot.osujaOn = t.osuja;
        tiedot.tila.lukkarinLuontiEpaOnnistui = t.epaonnistui;
        tiedot.tila.tyoKaynnissa = t.tyo;
        tiedot.tila.listattu = t.listattu;
        tiedot.tila.hyvyyslukema = t.keskiarvo;
        tiedot.tila.loppurutistuskesken = t.kesken;
        tiedot.tila.loppurutistustehty = t.tehty;
        EXPECT_EQ(paataTikki(tiedot), t.odotettu) << t.nimi;
    }
}
