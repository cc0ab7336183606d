// Goodness scoring: the worked examples of the timeline terms, the day shape
// and the clash penalty.
#include "apu.h"
#include "builder/laadinta.h"

#include <gtest/gtest.h>

namespace
{

AppData ilmanPaivanMuotoa(int paivia, int tunteja)
{
    AppData app = viikko(paivia, tunteja);
    app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = false;
    app.opet = {teeResurssi(lajiOpettaja, 1), teeResurssi(lajiOpettaja, 2)};
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    return app;
}

} // namespace

// A teacher's only lessons of the day in its first, third and fourth period.
TEST(Scoring, TeacherAndClassTimelines)
{
    AppData app = ilmanPaivanMuotoa(5, 8);
    app.tutkiRyhmaVaraukset = false;
    for (int t : {1, 3, 4})
        osumaAt(app, t, 1, {1}, 1);
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{0, 7, 6}));

    app.tutkiRyhmaVaraukset = true;
    Laadinta(app, tila).annaTerveysLuvut();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{0, 23, 21}));
}

TEST(Scoring, OneEmptyGapChargesBoth)
{
    AppData app = ilmanPaivanMuotoa(5, 8);
    app.tutkiRyhmaVaraukset = false;
    osumaAt(app, 2, 1, {1}, 1);
    osumaAt(app, 4, 2, {2}, 1);
    osumaAt(app, 9, 3, {2}, 2); // another teacher: untouched
    osumaAt(app, 0, 4, {1}, 1);
    app.osut[3].manualSiirto = true;
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{-3, -3, 0, 10}));
    EXPECT_FALSE(app.osut[3].manualSiirto);
}

TEST(Scoring, ThreePeriodsOfOneCourseOnOneDay)
{
    AppData app = ilmanPaivanMuotoa(5, 8);
    app.tutkiOpeVaraukset = false;
    app.tutkiRyhmaVaraukset = true;
    app.ryh.clear(); // no class timeline: only the course penalty remains
    for (int t : {1, 4, 7})
        osumaAt(app, t, 5, {}, 0, 0, 1.0, 3.0);
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{-20, -40, -20}));
}

// Five days of eight periods; 21 lessons of one class.
TEST(Scoring, DayShapeExample)
{
    AppData app = viikko(5, 8);
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    std::vector<int> ajat = {1,  2,  4,  11, 12, 13, 14, 17, 18, 19, 20,
                             21, 22, 23, 26, 27, 28, 29, 30, 33, 35};
    for (int t : ajat)
        osumaAt(app, t, 1, {1});
    LaadinnanTila tila;
    Laadinta l(app, tila);
    EXPECT_EQ(l.ekatunnit(), (std::vector<int32_t>{1, 9, 17, 25, 33, 0, 0}));
    l.annaTerveysPaivanTunneille();
    std::vector<int32_t> odotettu;
    for (int t : ajat)
        odotettu.push_back(t <= 4 ? -19 : t <= 14 ? 0 : t <= 23 ? -12 : t <= 30 ? 10 : -18);
    EXPECT_EQ(pisteet(app), odotettu);
}

// The lessons of the example at the same places of their days in a week of
// 15-period days, whose last day runs past the 64th period: every score as
// before.
TEST(Scoring, TheSameDaysScoreTheSameInALongerWeek)
{
    const std::vector<int> ajat = {1,  2,  4,  11, 12, 13, 14, 17, 18, 19, 20,
                                   21, 22, 23, 26, 27, 28, 29, 30, 33, 35, 38};
    auto pisteyta = [&](int tunteja) {
        AppData app = viikko(5, tunteja);
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        app.opet = {teeResurssi(lajiOpettaja, 1)};
        for (int t : ajat)
            osumaAt(app, (t - 1) / 8 * tunteja + (t - 1) % 8 + 1, 1 + t % 3, {1}, 1);
        LaadinnanTila tila;
        Laadinta(app, tila).annaTerveysLuvut();
        return pisteet(app);
    };
    const std::vector<int32_t> lyhyt = pisteyta(8);
    EXPECT_NE(lyhyt, std::vector<int32_t>(ajat.size(), 0));
    EXPECT_EQ(pisteyta(15), lyhyt);
}

TEST(Scoring, MorningAndDayLengthInASmallWeek)
{
    // Five lessons: M = 1. The day of one lesson gains 5; the day of four
    // loses 4 x 3 = 12 a lesson, and 30 more as it starts at its fourth
    // period; the three empty days take M = 1 each from every lesson.
    AppData app = viikko(5, 8);
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    osumaAt(app, 1, 1, {1});
    for (int t : {12, 13, 14, 15})
        osumaAt(app, t, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysPaivanTunneille();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{2, -45, -45, -45, -45}));
}

struct TormaysTapaus {
    const char* nimi;
    std::vector<std::vector<int32_t>> ryhmat;
    std::vector<int32_t> ajat;
    std::vector<int32_t> odotettu;
};

TEST(Scoring, OverlapPenalty)
{
    const TormaysTapaus tapaukset[] = {
        {"sama luokka samaan aikaan", {{7}, {7}}, {12, 12}, {-2000, -2000}},
        {"eri ajat", {{7}, {7}}, {12, 13}, {0, 0}},
        {"molemmat ajatta", {{7}, {7}}, {0, 0}, {0, 0}},
        {"toinen ajatta", {{7}, {7}}, {12, 0}, {0, 0}},
        {"kaksi yhteista luokkaa", {{7, 8}, {8, 7}}, {12, 12}, {-4000, -4000}},
        {"luokka kahdesti", {{7, 7}, {7}}, {12, 12}, {-4000, -4000}},
        {"molemmissa kahdesti", {{7, 7}, {7, 7}}, {12, 12}, {-8000, -8000}},
        {"kolme samaan aikaan", {{7}, {7}, {7}}, {12, 12, 12}, {-4000, -4000, -4000}},
        {"ilman luokkaa", {{}, {7}}, {12, 12}, {0, 0}},
        {"luokka 0 ei nimea mitaan", {{0}, {0}}, {12, 12}, {0, 0}},
        {"negatiivinen ja yhteinen", {{-1, 7}, {7, -1}}, {12, 12}, {-2000, -2000}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = viikko(1, 20);
        for (size_t i = 0; i < t.ajat.size(); ++i)
            osumaAt(app, t.ajat[i], 1, t.ryhmat[i], 3, 4);
        LaadinnanTila tila;
        Laadinta(app, tila).rankaisePaallekaisyyksista();
        EXPECT_EQ(pisteet(app), t.odotettu);
    }
}

TEST(Scoring, WithoutPeriodsNothingAndNoOverlapPenalty)
{
    AppData app = viikko(0, 0);
    osumaAt(app, 0, 1, {7});
    osumaAt(app, 0, 1, {7});
    app.osut[0].terveys = 33;
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
    EXPECT_EQ(pisteet(app), (std::vector<int32_t>{33, 0}));
}
