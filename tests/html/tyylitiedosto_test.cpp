// The style sheet with settings left empty: every declaration written has a
// value, and a font without a size still reaches the browser as a family.
#include "html/sivusto.h"
#include "html/tyylitiedosto.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{

// The settings a first export has: page colours, nothing else.
HtmlVientiAsetukset alkuasetukset()
{
    // The fields not set here keep their defaults, and the tests below count on fonts, sizes and
    // cell colours starting out empty. A changed default would show up first in the full sheet
    // expected by FirstExportWritesOnlyDeclarationsWithValues.
    HtmlVientiAsetukset a;
    a.taustavari = "FFFFFF";
    a.tekstivari = "000000";
    a.kehystapa = -1;
    return a;
}

// The rule of a selector, from its opening line to its closing brace.
std::string saanto(const std::string& tyyli, const std::string& valitsin)
{
    // The first rule has no carriage return before it, so it is looked for at position 0 alone;
    // later rules must follow one. That keeps a short selector such as p from matching the end of
    // a longer one.
    size_t kohta =
        tyyli.rfind(valitsin + " {\r", 0) == 0 ? 0 : tyyli.find("\r" + valitsin + " {\r");
    // This text equals no expected rule, so a missing selector fails the comparison and names
    // itself in the message.
    if (kohta == std::string::npos)
        return "(no rule " + valitsin + ")";
    // A later match points at the carriage return before the selector, which is not part of the
    // rule.
    if (kohta > 0)
        ++kohta;
    // The length takes in the brace: for "p {\r}" starting at 20 the brace is at 24, and 24 + 1 -
    // 20 gives 5 characters.
    return tyyli.substr(kohta, tyyli.find('}', kohta) + 1 - kohta);
}

// Every declaration line has a name and a value after it, a colour a digit
// after its number sign.
void tarkistaMaareet(const std::string& tyyli)
{
    // The sheet ends its lines with a bare carriage return, so getline splits on that. Selector
    // lines, braces and blank lines have no colon and are passed over.
    std::istringstream rivit(tyyli);
    std::string rivi;
    while (std::getline(rivit, rivi, '\r')) {
        const size_t kaksoispiste = rivi.find(':');
        if (kaksoispiste == std::string::npos)
            continue;
        std::string arvo = rivi.substr(kaksoispiste + 1);
        // The last declaration of a rule carries no semicolon, so both endings are accepted.
        if (!arvo.empty() && arvo.back() == ';')
            arvo.pop_back();
        // The blank after the colon is still in arvo, so a value has to begin at index 1. An empty
        // value, as in "color: ;", gives npos and fails.
        EXPECT_EQ(arvo.find_first_not_of(' '), 1u) << "[" << rivi << "]";
        // Two blanks in a row would mean that an empty part was joined in, as in "font: bold
        // Arial" with the size missing.
        EXPECT_EQ(arvo.find("  "), std::string::npos) << "[" << rivi << "]";
        // A colour without digits leaves " #", which is 2 characters long; " #FFFFFF" has 8.
        if (arvo.size() > 1 && arvo[1] == '#') {
            EXPECT_GT(arvo.size(), 2u) << "[" << rivi << "]";
        }
    }
}

} // namespace

// The whole sheet is compared, so the order of the rules, the blank lines and the missing line end
// after the last brace all count. The p and td.cll rules stay in the sheet with empty bodies when
// no setting fills them.
TEST(StyleSheet, FirstExportWritesOnlyDeclarationsWithValues)
{
    const std::string tyyli = teeTyylitiedosto(alkuasetukset());
    EXPECT_EQ(tyyli, "BODY {\r"
                     "background-color: #FFFFFF;\r"
                     "background-image: none;\r"
                     "font-size: 12pt;\r"
                     "color: #000000\r"
                     "}\r"
                     "\r"
                     "H1, H2, H3, H4, H5, H6, H7 {\r"
                     "text-align: center\r"
                     "}\r"
                     "\r"
                     "p {\r"
                     "}\r"
                     "\r"
                     "table {\r"
                     "text-align: center;\r"
                     "width: 98%;\r"
                     "margin-left: 10px\r"
                     "}\r"
                     "\r"
                     "\r"
                     "td.wd {\r"
                     "font-weight: bold\r"
                     "}\r"
                     "\r"
                     "td.tm {\r"
                     "font-weight: bold\r"
                     "}\r"
                     "\r"
                     "td.cll {\r"
                     "}");
    tarkistaMaareet(tyyli);
}

TEST(StyleSheet, EmptySettingsLeaveTheirDeclarationsOut)
{
    struct Tapaus {
        const char* nimi;
        // Changes the starting settings before the sheet is made; what it leaves alone stays as
        // alkuasetukset() set it.
        std::function<void(HtmlVientiAsetukset&)> aseta;
        const char* valitsin;
        const char* odotettu;
    };
    const Tapaus tapaukset[] = {
        {"lesson font without a size",
         [](HtmlVientiAsetukset& a) { a.tuntifontti = "Courier New, monospace"; }, "td.cll",
         "td.cll {\rfont-family: Courier New, monospace\r}"},
        {"paragraph font without a size",
         [](HtmlVientiAsetukset& a) { a.tuntifontti = "Courier New, monospace"; }, "p",
         "p {\rfont-family: Courier New, monospace\r}"},
        {"lesson size without a font, with a colour",
         [](HtmlVientiAsetukset& a) {
             // A size alone becomes font-size. It ends in a semicolon here because the background
             // colour follows it.
             a.tuntikoko = "large";
             a.taustaopptunnit = "FFFFCC";
         },
         "td.cll", "td.cll {\rfont-size: large;\rbackground-color: #FFFFCC\r}"},
        {"lesson size and font",
         [](HtmlVientiAsetukset& a) {
             // With both size and family given, the two are joined in the font shorthand, size
             // first.
             a.tuntikoko = "small";
             a.tuntifontti = "Times";
         },
         "td.cll", "td.cll {\rfont: small Times\r}"},
        {"heading font without a size stays bold",
         [](HtmlVientiAsetukset& a) { a.otsifontti = "Georgia, serif"; }, "td.wd",
         "td.wd {\rfont-weight: bold;\rfont-family: Georgia, serif\r}"},
        {"heading font reaches the headings",
         [](HtmlVientiAsetukset& a) { a.otsifontti = "Georgia, serif"; },
         "H1, H2, H3, H4, H5, H6, H7",
         "H1, H2, H3, H4, H5, H6, H7 {\rfont-family: Georgia, serif;\rtext-align: center\r}"},
        {"time size without a font",
         [](HtmlVientiAsetukset& a) {
             a.aikaotsikoko = "x-large";
             a.taustaaikaotsikot = "CCCCCC";
         },
         "td.tm", "td.tm {\rfont-weight: bold;\rfont-size: x-large;\rbackground-color: #CCCCCC\r}"},
        {"time size and font",
         [](HtmlVientiAsetukset& a) {
             // The shorthand resets the weight in a browser, so bold stands inside it and not in a
             // font-weight of its own.
             a.aikaotsikoko = "small";
             a.aikaotsifontti = "Arial";
         },
         "td.tm", "td.tm {\rfont: bold small Arial\r}"},
        {"blanks count as empty",
         [](HtmlVientiAsetukset& a) {
             // One blank or several make no difference, and a blank colour is dropped just as a
             // blank font is.
             a.tuntikoko = "  ";
             a.tuntifontti = " ";
             a.taustaopptunnit = " ";
         },
         "td.cll", "td.cll {\r}"},
        {"page background empty", [](HtmlVientiAsetukset& a) { a.taustavari.clear(); }, "BODY",
         "BODY {\rbackground-image: none;\rfont-size: 12pt;\rcolor: #000000\r}"},
        {"text colour empty: the last declaration has no semicolon",
         [](HtmlVientiAsetukset& a) { a.tekstivari.clear(); }, "BODY",
         "BODY {\rbackground-color: #FFFFFF;\rbackground-image: none;\rfont-size: 12pt\r}"},
        {"a letter outside ASCII in a family alone",
         [](HtmlVientiAsetukset& a) { a.tuntifontti = "Ty\xC3\xB6 Sans"; }, "td.cll",
         "td.cll {\rfont-family: Ty\\0000F6 Sans\r}"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Each case starts from fresh settings, so no case inherits what an earlier one set.
        HtmlVientiAsetukset a = alkuasetukset();
        t.aseta(a);
        const std::string tyyli = teeTyylitiedosto(a);
        EXPECT_EQ(saanto(tyyli, t.valitsin), t.odotettu);
        // One setting can reach several rules, as the lesson font reaches both p and td.cll. The
        // comparison above sees one rule, so the form of the declarations is checked over the
        // whole sheet.
        tarkistaMaareet(tyyli);
    }
}
