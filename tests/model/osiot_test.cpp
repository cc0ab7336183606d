/*
 * Checks the text form of sections: lisaaOsio appends a tag line, the content and the same tag
 * line again, and etsiOsio finds the content between two such lines. A tag counts only with a CR
 * on both sides.
 */
#include "model/osiot.h"

#include <gtest/gtest.h>

namespace
{

TEST(Sections, WritesTagContentTag)
{
    std::string t = "head\r";
    lisaaOsio(t, "<1.0>", "abc");
    lisaaOsio(t, "<2.0>", "");
    EXPECT_EQ(t, "head\r<1.0>\rabc\r<1.0>\r<2.0>\r\r<2.0>\r");
}

TEST(Sections, FindsSections)
{
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        int kynnys;
        std::optional<std::string> sisalto;
    };
    // The threshold decides what a missing closing tag means: with 2 nothing is found, with 1 the
    // content runs to the end of the text, so "abc\rmore\r" comes back with its last CR.
    const Tapaus tapaukset[] = {
        {"plain", "h\r<1>\rabc\r<1>\r", 2, "abc"},
        {"empty body", "h\r<1>\r\r<1>\r", 2, ""},
        {"closing tag missing", "h\r<1>\rabc\r", 2, std::nullopt},
        {"closing tag missing, preferences", "h\r<1>\rabc\rmore\r", 1, "abc\rmore\r"},
        {"preferences, both tags", "h\r<1>\rabc\r<1>\r<2>\rx\r<2>\r", 1, "abc"},
        {"first of two sections wins", "h\r<1>\ra\r<1>\r<1>\rb\r<1>\r", 2, "a"},
        {"first line is never a tag", "<1>\rabc\r<1>\r", 2, std::nullopt},
        {"line feeds end no line", "h\n<1>\nabc\n<1>\n", 2, std::nullopt},
        {"CR LF ends no line", "h\r\n<1>\r\nabc\r\n<1>\r\n", 2, std::nullopt},
        {"empty lines between sections", "h\r\r<2>\rx\r<2>\r\r<1>\rabc\r<1>\r", 2, "abc"},
        {"tag not asked for", "h\r<12>\rabc\r<12>\r", 2, std::nullopt},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(etsiOsio(t.teksti, "<1>", t.kynnys), t.sisalto) << t.nimi;
}

} // namespace
