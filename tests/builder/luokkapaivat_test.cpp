// Classes' empty days: the count a planner sees, and a higher limit that
// never pays for its points with a class's day.
#include "apu.h"
#include "builder/luokkapaivat.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

TEST(EmptyClassDays, OnlyDaysTheBlocksCouldReachCount)
{
    AppData app = viikko(5, 6);
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2), teeResurssi(lajiRyhma, 3)};
    // Class 1: three double lessons on Monday and Tuesday; one day of the
    // three its blocks could reach is empty.
    for (int alku : {1, 3, 7})
        for (int k = 0; k < 2; ++k) {
            osumaAt(app, alku + k, 1, {1}, 0, 0, 2.0);
            if (k == 0)
                app.osut.back().yhteistunnitSeuraava = int32_t(app.osut.size());
            else
                app.osut.back().yhteistunnitEdellinen = int32_t(app.osut.size()) - 2;
        }
    // Class 2: four lessons, fewer than the days: not counted.
    for (int aika : {1, 2, 3, 4})
        osumaAt(app, aika + 6, 2, {2});
    // Class 3: five single lessons, all on Monday, one of them shared with
    // class 2 and one without a period.
    for (int aika : {2, 3, 4, 5})
        osumaAt(app, aika, 3, {3});
    osumaAt(app, 0, 3, {3});
    EXPECT_EQ(vapaatLuokkapaivat(app), (std::vector<int32_t>{1, -1, 4}));
}

// A day a class is unavailable at every period is no day it could use, while
// the builder keeps to classes' unavailable times: five single lessons from
// Monday to Thursday leave no empty day of four, but one of five for a class
// that could have had Friday.
TEST(EmptyClassDays, ADayTheClassCannotUseIsNotEmpty)
{
    struct Tapaus {
        bool perjantaiVarattu, varauksetHuomioon;
        int32_t tyhjia;
    };
    for (const Tapaus& t : {Tapaus{true, true, 0}, Tapaus{false, true, 1}, Tapaus{true, false, 1},
                            Tapaus{false, false, 1}}) {
        SCOPED_TRACE(testing::Message() << t.perjantaiVarattu << t.varauksetHuomioon);
        AppData app = viikko(5, 6);
        app.tutkiRyhmaVaraukset = t.varauksetHuomioon;
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        if (t.perjantaiVarattu)
            for (int32_t aika = 25; aika <= 30; ++aika)
                app.ryh[0].varatutAjat.push_back(aika);
        for (int aika : {1, 7, 13, 19, 20})
            osumaAt(app, aika, 1, {1});
        EXPECT_EQ(vapaatLuokkapaivat(app), (std::vector<int32_t>{t.tyhjia}));
    }
}

// Classes of 5-10 lessons a week in blocks of 2-3 beside an ordinary tight
// school: built to 10 and to 30 with the same seed, no class has more empty
// days at 30.
TEST(EmptyClassDays, AHigherLimitNeverEmptiesAClassDayMore)
{
    for (uint64_t siemen : {1u, 3u, 5u}) {
        SCOPED_TRACE(siemen);
        KoulunAsetukset a;
        a.siemen = siemen;
        a.tayttoaste = 0.75;
        a.kevyita = 40;
        AppData koulu;
        teeKoulu(koulu, a);
        std::vector<int32_t> tyhjat[2];
        for (int k = 0; k < 2; ++k) {
            AppData app = koulu;
            const AjonTulos t = rakennaRajaan(app, siemen, k == 0 ? 10 : 30, 3000);
            ASSERT_EQ(t.loppu, AjonTulos::valmis);
            tyhjat[k] = vapaatLuokkapaivat(app);
        }
        for (size_t g = 0; g < tyhjat[0].size(); ++g)
            EXPECT_LE(tyhjat[1][g], tyhjat[0][g]) << koulu.ryh[g].nimi;
    }
}
