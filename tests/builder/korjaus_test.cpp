// The repairing draw on tight schools, the one-day rule for blocks, the kept
// best timetable and the reasons a school cannot be finished.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

opetusaine kurssi(int id, std::vector<int32_t> ryhmat, int ope, int kerrat, int pituus = 1)
{
    opetusaine a;
    a.idnro = id;
    a.nimi = "K" + std::to_string(id);
    a.ryhmanID = std::move(ryhmat);
    a.opettajanID = ope;
    a.tuntiaKerrallaan = pituus;
    a.kerratKokoJaksoaKohti = kerrat;
    a.kokoTuntimaara = kerrat * pituus;
    a.kurssinViikkomaara = 1;
    return a;
}

// n classes and n teachers over n days of n periods; every teacher teaches
// every class once a day. Each class and each teacher is booked fully, and
// only a Latin square on every day fits.
AppData latinalainenKoulu(int n)
{
    AppData app = viikko(n, n, "");
    int id = 0;
    for (int g = 1; g <= n; ++g) {
        app.ryh.push_back(teeResurssi(lajiRyhma, g));
        app.opet.push_back(teeResurssi(lajiOpettaja, g));
    }
    for (int g = 1; g <= n; ++g)
        for (int t = 1; t <= n; ++t)
            app.aineet.push_back(kurssi(++id, {g}, t, n));
    return app;
}

// Blocks of one course that share a day, counted beyond the first.
int samanPaivanPalikat(const AppData& app, int paivanPituus)
{
    std::map<std::pair<int, int>, int> maara;
    int yli = 0;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        const bool alku = i == 0 || app.osut[i - 1].yhteistunnitSeuraava <= 0;
        if (alku && o.aikatauluID >= 1)
            yli += maara[{o.aineenID, (o.aikatauluID - 1) / paivanPituus}]++ > 0;
    }
    return yli;
}

} // namespace

TEST(Repair, AFullyBookedSchoolIsFinished)
{
    for (uint64_t siemen = 1; siemen <= 5; ++siemen) {
        SCOPED_TRACE(siemen);
        AppData app = latinalainenKoulu(6);
        LaadinnanTila tila;
        tila.siemen = siemen;
        Laadinta(app, tila).osumanluontiLooppi();
        ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui);
        ASSERT_EQ(app.osut.size(), 216u);
        for (const osuma& o : app.osut)
            ASSERT_GE(o.aikatauluID, 1);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        EXPECT_EQ(samanPaivanPalikat(app, 6), 0);
    }
}

TEST(Repair, ABlockDoesNotGoOnADayTheCourseUses)
{
    // Two days of four periods, two courses of two double lessons each: the
    // week is full, and each course must take one block a day.
    for (uint64_t siemen = 0; siemen < 40; ++siemen) {
        AppData app = viikko(2, 4, "");
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        app.aineet = {kurssi(1, {1}, 1, 2, 2), kurssi(2, {1}, 2, 2, 2)};
        LaadinnanTila tila;
        tila.siemen = siemen;
        Laadinta(app, tila).osumanluontiLooppi();
        ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui) << siemen;
        EXPECT_EQ(samanPaivanPalikat(app, 4), 0) << siemen;
        EXPECT_EQ(kaksoisvaraukset(app), 0) << siemen;
    }
}

TEST(Repair, AnEighthDayIsNotUsed)
{
    // Eight days of two periods: the eighth is past the week's tables.
    for (uint64_t siemen = 0; siemen < 30; ++siemen) {
        AppData app = viikko(8, 2, "");
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        app.aineet.resize(1);
        for (int i = 0; i < 13; ++i)
            osumaAt(app, 0, i + 1, {1});
        LaadinnanTila tila;
        tila.siemen = siemen;
        Laadinta(app, tila).ajatosumilleLooppi();
        ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui);
        for (const osuma& o : app.osut) {
            EXPECT_GE(o.aikatauluID, 1);
            EXPECT_LE(o.aikatauluID, 14);
        }
    }
}

TEST(Repair, KeptOnesBreakingARuleAreDrawnAgain)
{
    // Two kept lessons of class 1 at one period, and a kept lesson on its
    // reserved time: the generation leaves a clean timetable.
    AppData app = viikko(1, 4, "");
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    app.ryh[0].varatutAjat = {4};
    app.aineet.resize(1);
    osumaAt(app, 2, 1, {1});
    osumaAt(app, 2, 2, {1});
    osumaAt(app, 4, 3, {1});
    for (osuma& o : app.osut)
        o.terveys = 100;
    LaadinnanTila tila;
    Laadinta(app, tila).ajatosumilleLooppi();
    ASSERT_FALSE(tila.lukkarinLuontiEpaOnnistui);
    std::set<int> ajat;
    for (const osuma& o : app.osut)
        ajat.insert(o.aikatauluID);
    EXPECT_EQ(ajat, (std::set<int>{1, 2, 3}));
}

TEST(Repair, ADrawThatHitsItsBoundKeepsTheMostItPlaced)
{
    // Three lessons of one class, two periods: the bound is hit, and the
    // generation goes on from the state with one lesson left, not from none.
    AppData app = viikko(1, 2, "");
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    app.aineet.resize(1);
    osumaAt(app, 1, 1, {1});
    osumaAt(app, 0, 2, {1});
    osumaAt(app, 0, 3, {1});
    app.osut[0].terveys = 50;
    LaadinnanTila tila;
    Laadinta(app, tila).ajatosumilleLooppi();
    EXPECT_FALSE(tila.lukkarinLuontiEpaOnnistui);
    EXPECT_FALSE(tila.tyoKaynnissa);
    EXPECT_TRUE(tila.listattu);
    EXPECT_EQ(app.osut[0].aikatauluID, 1); // above the limit: kept
    std::vector<int32_t> ajat;
    for (const osuma& o : app.osut)
        ajat.push_back(o.aikatauluID);
    std::sort(ajat.begin(), ajat.end());
    EXPECT_EQ(ajat, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(tila.jaaneita, 1);
}

TEST(Repair, ClassZeroDoesNotPreventFinishing)
{
    // A course whose class list holds 0: no clash is ever charged for it, so
    // the build ends.
    AppData app = viikko(5, 6);
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    app.opet = {teeResurssi(lajiOpettaja, 1), teeResurssi(lajiOpettaja, 2)};
    app.aineet = {kurssi(1, {0}, 1, 3), kurssi(2, {0, 1}, 2, 3), kurssi(3, {1}, 1, 2)};
    AjonAsetukset asetukset;
    asetukset.sukupolviaEnintaan = 500;
    AjonTulos tulos = ajaLaadinta(app, asetukset);
    EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
    EXPECT_EQ(tulos.ajatta, 0);
    EXPECT_GE(tulos.ensimmainenValmis, 0.0);
}

TEST(BestTimetable, RemembersAndRestores)
{
    auto osut = [](std::vector<std::pair<int, int>> ajatJaPisteet) {
        std::vector<osuma> v;
        for (auto [aika, pisteet] : ajatJaPisteet) {
            osuma o;
            o.aikatauluID = aika;
            o.terveys = pisteet;
            v.push_back(o);
        }
        return v;
    };
    LaadinnanTila tila;
    // Incomplete: kept while there is nothing better, and a complete one
    // beats it whatever its mean.
    muistaParas(osut({{1, 10}, {0, 30}}), tila);
    ASSERT_TRUE(tila.paras.on);
    EXPECT_EQ(tila.paras.jaaneita, 1);
    EXPECT_DOUBLE_EQ(tila.paras.keskiarvo, 10.0);
    muistaParas(osut({{0, 5}, {0, 90}}), tila); // more left: not kept
    EXPECT_EQ(tila.paras.jaaneita, 1);
    muistaParas(osut({{1, 10}, {2, 20}}), tila);
    EXPECT_EQ(tila.paras.jaaneita, 0);
    EXPECT_DOUBLE_EQ(tila.paras.keskiarvo, 15.0);
    muistaParas(osut({{2, 10}, {1, 12}}), tila); // worse: the kept one stays
    EXPECT_DOUBLE_EQ(tila.paras.keskiarvo, 15.0);

    struct T {
        const char* nimi;
        std::vector<std::pair<int, int>> nyt;
        bool palautetaan;
    } tapaukset[] = {
        {"huonompi", {{3, 1}, {4, 1}}, true},     {"keskenerainen", {{3, 40}, {0, 40}}, true},
        {"yhta hyva", {{3, 15}, {4, 15}}, false}, {"parempi", {{3, 30}, {4, 30}}, false},
        {"eri maara osumia", {{3, 1}}, false},
    };
    for (const T& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        std::vector<osuma> v = osut(t.nyt);
        LaadinnanTila kopio = tila;
        EXPECT_EQ(palautaParas(v, kopio), t.palautetaan);
        if (t.palautetaan) {
            EXPECT_EQ(v[0].aikatauluID, 1);
            EXPECT_EQ(v[1].terveys, 20);
        }
    }
}

TEST(BestTimetable, StartingDoesNotKeepAWorseOne)
{
    // Start with a higher limit, stopped after a few generations: the mean
    // is never lower than the one the run began with.
    AppData app = latinalainenKoulu(5);
    AjonAsetukset asetukset;
    asetukset.siemen = 3;
    asetukset.sukupolviaEnintaan = 3;
    ajaLaadinta(app, asetukset);
    const double ennen = laskeListaus(app.osut, 10).keskiarvo;
    asetukset.uusi = false;
    asetukset.terveysraja = 1000;
    for (uint64_t s = 1; s <= 5; ++s) {
        asetukset.siemen = s;
        ajaLaadinta(app, asetukset);
        EXPECT_GE(laskeListaus(app.osut, 10).keskiarvo, ennen);
        for (const osuma& o : app.osut)
            EXPECT_GE(o.aikatauluID, 1);
    }
}

TEST(Obstacles, ReportedByName)
{
    struct Kirjaaja : LaadinnanTarkkailija {
        std::vector<std::pair<std::string, ValmistumisEste>> v;
        void eiValmistu(const std::string& n, ValmistumisEste s) override { v.emplace_back(n, s); }
    };
    using E = ValmistumisEste;
    // A week of five days of four periods, lunch after the second.
    AppData app = viikko(5, 4, "02-03");
    app.opet = {teeResurssi(lajiOpettaja, 1), teeResurssi(lajiOpettaja, 2)};
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    app.tilat = {teeResurssi(lajiTila, 1)};
    app.ryh[1].varatutAjat = {1, 2, 3, 4, 5, 99};
    app.aineet = {
        kurssi(1, {1}, 1, 21),   // teacher 1 and class 1: 21 lessons in 20 periods and days
        kurssi(2, {2}, 2, 5, 3), // a block of three fits no half-day: lunch cuts it
        kurssi(5, {1}, 0, 1, 5), // a block of five fits no day at all
        kurssi(3, {2}, 2, 1),    // class 2: 15 + 1 lessons in 15 free periods
        kurssi(4, {1, 2}, 0, 6), // six lessons a week, one a day, in five days
    };
    app.aineet[3].erityistilaID = 1;
    Kirjaaja k;
    LaadinnanTila tila;
    Laadinta(app, tila, nullptr, &k).ilmoitaAlussa();
    std::set<std::pair<std::string, ValmistumisEste>> saatu(k.v.begin(), k.v.end());
    EXPECT_EQ(saatu, (std::set<std::pair<std::string, ValmistumisEste>>{
                         {"R1", E::opettajallaLiikaa},
                         {"R1", E::ryhmallaLiikaa},
                         {"R2", E::ryhmallaLiikaa},
                         {"K2", E::lounasKatkaisee},
                         {"K5", E::liianPitkaJakso},
                         {"K1", E::liikaaKertoja},
                         {"K4", E::liikaaKertoja},
                     }));

    // The one-day rule off: six lessons in five days are fine.
    app.vainPerakkaisTunnit = false;
    Kirjaaja k2;
    Laadinta(app, tila, nullptr, &k2).ilmoitaAlussa();
    for (const auto& [nimi, syy] : k2.v)
        EXPECT_NE(syy, E::liikaaKertoja) << nimi;
}
