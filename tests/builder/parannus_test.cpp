// Improvement steps: the rescore of a step agrees with a full rescore, a
// higher limit gives a better timetable that keeps the hard rules, the mean
// of the accepted timetable never falls, and a seed still fixes the result.
#include "apu.h"
#include "builder/aikajarjestys.h"
#include "builder/ajonohjaus.h"
#include "builder/arpoja.h"
#include "builder/parannus.h"
#include "conflicts/konfliktianalyysi.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace
{

// The scores a full rescore gives the timetable as it stands.
std::vector<int32_t> taysiPisteytys(const AppData& app)
{
    AppData kopio = app;
    LaadinnanTila tila;
    Laadinta l(kopio, tila);
    l.annaTerveysLuvut();
    return pisteet(kopio);
}

int64_t summaa(const std::vector<int32_t>& pisteet)
{
    int64_t summa = 0;
    for (int32_t t : pisteet)
        summa += t;
    return summa;
}

// Puts the moved lessons back at their periods `ajat`, last first, and
// takes the step's rescore back to the sum before it.
void peruAskel(Laadinta& l, AppData& app, const std::vector<int32_t>& siirretyt,
               const std::vector<int32_t>& ajat, int64_t summa)
{
    for (size_t k = siirretyt.size(); k-- > 0;)
        app.osut[size_t(siirretyt[k])].aikatauluID = ajat[k];
    l.peruPisteytys(siirretyt, summa);
}

double keskiarvo(const AppData& app)
{
    return laskeListaus(app.osut, 0).keskiarvo;
}

// A small generated school, built to a complete timetable, with the quirks
// the scoring must treat alike both ways: a lesson that lists its class
// twice, one shared by three classes, one of every class with one of them
// twice, a class and a teacher that no record names, and a lesson of no
// course.
AppData valmisKoulu(uint64_t siemen)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, siemen);
    AjonAsetukset a;
    a.siemen = siemen;
    a.terveysraja = 5;
    a.sukupolviaEnintaan = 50;
    ajaLaadinta(app, a);
    const int32_t g1 = app.ryh[0].idnro, g2 = app.ryh[1].idnro, g3 = app.ryh[2].idnro;
    app.osut[3].ryhmanID = {g1, g1};
    app.osut[10].ryhmanID = {g3, g1, g2};
    app.osut[20].ryhmanID.push_back(987654);
    app.osut[25].ryhmanID.clear();
    for (const resurssi& r : app.ryh)
        app.osut[25].ryhmanID.push_back(r.idnro);
    app.osut[25].ryhmanID.push_back(g2);
    app.osut[30].opettajanID = 876543;
    app.osut[40].aineenID = 0;
    return app;
}

} // namespace

// Random moves of random lessons, clashes and lessons without a period
// included: after each, the scores kept by the step rescore are the ones a
// full rescore gives, as is the goodness sum, and its self-check finds every
// kept table as a count made afresh has it.
TEST(Improvement, StepRescoringEqualsAFullRescore)
{
    for (uint64_t siemen : {5u, 6u}) {
        SCOPED_TRACE(siemen);
        AppData app = valmisKoulu(siemen);
        // A lesson scores 0 in one week and more in another more often
        // without the day-shape terms; both settings are run.
        app.optimoiRyhPaivanPituudet = siemen == 6;
        LaadinnanTila tila;
        Laadinta l(app, tila);
        // The setup rescores in full and takes the hand-moved marks.
        app.osut[7].manualSiirto = true;
        ASSERT_TRUE(l.aloitaOsaPisteytys());
        EXPECT_FALSE(app.osut[7].manualSiirto);
        ASSERT_TRUE(samatPisteet(app, taysiPisteytys(app)));

        Arpoja arpa(siemen);
        const int32_t P = int32_t(app.tuntiajat.size());
        const int32_t n = int32_t(app.osut.size());
        int nollia = 0;
        for (int askel = 0; askel < 1500; ++askel) {
            std::vector<int32_t> siirretyt;
            const int32_t maara = arpa.valilta(4);
            for (int32_t m = 0; m < maara; ++m) {
                const int32_t i = arpa.valilta(n) - 1;
                app.osut[size_t(i)].aikatauluID = arpa.valilta(20) == 1 ? 0 : arpa.valilta(P);
                siirretyt.push_back(i);
            }
            const int64_t summa = l.pisteytaSiirretyt(siirretyt);
            const std::vector<int32_t> odotettu = taysiPisteytys(app);
            ASSERT_EQ(l.tarkista(), "") << "step " << askel;
            ASSERT_TRUE(samatPisteet(app, odotettu)) << "step " << askel;
            nollia += int(std::count(odotettu.begin(), odotettu.end(), 0));
            ASSERT_EQ(summa, summaa(odotettu));
        }
        // The steps reached the scores that a write-back of 0 decides.
        EXPECT_GT(nollia, 0);
    }
}

// A step taken back: the lessons return to their periods and the kept terms
// to their values before it, so the scores and the sum are again those of a
// full rescore, and so are those of every later step built on them.
TEST(Improvement, AnUndoneStepLeavesTheScoresOfAFullRescore)
{
    AppData app = valmisKoulu(7);
    LaadinnanTila tila;
    Laadinta l(app, tila);
    ASSERT_TRUE(l.aloitaOsaPisteytys());
    Arpoja arpa(7);
    const int32_t P = int32_t(app.tuntiajat.size());
    const int32_t n = int32_t(app.osut.size());
    int64_t summa = summaa(pisteet(app));
    int perutut = 0;
    for (int askel = 0; askel < 600; ++askel) {
        std::vector<int32_t> siirretyt;
        std::vector<int32_t> ajat;
        for (int32_t m = arpa.valilta(4); m > 0; --m) {
            const int32_t i = arpa.valilta(n) - 1;
            ajat.push_back(app.osut[size_t(i)].aikatauluID);
            app.osut[size_t(i)].aikatauluID = arpa.valilta(20) == 1 ? 0 : arpa.valilta(P);
            siirretyt.push_back(i);
        }
        const std::vector<int32_t> ennen = pisteet(app);
        const int64_t uusi = l.pisteytaSiirretyt(siirretyt);
        if (arpa.valilta(2) == 1 && pisteet(app) != ennen) {
            peruAskel(l, app, siirretyt, ajat, summa);
            ASSERT_TRUE(samatPisteet(app, ennen)) << "step " << askel;
            ++perutut;
        } else {
            summa = uusi;
        }
        const std::vector<int32_t> odotettu = taysiPisteytys(app);
        ASSERT_EQ(l.tarkista(), "") << "step " << askel;
        ASSERT_TRUE(samatPisteet(app, odotettu)) << "step " << askel;
        ASSERT_EQ(summa, summaa(odotettu));
    }
    EXPECT_GT(perutut, 100);
}

// Moves that keep each class to one lesson a period, many of them emptying
// a class's day or filling an empty one, some taken back: a step's rescore,
// which recounts only the days its moves touched when the rest of the week
// reads the same, gives the scores and the sum of a full rescore. A lesson
// now and then loses its period, so the whole-week recount is taken too,
// as it is throughout in a week whose Monday comes twice.
TEST(Improvement, MovesThatEmptyOrFillADayRescoreAsAFullRescore)
{
    for (const bool maKahdesti : {false, true}) {
        SCOPED_TRACE(maKahdesti);
        // Six lessons a class over five days of eight periods, two of them
        // shared, so a move often takes a day's only lesson.
        AppData app = viikko(5, 8);
        if (maKahdesti) {
            app.tuntiajat.clear();
            testiviikko::lisaa(
                app, {"Ma", "Ti", "Ke", "Ma", "Pe"}, testiviikko::tasan(5, 8),
                [](resurssi& r, const testiviikko::Jakso&) { r.kuvaus = "04-05\v"; });
        }
        for (int32_t g = 1; g <= 6; ++g) {
            app.ryh.push_back(teeResurssi(lajiRyhma, g));
            app.opet.push_back(teeResurssi(lajiOpettaja, 10 + g));
        }
        for (int32_t g = 1; g <= 6; ++g)
            for (int32_t k = 0; k < 5; ++k)
                osumaAt(app, 1 + (k * 8 + 2 * g) % 40, 100 + 10 * g + k, {g}, 10 + 1 + (g + k) % 6);
        osumaAt(app, 8, 200, {1, 2}, 11);
        osumaAt(app, 24, 201, {3, 4, 5, 6}, 12);
        // Built, as every build is, on the week in time order, where
        // Monday's periods given again come last.
        jarjestaJaksot(app, teeAikajarjestys(app));
        LaadinnanTila tila;
        Laadinta l(app, tila);
        ASSERT_TRUE(l.aloitaOsaPisteytys());
        const std::vector<int32_t> ekat = l.ekatunnit();
        auto paiva = [&](int32_t t) {
            int32_t d = -1;
            for (size_t k = 0; k < ekat.size(); ++k)
                if (ekat[k] >= 1 && ekat[k] <= t)
                    d = int32_t(k);
            return d;
        };
        auto vapaa = [&](size_t i, int32_t t) {
            for (size_t j = 0; j < app.osut.size(); ++j)
                if (j != i && app.osut[j].aikatauluID == t)
                    for (int32_t g : app.osut[i].ryhmanID)
                        if (std::count(app.osut[j].ryhmanID.begin(), app.osut[j].ryhmanID.end(), g))
                            return false;
            return true;
        };
        auto luokkaPaivat = [&] {
            std::set<std::pair<int32_t, int32_t>> paivat;
            for (const osuma& o : app.osut)
                for (int32_t g : o.ryhmanID)
                    if (o.aikatauluID >= 1)
                        paivat.emplace(g, paiva(o.aikatauluID));
            return paivat;
        };
        Arpoja arpa(8);
        const int32_t P = int32_t(app.tuntiajat.size());
        const int32_t n = int32_t(app.osut.size());
        int64_t summa = summaa(pisteet(app));
        int paiviaMuuttui = 0;
        for (int askel = 0; askel < 800; ++askel) {
            const auto ennenPaivat = luokkaPaivat();
            std::vector<int32_t> siirretyt, ajat;
            for (int32_t m = arpa.valilta(3); m > 0; --m) {
                const int32_t i = arpa.valilta(n) - 1;
                int32_t t = arpa.valilta(40) == 1 ? 0 : arpa.valilta(P);
                for (int yritys = 0; t >= 1 && !vapaa(size_t(i), t) && yritys < 30; ++yritys)
                    t = arpa.valilta(P);
                if (t >= 1 && !vapaa(size_t(i), t))
                    continue;
                ajat.push_back(app.osut[size_t(i)].aikatauluID);
                app.osut[size_t(i)].aikatauluID = t;
                siirretyt.push_back(i);
            }
            const std::vector<int32_t> ennen = pisteet(app);
            const int64_t uusi = l.pisteytaSiirretyt(siirretyt);
            ASSERT_EQ(l.tarkista(), "") << "step " << askel;
            ASSERT_TRUE(samatPisteet(app, taysiPisteytys(app))) << "step " << askel;
            if (arpa.valilta(3) == 1) {
                peruAskel(l, app, siirretyt, ajat, summa);
                ASSERT_TRUE(samatPisteet(app, ennen)) << "step " << askel;
            } else {
                summa = uusi;
                paiviaMuuttui += luokkaPaivat() != ennenPaivat;
            }
            ASSERT_EQ(summa, summaa(taysiPisteytys(app))) << "step " << askel;
        }
        EXPECT_GT(paiviaMuuttui, 50) << paiviaMuuttui;
    }
}

// A step that moves one class's lesson on Tuesday puts together again the
// lessons whose terms changed, not the Monday lesson that every class
// takes: what a step reads follows the classes the moved lesson touches.
TEST(Improvement, AStepRescoresOnlyTheLessonsItChanges)
{
    constexpr int luokkia = 40;
    AppData app = viikko(5, 8);
    std::vector<int32_t> kaikki;
    for (int g = 1; g <= luokkia; ++g) {
        app.ryh.push_back(teeResurssi(lajiRyhma, g));
        kaikki.push_back(g);
    }
    osumaAt(app, 1, 1, kaikki, 1);
    for (int g = 1; g <= luokkia; ++g) {
        osumaAt(app, 2, 2 + g, {g}, 100 + g);
        osumaAt(app, 9, 2 + g, {g}, 100 + g);
        osumaAt(app, 10, 2 + g, {g}, 100 + g);
    }
    LaadinnanTila tila;
    Laadinta l(app, tila);
    ASSERT_TRUE(l.aloitaOsaPisteytys());
    const int64_t ennen = l.vaiheAjat().koottujaRivoja;
    app.osut[3].aikatauluID = 11; // class 1's second Tuesday lesson, one later
    l.pisteytaSiirretyt({3});
    EXPECT_TRUE(samatPisteet(app, taysiPisteytys(app)));
    EXPECT_GT(l.vaiheAjat().koottujaRivoja, ennen);
    EXPECT_LT(l.vaiheAjat().koottujaRivoja - ennen, luokkia);
}

// At a limit the warm-up alone never reaches, the steps take the run there,
// and the timetable keeps every hard rule.
TEST(Improvement, AHighLimitIsReachedAndTheRulesHold)
{
    for (uint64_t siemen : {1u, 2u}) {
        SCOPED_TRACE(siemen);
        AppData app;
        teeKoulu(app, KoulunKoko::pieni, siemen);
        AjonAsetukset a;
        a.siemen = siemen;
        a.terveysraja = 35;
        a.sukupolviaEnintaan = 400;
        const AjonTulos t = ajaLaadinta(app, a);
        EXPECT_EQ(t.loppu, AjonTulos::valmis);
        EXPECT_GE(t.summat.keskiarvo, 35.0);
        EXPECT_GT(t.vaiheet.askeleet, 0);
        EXPECT_EQ(t.ajatta, 0);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        EXPECT_EQ(palautaTuntiKonfliktit(app), "");
        EXPECT_EQ(palautaKonfliktit(app, true, true, true), "");
    }
}

// Once the warm-up is over, no batch of steps leaves a lower mean than the
// one before it, and each stays complete and clash-free.
TEST(Improvement, TheAcceptedMeanNeverFalls)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 4);
    LaadinnanTila tila;
    tila.siemen = 4;
    tila.terveysraja = 1000; // never reached
    Laadinta l(app, tila);
    l.asetaParannusEra(20, 0);
    l.osumanluontiLooppi();
    int generations = 1;
    while (!tila.lammitysOhi && generations < 500) {
        l.ajatosumilleLooppi();
        ++generations;
    }
    ASSERT_TRUE(tila.lammitysOhi);
    // The steps start from the best the warm-up found.
    EXPECT_DOUBLE_EQ(keskiarvo(app), tila.paras.keskiarvo);
    const double lammitetty = keskiarvo(app);
    double edellinen = lammitetty;
    for (int era = 0; era < 30; ++era) {
        l.ajatosumilleLooppi();
        ASSERT_FALSE(tila.virheessa);
        ASSERT_TRUE(tila.listattu);
        EXPECT_GE(tila.hyvyyslukema, edellinen);
        edellinen = tila.hyvyyslukema;
        ASSERT_EQ(kaksoisvaraukset(app), 0);
        ASSERT_EQ(palautaTuntiKonfliktit(app), "");
        ASSERT_TRUE(samatPisteet(app, taysiPisteytys(app)));
        ASSERT_EQ(l.tarkista(), "") << "batch " << era;
    }
    EXPECT_GT(l.vaiheAjat().hyvaksytyt, 0);
    EXPECT_GT(edellinen, lammitetty);
}

// The self-check covers the empty-class-day rule's counts as well: a lesson
// moved to another day with only the rescore told leaves them behind, and
// the check names its class; a move within its day leaves them right.
TEST(Improvement, TheSelfCheckFindsClassDayCountsLeftBehind)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 4);
    LaadinnanTila tila;
    tila.siemen = 4;
    tila.terveysraja = 1000; // never reached
    Laadinta l(app, tila);
    l.asetaParannusEra(5, 0);
    l.osumanluontiLooppi();
    for (int g = 0; g < 500 && !tila.lammitysOhi; ++g)
        l.ajatosumilleLooppi();
    ASSERT_TRUE(tila.lammitysOhi);
    l.ajatosumilleLooppi(); // a batch of steps, which counts the days
    ASSERT_FALSE(tila.virheessa);
    ASSERT_EQ(l.tarkista(), "");

    const std::vector<int32_t> ekat = l.ekatunnit();
    auto paiva = [&](int32_t t) {
        int32_t d = -1;
        for (size_t k = 0; k < ekat.size(); ++k)
            if (ekat[k] >= 1 && ekat[k] <= t)
                d = int32_t(k);
        return d;
    };
    const auto valittu = std::find_if(app.osut.begin(), app.osut.end(), [](const osuma& o) {
        return o.aikatauluID >= 1 && o.ryhmanID.size() == 1;
    });
    ASSERT_NE(valittu, app.osut.end());
    const int32_t i = valittu->osumaID;
    const int32_t aika = valittu->aikatauluID;
    const int32_t P = int32_t(app.tuntiajat.size());
    int32_t samaPaiva = 0, toinenPaiva = 0;
    for (int32_t t = 1; t <= P; ++t) {
        if (t != aika && paiva(t) == paiva(aika) && samaPaiva == 0)
            samaPaiva = t;
        if (paiva(t) != paiva(aika) && toinenPaiva == 0)
            toinenPaiva = t;
    }
    ASSERT_GT(samaPaiva, 0);
    ASSERT_GT(toinenPaiva, 0);

    app.osut[size_t(i)].aikatauluID = samaPaiva;
    l.pisteytaSiirretyt({i});
    EXPECT_EQ(l.tarkista(), "");

    app.osut[size_t(i)].aikatauluID = toinenPaiva;
    l.pisteytaSiirretyt({i});
    EXPECT_EQ(l.tarkistaOsaPisteet(), "");
    const std::string viesti = l.tarkista();
    EXPECT_NE(viesti.find("class " + std::to_string(valittu->ryhmanID[0]) + ", lessons on day"),
              std::string::npos)
        << viesti;
}

// A warm-up generation redraws the lessons at or below 10 however high the
// limit: a lesson above it keeps its period.
TEST(Improvement, TheWarmUpRedrawsOnlyWeakLessons)
{
    AppData app = viikko(5, 8);
    app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = app.painota_aamua = false;
    for (int g = 1; g <= 2; ++g)
        app.ryh.push_back(teeResurssi(lajiRyhma, g));
    for (int t = 1; t <= 4; ++t)
        app.opet.push_back(teeResurssi(lajiOpettaja, t));
    for (int c = 1; c <= 4; ++c) {
        opetusaine a;
        a.idnro = c;
        a.nimi = "C" + std::to_string(c);
        app.aineet.push_back(a);
    }
    // Class 1: three lessons in a row on Monday (bonus), one alone on
    // Friday afternoon; class 2 likewise on Tuesday.
    osumaAt(app, 1, 1, {1}, 1);
    osumaAt(app, 2, 2, {1}, 2);
    osumaAt(app, 3, 3, {1}, 3);
    osumaAt(app, 40, 4, {1}, 4);
    osumaAt(app, 9, 1, {2}, 1);
    osumaAt(app, 10, 2, {2}, 2);
    osumaAt(app, 11, 3, {2}, 3);
    LaadinnanTila tila;
    tila.terveysraja = 30;
    Laadinta l(app, tila);
    l.annaTerveysLuvut();
    std::vector<int32_t> vahvat;
    for (size_t i = 0; i < app.osut.size(); ++i)
        if (app.osut[i].terveys > 10)
            vahvat.push_back(int32_t(i));
    ASSERT_FALSE(vahvat.empty());
    ASSERT_LT(vahvat.size(), app.osut.size());
    ASSERT_LE(app.osut[3].terveys, 10);
    const AppData ennen = app;
    for (uint64_t siemen = 1; siemen <= 5; ++siemen) {
        tila.siemen = siemen;
        l.ajatosumilleLooppi();
        ASSERT_TRUE(tila.listattu);
        for (int32_t i : vahvat)
            EXPECT_EQ(app.osut[size_t(i)].aikatauluID, ennen.osut[size_t(i)].aikatauluID);
        app.osut = ennen.osut;
    }
}

// A run capped by generations that reaches the steps gives the same
// timetable for the same seed, and another for another seed; also on a
// school with a lesson of every class.
TEST(Improvement, TheSameSeedGivesTheSameResultWithStepsToo)
{
    for (const int32_t laajoja : {0, 1}) {
        SCOPED_TRACE(laajoja);
        auto aja = [laajoja](uint64_t siemen, AjonTulos* tulos = nullptr) {
            AppData app;
            KoulunAsetukset k;
            k.koko = KoulunKoko::pieni;
            k.siemen = 8;
            k.valinnaiset = false;
            k.laajoja = laajoja;
            k.laajanLuokkia = 10;
            teeKoulu(app, k);
            AjonAsetukset a;
            a.siemen = siemen;
            a.terveysraja = 1000;
            a.sukupolviaEnintaan = 60;
            a.askeliaKerralla = 30;
            const AjonTulos t = ajaLaadinta(app, a);
            if (tulos)
                *tulos = t;
            return app.osut;
        };
        AjonTulos t;
        const auto a = aja(3, &t);
        EXPECT_GT(t.vaiheet.askeleet, 0);
        EXPECT_EQ(a, aja(3));
        EXPECT_NE(a, aja(4));
    }
}

// The warm-up ends after a run of generations, fewer on a bigger school,
// that do not beat the last counted best by the margin: a best that rises
// by less keeps the count going, so a warm-up that has levelled off ends.
TEST(Improvement, TheWarmUpEndsWhenTheBestStopsClearlyRising)
{
    bool pieniaNousuja = false;
    std::set<int32_t> odotukset;
    for (uint64_t siemen : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(siemen);
        AppData app;
        // A bigger school waits for fewer idle generations.
        teeKoulu(app, siemen == 5 ? KoulunKoko::keski : KoulunKoko::pieni, siemen);
        LaadinnanTila tila;
        tila.siemen = siemen;
        tila.terveysraja = 1000; // never reached
        Laadinta l(app, tila);
        l.osumanluontiLooppi();
        ASSERT_TRUE(tila.paras.on);
        double laskettu = tila.paras.keskiarvo, edellinen = laskettu;
        int32_t ilman = 0;
        for (int g = 0; g < 500 && !tila.lammitysOhi; ++g) {
            l.ajatosumilleLooppi();
            ASSERT_FALSE(tila.virheessa);
            const double paras = tila.paras.keskiarvo;
            if (paras >= laskettu + lammityksenParannusVahintaan) {
                laskettu = paras;
                ilman = 0;
            } else {
                pieniaNousuja |= paras > edellinen;
                ++ilman;
            }
            edellinen = paras;
            const int32_t odotus = lammitysIlmanParasta(app.osut.size());
            odotukset.insert(odotus);
            ASSERT_EQ(tila.lammitysOhi, ilman >= odotus) << "generation " << g;
        }
        EXPECT_TRUE(tila.lammitysOhi);
    }
    // The schools above show the case the margin is for.
    EXPECT_TRUE(pieniaNousuja);
    EXPECT_EQ(odotukset.size(), 2u);
}

// The score at a rank follows every change of the scores as a selection
// over all of them finds it, and says so when the rank falls among scores
// too far from 0 to be counted (clash penalties pile up to the Int32 floor).
TEST(Improvement, TheScoreAtARankFollowsEveryChange)
{
    Arpoja arpa(11);
    auto arvo = [&] {
        const int32_t r = arpa.valilta(100);
        if (r <= 3)
            return std::numeric_limits<int32_t>::min();
        if (r <= 6)
            return 40000 + arpa.valilta(1000);
        if (r <= 20)
            return -2000 * arpa.valilta(15);
        return arpa.valilta(200) - 120;
    };
    for (const size_t n : {1u, 7u, 400u}) {
        SCOPED_TRACE(n);
        std::vector<osuma> osut(n);
        for (osuma& o : osut)
            o.terveys = arvo();
        const int32_t sija = int32_t(n / 4);
        PisteJakauma jakauma;
        jakauma.rakenna(osut, sija);
        int vastauksia = 0, ohi = 0;
        for (int kierros = 0; kierros < 3000; ++kierros) {
            for (int m = arpa.valilta(5); m > 0; --m) {
                osuma& o = osut[size_t(arpa.valilta(int32_t(n)) - 1)];
                const int32_t vanha = o.terveys;
                // Now and then a run of changes that leaves the rank far below.
                o.terveys = kierros % 500 < 60 ? std::numeric_limits<int32_t>::min() : arvo();
                jakauma.muuta(vanha, o.terveys);
            }
            std::vector<int32_t> arvot;
            for (const osuma& o : osut)
                arvot.push_back(o.terveys);
            std::nth_element(arvot.begin(), arvot.begin() + sija, arvot.end());
            const int32_t odotettu = arvot[size_t(sija)];
            int32_t saatu = 0;
            if (jakauma.arvoSijalla(saatu)) {
                ASSERT_EQ(saatu, odotettu) << "round " << kierros;
                ++vastauksia;
            } else {
                ASSERT_TRUE(odotettu < -(1 << 15) || odotettu >= (1 << 15)) << odotettu;
                ++ohi;
            }
        }
        EXPECT_GT(vastauksia, 0);
        EXPECT_GT(ohi, 0);
    }
}
