// A period a class is marked unavailable at (a lunch taken in turns) is no
// gap in its day: not in the gap count, the day-shape score or the gap pass,
// and a build on such a school gets to its limit with every mark kept.
#include "apu.h"
#include "builder/arpoja.h"
#include "builder/laadinta.h"
#include "model/tiedostot.h"
#include "model/viikko.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Two days of nine periods; classes 1 and 2, teacher 1.
AppData kahdenPaivanViikko()
{
    AppData app = viikko(2, 9);
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    app.opet = {teeResurssi(lajiOpettaja, 1)};
    return app;
}

} // namespace

TEST(UnavailableIsNoGap, GapCountAndDayShapeTerm)
{
    struct T {
        const char* nimi;
        std::vector<int> ajat; // class 1's lessons, teacher 1's too
        int hyppyja;           // the gap count
        int32_t hyppyyn;       // each lesson's gap term
        // The unavailable periods of class 1, class 2 and teacher 1.
        std::vector<int32_t> luokka1 = {}, luokka2 = {}, opettaja = {};
    } tapaukset[] = {
        {"the marked period is the only free one", {1, 2, 4}, 0, 0, {3}},
        {"no mark", {1, 2, 4}, 1, -24},
        {"two marks and one gap", {1, 4, 6}, 1, -24, {2, 3}},
        {"a real gap after the mark", {1, 2, 4, 6}, 1, -32, {3}},
        {"a lesson standing at the mark", {1, 3, 5}, 2, -24, {3}},
        {"marks outside the day's lessons", {2, 3}, 0, 0, {1, 4, 9}},
        {"the second day's gap, a mark on the first", {1, 2, 10, 12}, 0, 0, {3, 11}},
        {"another class's mark", {1, 2, 4}, 1, -24, {}, {3}},
        {"the teacher's mark", {1, 2, 4}, 1, -24, {}, {}, {3}},
    };
    for (const T& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kahdenPaivanViikko();
        app.ryh[0].varatutAjat = t.luokka1;
        app.ryh[1].varatutAjat = t.luokka2;
        app.opet[0].varatutAjat = t.opettaja;
        for (int a : t.ajat)
            osumaAt(app, a, 1, {1}, 1);
        LaadinnanTila tila;
        EXPECT_EQ(Laadinta(app, tila).montaHyppyTuntia(), t.hyppyja);

        // The gap term alone.
        app.optimoiRyhPaivanPituudet = app.painota_aamua = false;
        Laadinta(app, tila).annaTerveysPaivanTunneille();
        EXPECT_EQ(pisteet(app), std::vector<int32_t>(t.ajat.size(), t.hyppyyn));
    }
}

// Lessons of teacher 1 and class 1 at periods 1, 3 and 4: the lone first
// lesson charges the two that lie one free period away, in the teacher's
// week (3 and 4) and in the class's (4 and 5), unless that period is one
// the teacher or the class is marked unavailable at.
TEST(UnavailableIsNoGap, TimelineTermsAcrossAMark)
{
    struct T {
        std::vector<int32_t> opettaja, luokka;
        std::vector<int32_t> odotettu;
    } tapaukset[] = {
        {{}, {}, {0, 23, 21}},   {{2}, {}, {0, 26, 25}},  {{}, {2}, {0, 27, 26}},
        {{2}, {2}, {0, 30, 30}}, {{3}, {5}, {0, 23, 21}}, // marks elsewhere change nothing
    };
    for (const T& t : tapaukset) {
        AppData app = kahdenPaivanViikko();
        app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = false;
        app.opet[0].varatutAjat = t.opettaja;
        app.ryh[0].varatutAjat = t.luokka;
        for (int a : {1, 3, 4})
            osumaAt(app, a, 1, {1}, 1);
        LaadinnanTila tila;
        Laadinta(app, tila).annaTerveysLuvut();
        EXPECT_EQ(pisteet(app), t.odotettu) << t.opettaja.size() << " " << t.luokka.size();
    }
}

TEST(UnavailableIsNoGap, GapPassFillsTheGapPastTheMark)
{
    // Period 3 is the class's lunch: the gap to fill is 5, and the last
    // lesson goes there.
    AppData app = kahdenPaivanViikko();
    app.ryh[0].varatutAjat = {3};
    for (int a : {1, 2, 4, 6})
        osumaAt(app, a, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila).taytaHyppyTunnit();
    std::vector<int32_t> ajat;
    for (const osuma& o : app.osut)
        ajat.push_back(o.aikatauluID);
    EXPECT_EQ(ajat, (std::vector<int32_t>{1, 2, 4, 5}));

    // A day whose only free period is the mark is left as it is.
    AppData ehja = kahdenPaivanViikko();
    ehja.ryh[0].varatutAjat = {3};
    for (int a : {1, 2, 4})
        osumaAt(ehja, a, 1, {1});
    Laadinta(ehja, tila).taytaHyppyTunnit();
    EXPECT_EQ(ehja.osut.back().aikatauluID, 4);
}

// Random moves in a generated school whose classes and teachers have
// marks, some of them on lessons: each step's rescore gives the scores of a
// full rescore.
TEST(UnavailableIsNoGap, StepRescoreAgreesWithAFullRescore)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 4);
    rakennaRajaan(app, 4, 5, 50);
    Arpoja arpa(4);
    const int32_t P = int32_t(app.tuntiajat.size());
    for (resurssi& r : app.ryh)
        r.varatutAjat = {4, 13, arpa.valilta(P), arpa.valilta(P)};
    for (resurssi& r : app.opet)
        r.varatutAjat = {5, arpa.valilta(P)};
    auto taysi = [](const AppData& a) {
        AppData kopio = a;
        LaadinnanTila t;
        Laadinta(kopio, t).annaTerveysLuvut();
        return pisteet(kopio);
    };
    LaadinnanTila tila;
    Laadinta l(app, tila);
    ASSERT_TRUE(l.aloitaOsaPisteytys());
    ASSERT_TRUE(samatPisteet(app, taysi(app)));
    const int32_t n = int32_t(app.osut.size());
    for (int askel = 0; askel < 800; ++askel) {
        std::vector<int32_t> siirretyt;
        for (int32_t m = arpa.valilta(3); m > 0; --m) {
            const int32_t i = arpa.valilta(n) - 1;
            app.osut[size_t(i)].aikatauluID = arpa.valilta(P);
            siirretyt.push_back(i);
        }
        l.pisteytaSiirretyt(siirretyt);
        ASSERT_EQ(l.tarkista(), "") << "step " << askel;
        ASSERT_TRUE(samatPisteet(app, taysi(app))) << "step " << askel;
    }
}

// Both examples with every class unavailable at the fourth period of each
// day reach the default limit, and the small one 35, whose improvement
// steps run with the self-check after each; no lesson of a class stands at
// its mark.
TEST(UnavailableIsNoGap, ExamplesWithALunchPeriodReachTheLimit)
{
    for (auto [koulu, raja] : {std::pair<const char*, double>{"small-school", 10},
                               {"medium-school", 10},
                               {"small-school", 35}}) {
        SCOPED_TRACE(std::string(koulu) + " limit " + std::to_string(int(raja)));
        AppData app;
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(
            std::string(TK_TEST_DATA_DIR) + "/../../examples/" + koulu + ".ljpr", app, virhe))
            << virhe;
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        kaikkiValinnat(app);
        const Viikko v = teeViikko(app);
        std::vector<int32_t> lounaat;
        for (const Paivaruni& runi : v.runit)
            for (size_t i = 0; i < v.jaksot.size(); ++i)
                if (v.jaksot[i].aikaNro == runi.alku + 3) {
                    lounaat.push_back(int32_t(i) + 1);
                    break;
                }
        ASSERT_EQ(lounaat.size(), v.runit.size());
        for (resurssi& r : app.ryh)
            r.varatutAjat = lounaat;

        AjonAsetukset a;
        a.siemen = 1;
        a.terveysraja = raja;
        a.sukupolviaEnintaan = 3000;
        a.tarkistaAskeleet = true;
        const AjonTulos tulos = ajaLaadinta(app, a);
        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_GE(tulos.summat.keskiarvo, raja);
        EXPECT_EQ(tulos.ajatta, 0);
        for (const osuma& o : app.osut) {
            if (!o.ryhmanID.empty()) {
                EXPECT_EQ(std::count(lounaat.begin(), lounaat.end(), o.aikatauluID), 0)
                    << "lesson " << o.osumaID;
            }
        }
    }
}
