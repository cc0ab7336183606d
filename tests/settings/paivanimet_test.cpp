/*
 * Checks the splitting of a comma-separated day list and the building of a new one from typed
 * titles: for each day kokoaPaivalista takes the typed title without commas and line ends, or if
 * nothing is left the current title, or failing that the localized one, and the result has seven
 * days.
 */
#include "settings/paivanimet.h"

#include <gtest/gtest.h>

namespace
{
const std::string paikallinen = "Mo,Tu,We,Th,Fr,Sa,Su";
}

TEST(DayNames, SplitsOnCommas)
{
    EXPECT_TRUE(erottelePaivat("").empty());
    EXPECT_EQ(erottelePaivat("a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(erottelePaivat("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(DayNames, TypedTitlesReplaceOnlyTheirDays)
{
    struct {
        const char* nimi;
        // A row may give fewer than seven titles; the array fills up with empty strings, which
        // stand for untouched fields.
        std::array<std::string, viikonpaivia> kirjoitetut;
        std::string nykyinen, odotettu;
    } const tapaukset[] = {
        {"first typed over the localized list",
         {"Maanantai"},
         paikallinen,
         "Maanantai,Tu,We,Th,Fr,Sa,Su"},
        {"empty field keeps the current title", {"", "x"}, "A,B,C,D,E,F,G", "A,x,C,D,E,F,G"},
        {"comma and line ends cannot add a day",
         {"M,o", "T\ru\n"},
         paikallinen,
         "Mo,Tu,We,Th,Fr,Sa,Su"},
        {"only commas keep the day", {",,,"}, "A,B,C,D,E,F,G", "A,B,C,D,E,F,G"},
        {"short list is filled from the localized one", {}, "A,B", "A,B,We,Th,Fr,Sa,Su"},
        {"long list is cut to seven", {}, "1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7"},
        {"non-ASCII titles",
         {"L\xC3\xA4", "", "", "", "", "", "S\xC3\xB6"},
         paikallinen,
         "L\xC3\xA4,Tu,We,Th,Fr,Sa,S\xC3\xB6"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(kokoaPaivalista(t.kirjoitetut, t.nykyinen, paikallinen), t.odotettu) << t.nimi;
}
