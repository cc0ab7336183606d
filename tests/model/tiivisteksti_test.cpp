// The compact text field: texts on both sides of the inside/heap boundary
// read back whole and NUL-ended through every way of making and assigning.
#include "model/tiivisteksti.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(CompactText, KeepsEveryLengthWholeThroughCopiesAndMoves)
{
    const std::string tapaukset[] = {
        "",
        "a",
        "Ma 8:00-8:45",
        std::string(14, 'x'),
        std::string(15, 'y'),
        std::string("n\0l", 3),
        std::string(300, 'z') + "\xC3\xA4",
    };
    for (const std::string& s : tapaukset) {
        const TiivisTeksti t(s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.str(), s);
        EXPECT_EQ(t.c_str()[s.size()], '\0') << s.size();
        TiivisTeksti kopio = t;
        TiivisTeksti siirretty = std::move(kopio);
        EXPECT_EQ(siirretty, t);
        EXPECT_TRUE(kopio.empty());
        TiivisTeksti vanha("an older text, long enough to be on the heap");
        vanha = t;
        EXPECT_EQ(vanha.str(), s);
        vanha = std::move(siirretty);
        EXPECT_EQ(vanha.str(), s);
        const TiivisTeksti& sama = vanha;
        vanha = sama; // a text assigned to itself stays
        EXPECT_EQ(vanha.str(), s);
    }
}

TEST(CompactText, TakesAPieceOfItselfAndComparesAsAString)
{
    TiivisTeksti t(std::string(40, 'a') + "tail");
    t = t.nakyma().substr(36);
    EXPECT_EQ(t, "aaaatail");
    t = std::string_view(t).substr(4);
    EXPECT_EQ(t, std::string("tail"));
    EXPECT_EQ("x" + t + "y", "xtaily");
    EXPECT_LT(TiivisTeksti("Ma"), TiivisTeksti("Ti"));
    EXPECT_TRUE(t.starts_with("ta"));
    EXPECT_EQ(t.find('i'), 2u);
    t.clear();
    EXPECT_EQ(t, "");
}
