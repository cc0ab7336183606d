// A section's lines as both readers take them: split at CR across the
// decoder's pieces, with the last line ended by a CR or by the section's end.
#include "model/kpsalaus.h"
#include "model/osiorivit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Each row gives a text, the rule for its last line, whether the walk should succeed and the lines
// it should hand out. The text is encoded first, because OsionRivit takes encoded content and
// decodes it while walking.
TEST(SectionLines, SplitAtCrAcrossPiecesWithEachRuleForTheLastLine)
{
    // Longer than one decoded piece, so that it runs on into the next.
    const std::string pitka(100000, 'x');
    using Rivit = std::vector<std::string>;
    struct Tapaus {
        const char* nimi;
        std::string teksti;
        ViimeinenRivi loppu;
        bool ehja;
        Rivit rivit;
    };
    const Tapaus tapaukset[] = {
        {"empty, CR rule", "", ViimeinenRivi::cr, true, {}},
        {"empty, end rule", "", ViimeinenRivi::ilman, true, {}},
        {"every line with CR", "a\r\rb\r", ViimeinenRivi::cr, true, {"a", "", "b"}},
        {"text after the last CR", "a\rb", ViimeinenRivi::cr, false, {"a"}},
        {"last line at the end", "a\rb", ViimeinenRivi::ilman, true, {"a", "b"}},
        {"a CR after the last line", "a\r", ViimeinenRivi::ilman, true, {"a", ""}},
        {"long lines, CR rule",
         pitka + "\ry\r" + pitka + "\r",
         ViimeinenRivi::cr,
         true,
         {pitka, "y", pitka}},
        {"long lines, end rule", "y\r" + pitka, ViimeinenRivi::ilman, true, {"y", pitka}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::string sisalto = KPSalaus::KPSkoodaaTeksti(t.teksti, true);
        const OsionRivit rivit(sisalto, t.loppu);
        ASSERT_TRUE(rivit.onBase64());
        Rivit luetut;
        size_t luettu = 0;
        // The first callback gets a line without its CR and returns true to go on. For "a\rb"
        // under the CR rule it gets "a", and then the walk returns false because no CR ends "b".
        EXPECT_EQ(rivit.jokaRivi(
                      [&](std::string_view r) {
                          luetut.emplace_back(r);
                          return true;
                      },
                      [&](size_t n) { luettu = n; }),
                  t.ehja);
        EXPECT_EQ(luetut, t.rivit);
        // The progress count ends at the full encoded size in the failing row too: a missing last
        // CR shows only when all the content has been read.
        EXPECT_EQ(luettu, sisalto.size());
        if (t.ehja) {
            EXPECT_EQ(rivit.maara(), t.rivit.size());
        }
    }
}

TEST(SectionLines, StopsAtTheFirstLineRefusedAndRefusesWhatIsNotBase64)
{
    const std::string sisalto = KPSalaus::KPSkoodaaTeksti("a\rb\rc", true);
    std::vector<std::string> luetut;
    // "b" is stored before the callback refuses it, so the list ends with "b" and "c" is never
    // handed out.
    EXPECT_FALSE(OsionRivit(sisalto, ViimeinenRivi::ilman).jokaRivi([&](std::string_view r) {
        luetut.emplace_back(r);
        return r != "b";
    }));
    EXPECT_EQ(luetut, (std::vector<std::string>{"a", "b"}));

    // Three characters are not a whole group of four, so the content fails as base64 before its
    // lines matter.
    const OsionRivit rikki("YQ=", ViimeinenRivi::ilman);
    EXPECT_FALSE(rikki.onBase64());
    EXPECT_FALSE(rikki.jokaRivi([](std::string_view) { return true; }));
}

} // namespace
