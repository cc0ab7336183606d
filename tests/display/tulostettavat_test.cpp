/*
 * Checks that the printables come out as pairs of kind and id, grouped by kind and, within a kind,
 * in the order of the school's own arrays.
 */
#include "display/tulostettavat.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

using namespace naytto_testi;

TEST(Printables, ChosenKindsInKindAndArrayOrder)
{
    AppData app = koulu();
    // By name Aalto would come before the others; it must stay last, where it was added.
    app.opet.push_back(teeResurssi(lajiOpettaja, 7, "Aalto"));
    auto pari = [](const std::vector<Tulostettava>& v) {
        std::vector<std::pair<int32_t, int32_t>> p;
        for (const Tulostettava& t : v)
            p.emplace_back(t.laji, t.id);
        return p;
    };
    using V = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(pari(tulostettavat(app, true, false, true, false)),
              (V{{0, 1}, {0, 2}, {0, 7}, {3, 1}, {3, 2}}));
    EXPECT_EQ(pari(tulostettavat(app, false, false, false, true)), (V{{4, 1}, {4, 2}}));
    EXPECT_TRUE(tulostettavat(app, false, false, false, false).empty());
    app.ryh.clear();
    EXPECT_EQ(tulostettavat(app, false, true, false, true).size(), 2u);
}
