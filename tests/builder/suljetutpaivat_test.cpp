// A day a class cannot use, because the class or every teacher of its
// lessons is unavailable all day, is no day of its week: the day-length and
// empty-day terms score its week as in a week without that day.
#include "apu.h"
#include "builder/arpoja.h"

#include <gtest/gtest.h>

namespace
{

// Class 1's twelve lessons, Monday to Thursday, of teacher 11 or (with
// `kaksiOpettajaa`) of teachers 11 and 12 by turns; a class 2 of one
// Friday lesson, so the week has lessons on Friday. Periods of eight a day.
AppData luokanViikko(int paivia, bool kaksiOpettajaa)
{
    AppData app = viikko(paivia, 8);
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2)};
    app.opet = {teeResurssi(lajiOpettaja, 11), teeResurssi(lajiOpettaja, 12),
                teeResurssi(lajiOpettaja, 13)};
    const std::vector<int> ajat = {1, 2, 3, 9, 10, 12, 17, 18, 25, 26, 27, 28};
    for (size_t k = 0; k < ajat.size(); ++k)
        osumaAt(app, ajat[k], 100 + int(k) % 4, {1}, kaksiOpettajaa && k % 2 ? 12 : 11);
    if (paivia == 5)
        osumaAt(app, 35, 200, {2}, 13);
    return app;
}

std::vector<int32_t> taysiPisteytys(AppData& app)
{
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
    return pisteet(app);
}

const std::vector<int32_t> perjantai = {33, 34, 35, 36, 37, 38, 39, 40};

struct SuljettuTapaus {
    const char* nimi;
    bool kaksiOpettajaa;
    std::vector<int32_t> luokkaVarattu, ope11Varattu, ope12Varattu;
    bool opeVaraukset; // the option that heeds teachers' unavailable times
    bool kuinNeljassa; // scores as the four-day week, else as the open five-day one
};

} // namespace

TEST(ClosedDay, ScoresAClassWeekAsTheWeekWithoutTheDayItCannotUse)
{
    std::vector<int32_t> perjantaiMuttaYksi(perjantai.begin(), perjantai.end() - 1);
    const std::vector<SuljettuTapaus> tapaukset = {
        {"class unavailable", false, perjantai, {}, {}, true, true},
        {"its one teacher unavailable", false, {}, perjantai, {}, true, true},
        {"both its teachers unavailable", true, {}, perjantai, perjantai, true, true},
        {"class and teacher unavailable by turns",
         false,
         {33, 35, 37, 39},
         {34, 36, 38, 40},
         {},
         true,
         true},
        {"one of its teachers free", true, {}, perjantai, {}, true, false},
        {"class free at one period", false, perjantaiMuttaYksi, {}, {}, true, false},
        {"teachers' times not heeded", false, {}, perjantai, {}, false, false},
    };
    for (const SuljettuTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = luokanViikko(5, t.kaksiOpettajaa);
        app.ryh[0].varatutAjat = t.luokkaVarattu;
        app.opet[0].varatutAjat = t.ope11Varattu;
        app.opet[1].varatutAjat = t.ope12Varattu;
        app.tutkiOpeVaraukset = t.opeVaraukset;

        AppData vertailu = luokanViikko(t.kuinNeljassa ? 4 : 5, t.kaksiOpettajaa);
        vertailu.tutkiOpeVaraukset = t.opeVaraukset;
        std::vector<int32_t> odotettu = taysiPisteytys(vertailu);
        if (t.kuinNeljassa)
            odotettu.push_back(taysiPisteytys(app).back()); // class 2's Friday lesson
        const std::vector<int32_t> saatu = taysiPisteytys(app);
        EXPECT_TRUE(samatPisteet(app, odotettu));
        // The open five-day week scores class 1 otherwise, or the case
        // would show nothing.
        if (t.kuinNeljassa) {
            AppData avoin = luokanViikko(5, t.kaksiOpettajaa);
            avoin.tutkiOpeVaraukset = t.opeVaraukset;
            EXPECT_NE(taysiPisteytys(avoin), saatu);
        }
    }
}

// The step rescore counts the closed day out as the full rescore does,
// while the class's lessons move between its days and empty some of them.
TEST(ClosedDay, TheStepRescoreAgreesWithAFullRescore)
{
    AppData app = luokanViikko(5, true);
    app.opet[0].varatutAjat = perjantai;
    app.opet[1].varatutAjat = perjantai;
    LaadinnanTila tila;
    Laadinta l(app, tila);
    ASSERT_TRUE(l.aloitaOsaPisteytys());
    Arpoja arpa(4);
    int64_t summa = l.pisteytaSiirretyt({});
    for (int askel = 0; askel < 300; ++askel) {
        const int32_t i = arpa.valilta(12) - 1;
        const int32_t ennen = app.osut[size_t(i)].aikatauluID;
        app.osut[size_t(i)].aikatauluID = arpa.valilta(32);
        const int64_t uusi = l.pisteytaSiirretyt({i});
        ASSERT_EQ(l.tarkista(), "") << "step " << askel;
        AppData kopio = app;
        ASSERT_TRUE(samatPisteet(app, taysiPisteytys(kopio))) << "step " << askel;
        if (arpa.valilta(3) == 1) {
            app.osut[size_t(i)].aikatauluID = ennen;
            l.peruPisteytys({i}, summa);
        } else {
            summa = uusi;
        }
    }
}
