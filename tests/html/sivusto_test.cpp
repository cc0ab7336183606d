/*
 * Runs the whole web export into a scratch folder and compares the files byte by byte. One call
 * writes the style sheet if wanted, then a page for each resource of the chosen kinds, and last an
 * index that links the pages written. It reports a message, the number of pages and whether it was
 * stopped, and it can take two callbacks, one asked whether to go on and one told of progress. The
 * helpers below hold the settings and the lines that the expected files share.
 */
#include "html/sivusto.h"
#include "html/tyylitiedosto.h"

#include "html_fixture.h"

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

using namespace html_testi;
namespace fs = std::filesystem;

namespace
{

// Leaves the style sheet out, so the folder holds nothing but the index and the chosen pages.
HtmlVientiAsetukset vainSivut(bool opet, bool ryhmat, bool tilat, bool aineet)
{
    HtmlVientiAsetukset a;
    a.teeOpettajat = opet;
    a.teeRyhmat = ryhmat;
    a.teeTilat = tilat;
    a.teeAineet = aineet;
    a.teeCSS = false;
    return a;
}

// The switches for page kinds and style sheet keep their defaults, which turn them all on. The
// seven pages and the tkstyle.css expected further down rest on that.
HtmlVientiAsetukset esimerkkityyli(int32_t kehystapa)
{
    HtmlVientiAsetukset a;
    a.kehystapa = kehystapa;
    a.kehysleveys = 1;
    a.taustavari = "FFFFFF";
    a.tekstivari = "000000";
    a.taustaviikonpaiva = "99CCFF";
    a.taustaaikaotsikot = "CCCCCC";
    a.taustaopptunnit = "FFFFCC";
    a.otsifontti = a.aikaotsifontti = "Arial, Helvetica, sans-serif";
    a.tuntifontti = "Times New Roman, Times, serif";
    a.otsikoko = "medium";
    a.aikaotsikoko = "small";
    a.tuntikoko = "small";
    return a;
}

const std::vector<std::string> paa = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", "<html>", "<head>"};
// Stands in each page and in the index, also when the export writes no style sheet itself.
const std::string linkki =
    "<link rel=\"stylesheet\" href=\"tkstyle.css\" type=\"text/css\"></head>";

// The name goes in as given, so callers pass it already escaped.
std::string otsake(const std::string& nimi)
{
    return "<title>Timetable --- " + nimi +
           "</title><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">";
}

} // namespace

class Site : public HtmlTesti
{
};

TEST_F(Site, TeacherPageAsInTheWorkedExample)
{
    AppData app;
    app.g_paivalista_taysi = englanniksi;
    lisaaJaksot(app, {"Mo", "Tu"}, {aamu1, aamu2});
    app.opet = {teeResurssi(lajiOpettaja, 7,
                            "M\xC3\xA4rta \xC3\x96"
                            "berg"),
                teeResurssi(lajiOpettaja, 8, "Other")};
    // The one lesson belongs to teacher 8. It is needed so that tables are made at all, while the
    // page compared below, that of teacher 7, shows an empty week.
    lisaaOsuma(app, 1, 1, 8, {}, 0);

    HtmlVientiTulos t = teeHTMLsarja(app, vainSivut(true, false, false, false), kansio, "3.9.2024");
    EXPECT_EQ(t.virhe, "");
    EXPECT_EQ(t.sivuja, 2);
    const std::string taulu =
        "<h1>M&auml;rta &Ouml;berg</h1><table><tr><td class=cll>&nbsp;</td><td class=wd>Monday</td>"
        "<td class=wd>Tuesday</td></tr><tr><td class=tm>8.15&#8212;9.00</td><td "
        "class=cll>&nbsp;</td>"
        "<td class=cll>&nbsp;</td></tr><tr><td class=tm>9.10&#8212;9.55</td><td "
        "class=cll>&nbsp;</td>"
        "<td class=cll>&nbsp;</td></tr></table>";
    // Just the sixth line differs between the two expected pages: first the table, later an empty
    // line.
    auto sivu = [&](const std::string& rivi6) {
        return rivit(
            {paa[0], paa[1], paa[2], otsake("M&auml;rta &Ouml;berg"), linkki, rivi6,
             "<p><a href=\"index.html\">Back</a>&nbsp;&nbsp;&nbsp;Updated in&nbsp;3.9.2024</p>",
             "</body>", "</html>"});
    };
    EXPECT_EQ(lue(kansio / "tto7.html"), sivu(taulu));

    // Before any placement the table line is empty; the page is still written.
    app.osut.clear();
    // Exports into the same folder again, so the earlier files must be replaced in full.
    teeHTMLsarja(app, vainSivut(true, false, false, false), kansio, "3.9.2024");
    EXPECT_EQ(lue(kansio / "tto7.html"), sivu(""));
}

TEST_F(Site, IndexAsInTheWorkedExample)
{
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 3, "Smith"), teeResurssi(lajiOpettaja, 7, "Jones")};
    app.ryh = {teeResurssi(lajiRyhma, 12, "7B")};
    app.tilat = {teeResurssi(lajiTila, 1, "Hall")};
    std::vector<std::pair<int, int>> edistys;
    // The empty braces stand for the callback that is asked whether to go on; without one the
    // export runs to its end. Progress counts pages alone, so the last call is 3 of 3 although the
    // index is written too.
    HtmlVientiTulos t = teeHTMLsarja(app, vainSivut(true, true, false, false), kansio, "x", {},
                                     [&](int a, int b) { edistys.emplace_back(a, b); });
    EXPECT_EQ(t.sivuja, 3);
    EXPECT_EQ(edistys, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Columns come with classes before teachers, whatever the order of writing. There are as many
    // rows as the longest column has names, so the one class is followed by a filler cell beside
    // Jones. The room has no column because its kind was not chosen.
    EXPECT_EQ(lue(kansio / "index.html"),
              rivit({paa[0],
                     paa[1],
                     paa[2],
                     otsake("Timetables"),
                     linkki,
                     "<h1>Timetables</h1><table><tr>",
                     "<td class=wd>Classes</td>",
                     "<td class=wd>Teachers</td>",
                     "</tr>",
                     "<tr>",
                     "<td class=cll><a href=\"ttr12.html\">7B</a></td>",
                     "<td class=cll><a href=\"tto3.html\">Smith</a></td>",
                     "</tr>",
                     "<tr>",
                     "<td class=cll><p>&nbsp;</p></td>",
                     "<td class=cll><a href=\"tto7.html\">Jones</a></td>",
                     "</tr>",
                     "</table>",
                     "</body>",
                     "</html>"}));
    // Without periods the tables are empty, yet every page is written.
    EXPECT_TRUE(fs::exists(kansio / "tto3.html") && fs::exists(kansio / "tto7.html"));
    EXPECT_FALSE(fs::exists(kansio / "ttt1.html") || fs::exists(kansio / "tkstyle.css"));
}

TEST_F(Site, NothingChosenWritesTheBareIndex)
{
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 3, "Smith")};
    HtmlVientiTulos t = teeHTMLsarja(app, vainSivut(false, false, false, false), kansio, "x");
    EXPECT_EQ(t.sivuja, 0);
    EXPECT_EQ(lue(kansio / "index.html"),
              rivit({paa[0], paa[1], paa[2], otsake("Timetables"), linkki,
                     "<h1>Timetables</h1><table><tr>", "</tr>", "</table>", "</body>", "</html>"}));
    // Counts the entries in the folder: index.html and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(kansio), fs::directory_iterator()), 1);
}

TEST_F(Site, StyleSheetAsInTheWorkedExample)
{
    AppData app;
    HtmlVientiAsetukset a = esimerkkityyli(0);
    // With no page kinds chosen the style sheet is still written, as it has a switch of its own.
    a.teeOpettajat = a.teeRyhmat = a.teeTilat = a.teeAineet = false;
    ASSERT_EQ(teeHTMLsarja(app, a, kansio, "x").virhe, "");
    const std::vector<std::string> alku = {"BODY {",
                                           "background-color: #FFFFFF;",
                                           "background-image: none;",
                                           "font-size: 12pt;",
                                           "color: #000000",
                                           "}",
                                           "",
                                           "H1, H2, H3, H4, H5, H6, H7 {",
                                           "font-family: Arial, Helvetica, sans-serif;",
                                           "text-align: center",
                                           "}",
                                           "",
                                           "p {",
                                           "font: small Times New Roman, Times, serif",
                                           "}",
                                           "",
                                           "table {",
                                           "text-align: center;",
                                           "width: 98%;",
                                           "margin-left: 10px",
                                           "}",
                                           ""};
    const std::vector<std::string> loppu = {"",
                                            "td.wd {",
                                            "font: bold medium Arial, Helvetica, sans-serif;",
                                            "background-color: #99CCFF",
                                            "}",
                                            "",
                                            "td.tm {",
                                            "font: bold small Arial, Helvetica, sans-serif;",
                                            "background-color: #CCCCCC",
                                            "}",
                                            "",
                                            "td.cll {",
                                            "font: small Times New Roman, Times, serif;",
                                            "background-color: #FFFFCC",
                                            "}"};
    // Puts the rule for td between the fixed parts. It is the one rule that depends on the border
    // style, and each variant below brings its own closing blank line.
    auto tyyli = [&](std::vector<std::string> td) {
        std::vector<std::string> r = alku;
        r.insert(r.end(), td.begin(), td.end());
        r.insert(r.end(), loppu.begin(), loppu.end());
        return rivit(r);
    };
    const std::string tiedosto = lue(kansio / "tkstyle.css");
    EXPECT_EQ(tiedosto, tyyli({"td {", "border-right: 1px solid;", "border-left: 1px solid;",
                               "border-bottom: 1px solid;", "border-top: 1px solid", "}", ""}));
    // 22 lines before, 7 for the td rule and 15 after make 44 lines, with 43 CRs between them and
    // none at the end.
    EXPECT_EQ(std::count(tiedosto.begin(), tiedosto.end(), '\r'), 43);

    // Style 1 turns the borders off and uses the width as padding on all four sides instead.
    EXPECT_EQ(teeTyylitiedosto(esimerkkityyli(1)),
              tyyli({"td {", "padding: 1 1 1 1;", "border-right: none ;", "border-left: none ;",
                     "border-bottom: none ;", "border-top: none", "}", ""}));
    // For 2, and for a value out of range such as -1, there is no td rule at all, and the
    // neighbouring parts meet with two blank lines.
    EXPECT_EQ(teeTyylitiedosto(esimerkkityyli(2)), tyyli({}));
    EXPECT_EQ(teeTyylitiedosto(esimerkkityyli(-1)), tyyli({}));
    // The width is written as it is, even when negative. The rule ends in two CRs, which gives the
    // blank line after it.
    EXPECT_EQ(teeSolusaanto(0, -2), "td {\rborder-right: -2px solid;\rborder-left: -2px solid;\r"
                                    "border-bottom: -2px solid;\rborder-top: -2px solid\r}\r\r");
    // 23 characters are the opening line of 5 and the padding line of 18, each with its CR.
    EXPECT_EQ(teeSolusaanto(1, 3).substr(0, 23), "td {\rpadding: 3 3 3 3;\r");

    // Settings go in as typed, empty ones not at all; a letter outside
    // ASCII becomes a CSS escape.
    a = HtmlVientiAsetukset{};
    // The letter is U+00F6 and comes out as a backslash and six hex digits. The family stands here
    // in a font-family line of its own, not in the font shorthand that the example above uses for
    // size and family together.
    a.tuntifontti = "Ty\xC3\xB6 Sans";
    const std::string tyhja = teeTyylitiedosto(a);
    // An empty colour written anyway would leave a # with no digits after it.
    EXPECT_EQ(tyhja.find("#;"), std::string::npos) << tyhja;
    EXPECT_NE(tyhja.find("\rfont-family: Ty\\0000F6 Sans\r"), std::string::npos) << tyhja;
}

TEST_F(Site, WithoutTheStyleSheetAnOlderOneStays)
{
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the export starts.
        std::ofstream(kansio / "tkstyle.css") << "mine";
    }
    AppData app;
    teeHTMLsarja(app, vainSivut(true, true, true, true), kansio, "x");
    EXPECT_EQ(lue(kansio / "tkstyle.css"), "mine");
}

TEST_F(Site, DiscontinueStopsBetweenPagesAndTheIndexFollows)
{
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 4, "A"), teeResurssi(lajiOpettaja, 9, "B"),
                teeResurssi(lajiOpettaja, 2, "C")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "R")};
    int kysytty = 0;
    HtmlVientiTulos t = teeHTMLsarja(app, vainSivut(true, true, true, true), kansio, "x",
                                     [&] { return ++kysytty <= 2; });
    EXPECT_TRUE(t.keskeytetty);
    EXPECT_EQ(t.sivuja, 2);
    EXPECT_EQ(kysytty, 3);
    // Pages follow the project's order, 4, 9, 2, not the order of ids, and teachers come before
    // classes.
    EXPECT_TRUE(fs::exists(kansio / "tto4.html") && fs::exists(kansio / "tto9.html"));
    EXPECT_FALSE(fs::exists(kansio / "tto2.html") || fs::exists(kansio / "ttr1.html"));
    const std::string indeksi = lue(kansio / "index.html");
    // The index links just the pages that exist: teacher C is left out, and the class column is
    // missing altogether because no class page was reached.
    EXPECT_NE(indeksi.find("<td class=wd>Teachers</td>\r</tr>\r<tr>\r"
                           "<td class=cll><a href=\"tto4.html\">A</a></td>\r</tr>\r<tr>\r"
                           "<td class=cll><a href=\"tto9.html\">B</a></td>\r</tr>\r</table>"),
              std::string::npos)
        << indeksi;
}

TEST_F(Site, AFolderThatCannotBeWrittenGivesAMessage)
{
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 1, "A"), teeResurssi(lajiOpettaja, 2, "B")};
    HtmlVientiAsetukset a = esimerkkityyli(0);

    // The export does not create the folder. The style sheet is the first file written, so it is
    // the one named in the message, and no page is tried after it.
    HtmlVientiTulos t = teeHTMLsarja(app, a, (kansio / "missing").string(), "x");
    EXPECT_NE(t.virhe.find("could not be written"), std::string::npos) << t.virhe;
    EXPECT_NE(t.virhe.find("tkstyle.css"), std::string::npos) << t.virhe;
    EXPECT_EQ(t.sivuja, 0);

    // A page whose name is taken by a folder: the files before it stay, the
    // rest and the index are not written.
    fs::create_directory(kansio / "tto2.html");
    t = teeHTMLsarja(app, a, kansio.string(), "x");
    EXPECT_NE(t.virhe.find("tto2.html"), std::string::npos) << t.virhe;
    EXPECT_EQ(t.sivuja, 1);
    EXPECT_TRUE(fs::exists(kansio / "tkstyle.css") && fs::exists(kansio / "tto1.html"));
    EXPECT_FALSE(fs::exists(kansio / "index.html"));
}

namespace
{

// The project of the escaping test: a class whose name holds every markup
// character, names outside ASCII and every kind of page.
AppData merkkiprojekti()
{
    AppData app;
    app.g_paivalista_taysi = englanniksi;
    lisaaJaksot(app, {"Mo", "Tu", "We"}, {aamu1, aamu2});
    // The second name is split before Annie because A is a hex digit and would be read as part of
    // the escape \x9C.
    app.opet = {teeResurssi(lajiOpettaja, 1, "M\xC3\xBCller"), teeResurssi(lajiOpettaja, 2,
                                                                           "Ann \xE2\x80\x9C"
                                                                           "Annie\xE2\x80\x9D")};
    app.ryh = {teeResurssi(lajiRyhma, 3, "7A<7B & \"x\""), teeResurssi(lajiRyhma, 4, "8C")};
    app.tilat = {teeResurssi(lajiTila, 5, "Ty\xC3\xB6sali")};
    app.aineet = {aine(6, "Crafts & <Design>"), aine(7, "\xC3\x84idinkieli")};
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
    // Three days of two periods give ids 1 to 6: these lessons stand in Monday's first, Tuesday's
    // second and Wednesday's second period. Room 0 in the middle one matches no room.
    lisaaOsuma(app, 1, 6, 1, {3, 4}, 5);
    lisaaOsuma(app, 4, 7, 2, {3}, 0);
    lisaaOsuma(app, 6, 6, 1, {3}, 5);
    return app;
}

} // namespace

TEST_F(Site, MarkupInNamesIsEscapedAndThePagesArePureAscii)
{
    const AppData app = merkkiprojekti();
    HtmlVientiTulos t = teeHTMLsarja(app, esimerkkityyli(0), kansio, "3.9.2024");
    ASSERT_EQ(t.virhe, "");
    // Two teachers, two classes, one room and two subjects.
    EXPECT_EQ(t.sivuja, 7);

    const std::string luokka = lue(kansio / "ttr3.html");
    EXPECT_NE(luokka.find(otsake("7A&lt;7B &amp; &quot;x&quot;")), std::string::npos) << luokka;
    EXPECT_NE(luokka.find("<h1>7A&lt;7B &amp; &quot;x&quot;</h1>"), std::string::npos);
    // With both extra lines on, a class's cell holds subject, teacher and room. The names are
    // escaped one by one, so the <br> between them remains a tag.
    EXPECT_NE(luokka.find(
                  "<td class=cll>Crafts &amp; &lt;Design&gt;<br>M&uuml;ller<br>Ty&ouml;sali</td>"),
              std::string::npos)
        << luokka;
    EXPECT_NE(
        lue(kansio / "index.html").find("<a href=\"ttr3.html\">7A&lt;7B &amp; &quot;x&quot;</a>"),
        std::string::npos);
    EXPECT_NE(lue(kansio / "tto2.html").find("<h1>Ann &#8220;Annie&#8221;</h1>"),
              std::string::npos);

    // Goes through all the files, the index and style sheet too. Pure ASCII reads the same under
    // the charset named in the page head, and lines must be separated by CR alone.
    for (const auto& e : fs::directory_iterator(kansio)) {
        const std::string sisalto = lue(e.path());
        // Must be unsigned: where char is signed, bytes from 0x80 up would be negative and pass
        // the comparison.
        for (unsigned char c : sisalto) {
            EXPECT_LT(c, 0x80) << e.path();
            EXPECT_NE(c, '\n') << e.path();
        }
    }
}

TEST_F(Site, TidyAcceptsThePages)
{
    // A shell that cannot find tidy gives a non-zero status, and the test is then skipped instead
    // of failing.
    if (std::system("tidy -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "tidy is not installed (apt-get install tidy)";
    AppData app = merkkiprojekti();
    ASSERT_EQ(teeHTMLsarja(app, esimerkkityyli(0), kansio, "3.9.2024").virhe, "");
    std::vector<fs::path> sivut;
    for (const auto& e : fs::directory_iterator(kansio))
        if (e.path().extension() == ".html")
            sivut.push_back(e.path());
    // The seven pages and the index; the style sheet has another extension.
    EXPECT_EQ(sivut.size(), 8u);
    const fs::path raportti = kansio / "tidy.txt";
    for (const fs::path& sivu : sivut) {
        // Tidy is asked for messages alone and writes them to the report file. The quotes keep
        // each path one word for the shell.
        const std::string komento =
            "tidy -q -e -f '" + raportti.string() + "' '" + sivu.string() + "'";
        const int tila = std::system(komento.c_str());
        // system returns a wait status, and the exit code can be taken from it only if the command
        // ended normally.
        ASSERT_TRUE(WIFEXITED(tila));
        // Exit status 2 means errors. The pages open their body without its
        // start tag and their tables carry no summary, as HTML 4.01 allows;
        // any other warning is a fault of ours.
        EXPECT_LT(WEXITSTATUS(tila), 2) << sivu << "\n" << lue(raportti);
        // A status below 2 still allows warnings, so the report is read line by line and each line
        // must be one of the two expected kinds.
        std::istringstream rivit(lue(raportti));
        for (std::string rivi; std::getline(rivit, rivi);)
            EXPECT_TRUE(rivi.find("inserting implicit <body>") != std::string::npos ||
                        rivi.find("lacks \"summary\" attribute") != std::string::npos)
                << sivu << ": " << rivi;
    }
}
