#include "model/ikkunapaikka.h"

#include <gtest/gtest.h>

TEST(WindowPlace, OffScreenPlaceMovesOntoTheNearestScreen)
{
    const std::vector<Suorakaide> kaksi{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Tapaus {
        Suorakaide ikkuna, odotettu;
    };
    const Tapaus tapaukset[] = {
        {{100, 120, 767, 500}, {100, 120, 767, 500}},    // on screen: stays
        {{1800, 50, 767, 500}, {1800, 50, 767, 500}},    // across both: stays
        {{4000, 300, 767, 500}, {2433, 300, 767, 500}},  // right of the second
        {{-900, -400, 767, 500}, {0, 0, 767, 500}},      // up and left of the first
        {{500, 1500, 767, 500}, {500, 580, 767, 500}},   // below the first
        {{2500, 1100, 767, 2000}, {2433, 0, 767, 2000}}, // taller than the screen
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(siirraNaytolle(t.ikkuna, kaksi), t.odotettu)
            << t.ikkuna.vasen << "," << t.ikkuna.yla;
    EXPECT_EQ(siirraNaytolle({5000, 5000, 10, 10}, {}), (Suorakaide{5000, 5000, 10, 10}));
}
