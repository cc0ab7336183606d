// Years of subgroups that take their lessons in parallel courses: the
// improvement steps move a lesson time of the whole year at once.
#include "apu.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

// Moving one course of a lesson time alone double-books its subgroups and
// scatters the rest of the year; such a school stays far below the limit
// unless the lessons the subgroups share move together.
TEST(Subgroups, AYearOfParallelCoursesReachesTheLimit)
{
    KoulunAsetukset a;
    a.siemen = 2;
    a.luokkia = 360;
    a.tayttoaste = 0.65;
    a.paivia = 5;
    a.paivanTunnit = 12;
    a.alaryhmat = true;
    a.ryhmiaTunnilla = 36;
    a.epatasaisiaVuosia = 1;
    a.pitkiaPalikoita = 0.15;
    a.ilmanOpettajaa = 0.15;
    AppData app;
    teeKoulu(app, a);
    const AjonTulos t = rakennaRajaan(app, 1, 10, 150);
    EXPECT_EQ(t.loppu, AjonTulos::valmis);
    EXPECT_GE(t.summat.keskiarvo, 10.0);
    EXPECT_EQ(t.ajatta, 0);
    EXPECT_EQ(kaksoisvaraukset(app), 0);
}
