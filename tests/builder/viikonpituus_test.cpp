// Weeks of other lengths than five days: the day-length term shares a
// class's week over the days the week has, and such schools reach a limit.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

namespace
{

struct PituusTapaus {
    const char* nimi;
    int paivia, tunteja;
    std::vector<int> ajat; // one lesson of class 1 at each
    std::vector<int32_t> odotettu;
};

} // namespace

TEST(WeekLength, TheDayLengthTermUsesTheDaysTheWeekHas)
{
    const PituusTapaus tapaukset[] = {
        // Ten lessons on two days: M = 5, both days even.
        {"two days, five a day",
         2,
         10,
         {1, 2, 3, 4, 5, 11, 12, 13, 14, 15},
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        // Four lessons on one day: M = 4.
        {"one day of four", 1, 4, {1, 2, 3, 4}, {5, 5, 5, 5}},
        // Twenty-two lessons on six days: M = 3, so the day of two is
        // within one of it too.
        {"six days",
         6,
         4,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         std::vector<int32_t>(22, 5)},
    };
    for (const PituusTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(paivanMuodonPisteet(t.paivia, t.tunteja, t.ajat), t.odotettu);
    }
}

// Generated schools of one day of four periods and of two days of twelve
// reach a limit within a few generations; dividing by five held both far
// beneath it.
TEST(WeekLength, ShortWeeksReachTheLimit)
{
    struct Tapaus {
        int paivia, tunteja;
        double tayttoaste, raja;
    };
    for (const Tapaus& t : {Tapaus{1, 4, 1.0, 30.0}, Tapaus{2, 12, 0, 15.0}}) {
        SCOPED_TRACE(t.paivia);
        KoulunAsetukset k;
        k.koko = KoulunKoko::pieni;
        k.luokkia = 4;
        k.paivia = t.paivia;
        k.paivanTunnit = t.tunteja;
        k.tayttoaste = t.tayttoaste;
        AppData app;
        teeKoulu(app, k);
        const AjonTulos tulos = rakennaRajaan(app, 1, t.raja, 30);
        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_GE(tulos.summat.keskiarvo, t.raja);
        EXPECT_EQ(tulos.ajatta, 0);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
    }
}
