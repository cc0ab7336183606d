/*
 * Checks the older web site export: single pages built in memory first, then whole runs written to
 * a temporary folder. The settings and a date are turned into a page template once, and that
 * template is combined with a name and a table for a resource page, or with lists of files and
 * names for the index. A full run writes the chosen kinds in turn and the index last, and reports
 * an error text and the number of resource pages. The tests of full runs read the files back and
 * often compare them with pages built from the same template, so the exact bytes are pinned down
 * by the tests that build pages directly.
 */
#include "html/lukkaritaulukko.h"
#include "html/vanhasivusto.h"
#include "model/levy.h"
#include "tests/support/testikieli.h"
#include "tests/support/tietueet.h"
#include "texts/tekstihaku.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace
{

// Two teachers, a class, a classroom and two courses sharing the id 7 with a
// teacher, with one lesson so the timetables are not empty.
AppData koulu()
{
    // Teacher Virta and the classroom share id 7, so their pages can stand in one folder only
    // because the file names also carry the kind: tto7.html and ttt7.html. Teacher 12 comes before
    // teacher 7 on purpose for the order tests, as the pages follow the list and not the ids.
    AppData app;
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    app.tuntiajat = {teeResurssi(lajiTuntiaika, 1, "Ma1").apunimella("Ma 8:00-8:45")};
    app.opet = {teeResurssi(lajiOpettaja, 12, "Lahti"), teeResurssi(lajiOpettaja, 7, "Virta")};
    // The name holds markup characters, so a place that forgets to escape it breaks the expected
    // text.
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A<7B & \"x\"")};
    app.tilat = {teeResurssi(lajiTila, 7, "K\u00e4sity\u00f6")};
    opetusaine aine;
    aine.nimi = "MA";
    aine.idnro = 3;
    app.aineet = {aine};
    osuma o;
    o.aikatauluID = 1;
    o.opettajanID = 12;
    o.ryhmanID = {1};
    o.paikanID = 7;
    o.aineenID = 3;
    app.osut = {o};
    return app;
}

HtmlVientiAsetukset asetukset()
{
    // The cell font has no size and the heading size has no font, so each gives a font tag with a
    // single attribute. Frame kind 1 with width 3 appears as cellpadding="3". The switches for the
    // kinds of pages are left at their defaults, which write all four.
    HtmlVientiAsetukset a;
    a.taustavari = "FFFFFF";
    a.tekstivari = "000000";
    a.tuntifontti = "Verdana";
    a.otsikoko = "5";
    a.kehystapa = 1;
    a.kehysleveys = 3;
    return a;
}

// The part of a page between its title and its content, with the colours of asetukset() filled in.
// Tests that use other colours have to spell it out themselves.
const std::string paa = "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                        "charset=iso-8859-1\"></head><body bgcolor=\"#FFFFFF\" text=\"#000000\">";

// Returns a whole file. A failed read is recorded with its path and reason, but the test goes on
// with whatever was read, since an ASSERT cannot be used in a function that returns a value.
std::string lue(const fs::path& polku)
{
    std::string sisalto, virhe;
    EXPECT_TRUE(lueKokoTiedosto(polku.string(), sisalto, virhe)) << polku << ": " << virhe;
    return sisalto;
}

// The names directly in a folder, with subfolders among them. A directory is listed in no fixed
// order, so the set makes the result comparable.
std::set<std::string> tiedostot(const fs::path& kansio)
{
    std::set<std::string> nimet;
    for (const auto& tiedosto : fs::directory_iterator(kansio))
        nimet.insert(tiedosto.path().filename().string());
    return nimet;
}

// Gives each test an empty folder and a known language. Both are set up before the test body,
// because page texts are looked up when the template is made.
class OlderSite : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        tekstihaku::kaytaKielta("C");
        // The test's name and the run's seed go into the folder name, so tests running at the same
        // time do not share a folder.
        kansio = fs::temp_directory_path() /
                 ("tk_vanhasivusto_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A seed can come back in a later run, and files left by a broken-off run would spoil the
        // file lists compared below.
        fs::remove_all(kansio);
        fs::create_directories(kansio);
    }
    void TearDown() override
    {
        fs::remove_all(kansio);
        // The language outlives a single test, and one test here switches to Finnish, so it is put
        // back for the tests that follow.
        testikieli::englanniksi();
    }
    fs::path kansio;
};

} // namespace

TEST_F(OlderSite, ResourcePageAroundItsTimetable)
{
    const VanhaSivupohja pohja = teeVanhaSivupohja(asetukset(), "17.12.2024");
    EXPECT_EQ(teeVanhaSivu(pohja, "Lahti", "<h1>T</h1>"),
              "<html><head><title>Timetable --- Lahti</title>" + paa +
                  "<h1>T</h1>\r<p><a href=\"index.html\"><font face=\"Verdana\">Back</font></a>"
                  "&nbsp;&nbsp;&nbsp;Updated in&nbsp;17.12.2024</p></body></html>");

    // No colours, no cell font and a failed timetable: nothing is left out
    // but the font tags and the table.
    HtmlVientiAsetukset tyhjat;
    // Empty colours still write their attributes with a bare number sign. An empty font, in
    // contrast, removes its tag altogether.
    EXPECT_EQ(teeVanhaSivu(teeVanhaSivupohja(tyhjat, "1.1.2025"), "Lahti", ""),
              "<html><head><title>Timetable --- Lahti</title><meta http-equiv=\"Content-Type\" "
              "content=\"text/html; charset=iso-8859-1\"></head><body bgcolor=\"#\" text=\"#\">\r"
              "<p><a href=\"index.html\">Back</a>&nbsp;&nbsp;&nbsp;Updated in&nbsp;1.1.2025</p>"
              "</body></html>");
}

TEST_F(OlderSite, IndexListsEveryPageInOneClosedTable)
{
    const VanhaSivupohja pohja = teeVanhaSivupohja(asetukset(), "17.12.2024");
    // The two lists belong together by position: the first file name gets the first link text. The
    // heading uses the heading font settings and the links use the cell font.
    EXPECT_EQ(teeVanhaHakemisto(pohja, {"tto12.html", "ttk3.html"}, {"Lahti", "MA"}),
              "<html><head><title>Timetables</title>" + paa +
                  "<h2 align=\"center\"><font size=\"5\">Timetables</font></h2>"
                  "<table width=\"100%\" cellpadding=\"3\">"
                  "<tr>\r<td><p align=\"center\"><a href=\"tto12.html\"><font face=\"Verdana\">"
                  "Lahti</font></a></p></td>\r</tr>\r"
                  "<tr>\r<td><p align=\"center\"><a href=\"ttk3.html\"><font face=\"Verdana\">"
                  "MA</font></a></p></td>\r</tr>\r"
                  "</table></body></html>");

    HtmlVientiAsetukset tyhjat;
    tyhjat.kehystapa = 0;
    tyhjat.kehysleveys = 2;
    // Without pages the table is still opened and closed, and the frame setting still reaches it.
    const std::string tyhja = teeVanhaHakemisto(teeVanhaSivupohja(tyhjat, ""), {}, {});
    EXPECT_NE(tyhja.find("<h2 align=\"center\">Timetables</h2><table width=\"100%\" "
                         "border=\"2\"></table></body></html>"),
              std::string::npos)
        << tyhja;
}

// The texts are already converted in the template. The pages declare iso-8859-1, and a reference
// such as &auml; reads the same in any character set.
TEST_F(OlderSite, LocalizedTextsBecomeReferences)
{
    tekstihaku::kaytaKielta("fi");
    const VanhaSivupohja pohja = teeVanhaSivupohja({}, "17.12.2024");
    EXPECT_EQ(pohja.otsikko, "Lukuj&auml;rjestys");
    EXPECT_EQ(pohja.paivitettyteksti, "P&auml;ivitetty");
    EXPECT_EQ(pohja.hakemistootsikko, "Lukuj&auml;rjestykset");
    EXPECT_EQ(pohja.paluuteksti, "Takaisin");
}

TEST_F(OlderSite, WritesTheChosenKindsThenTheIndex)
{
    const AppData app = koulu();
    HtmlVientiAsetukset a = asetukset();
    // Two teachers and one course remain, which makes the 3 pages counted below; the index is not
    // part of the count.
    a.teeRyhmat = a.teeTilat = false;
    const VanhaVientiTulos tulos = teeHTMLsarjaVanha(app, a, kansio.string(), "17.12.2024");
    EXPECT_EQ(tulos.virhe, "");
    EXPECT_EQ(tulos.sivuja, 3);
    EXPECT_EQ(tiedostot(kansio),
              (std::set<std::string>{"tto12.html", "tto7.html", "ttk3.html", "index.html"}));

    const VanhaSivupohja pohja = teeVanhaSivupohja(a, "17.12.2024");
    // The timetable inside a written page comes from palautaHTMLlukkari, not from the older table
    // function, and is asked for by kind and id.
    EXPECT_EQ(lue(kansio / "tto12.html"),
              teeVanhaSivu(pohja, "Lahti", palautaHTMLlukkari(app, lajiOpettaja, 12)));
    EXPECT_EQ(lue(kansio / "ttk3.html"),
              teeVanhaSivu(pohja, "MA", palautaHTMLlukkari(app, lajiAine, 3)));
    // Teachers come before courses, and within a kind the order of the list holds, so 12 stands
    // before 7.
    EXPECT_EQ(lue(kansio / "index.html"),
              teeVanhaHakemisto(pohja, {"tto12.html", "tto7.html", "ttk3.html"},
                                {"Lahti", "Virta", "MA"}));
}

// A page is written as the current writer writes its pages: what stands at
// its name is replaced, a link never followed out of the folder, a page left
// read-only by an earlier run written again.
TEST_F(OlderSite, APageReplacesWhatStandsAtItsNameAsEveryExportFileDoes)
{
    // The link's target lies beside the export folder, not in it. The fixture does not know of
    // this folder, so the test removes it itself.
    const fs::path muualla = kansio.string() + "_elsewhere";
    fs::create_directories(muualla);
    std::ofstream(muualla / "notes.txt") << "not a page";
    fs::create_symlink(muualla / "notes.txt", kansio / "tto12.html");
    std::ofstream(kansio / "tto7.html") << "an older page";
    // With the write permission gone, opening the old page for writing would fail for an ordinary
    // user; replacing the file does not depend on that permission.
    fs::permissions(kansio / "tto7.html", fs::perms::owner_read | fs::perms::group_read);

    const AppData app = koulu();
    HtmlVientiAsetukset a = asetukset();
    a.teeRyhmat = a.teeTilat = false;
    const VanhaVientiTulos tulos = teeHTMLsarjaVanha(app, a, kansio.string(), "17.12.2024");
    EXPECT_EQ(tulos.virhe, "");
    EXPECT_EQ(tulos.sivuja, 3);
    // Had the page been written through the link, this text would have been overwritten. It has to
    // be read before the folder is removed.
    EXPECT_EQ(lue(muualla / "notes.txt"), "not a page");
    fs::remove_all(muualla);
    const VanhaSivupohja pohja = teeVanhaSivupohja(a, "17.12.2024");
    // The name now belongs to a file of its own. Reading the page alone would not show this, since
    // a read follows links.
    EXPECT_FALSE(fs::is_symlink(kansio / "tto12.html"));
    EXPECT_EQ(lue(kansio / "tto12.html"),
              teeVanhaSivu(pohja, "Lahti", palautaHTMLlukkari(app, lajiOpettaja, 12)));
    EXPECT_EQ(lue(kansio / "tto7.html"),
              teeVanhaSivu(pohja, "Virta", palautaHTMLlukkari(app, lajiOpettaja, 7)));
    // The list also shows that no helper file is left in the folder after the replacing.
    EXPECT_EQ(tiedostot(kansio),
              (std::set<std::string>{"tto12.html", "tto7.html", "ttk3.html", "index.html"}));
}

TEST_F(OlderSite, NamesAreEscapedAndConvertedInTitlesAndLinks)
{
    const AppData app = koulu();
    HtmlVientiAsetukset a = asetukset();
    // The class and the room remain, one with markup characters in its name and one with letters
    // outside ASCII.
    a.teeOpettajat = a.teeAineet = false;
    ASSERT_EQ(teeHTMLsarjaVanha(app, a, kansio.string(), "17.12.2024").virhe, "");
    // The title stands at the very start of the page, so a match at position 0 covers everything
    // before it as well.
    EXPECT_EQ(lue(kansio / "ttr1.html")
                  .rfind("<html><head><title>Timetable --- 7A&lt;7B &amp; "
                         "&quot;x&quot;</title>",
                         0),
              0u);
    const std::string hakemisto = lue(kansio / "index.html");
    EXPECT_NE(hakemisto.find(">7A&lt;7B &amp; &quot;x&quot;</font></a>"), std::string::npos);
    EXPECT_NE(hakemisto.find("<a href=\"ttt7.html\"><font face=\"Verdana\">K&auml;sity&ouml;<"),
              std::string::npos);
}

// A kind that is switched off and a kind without records both add no page, and neither is an
// error.
TEST_F(OlderSite, NoKindOrEmptyKindsStillWriteTheIndex)
{
    HtmlVientiAsetukset a = asetukset();
    a.teeOpettajat = a.teeRyhmat = a.teeTilat = a.teeAineet = false;
    VanhaVientiTulos tulos = teeHTMLsarjaVanha(koulu(), a, kansio.string(), "");
    EXPECT_EQ(tulos.virhe, "");
    EXPECT_EQ(tulos.sivuja, 0);
    EXPECT_EQ(tiedostot(kansio), std::set<std::string>{"index.html"});

    AppData tyhja = koulu();
    tyhja.opet.clear();
    // Teachers are still switched on but the list is empty, so the class, the room and the course
    // make 3 pages. The index of the first run is in the same folder and is written over.
    tulos = teeHTMLsarjaVanha(tyhja, asetukset(), kansio.string(), "");
    EXPECT_EQ(tulos.sivuja, 3);
    // The first row follows the table tag directly and belongs to the class, so the empty kind has
    // left no row behind.
    EXPECT_NE(lue(kansio / "index.html")
                  .find("cellpadding=\"3\"><tr>\r<td><p align=\"center\">"
                        "<a href=\"ttr1.html\">"),
              std::string::npos);
}

// Exports twice into the same folder and compares. The date and the school are the same both
// times, so a difference can come only from the settings changed in between.
TEST_F(OlderSite, SettingsTheOlderPagesDoNotUseChangeNoByte)
{
    HtmlVientiAsetukset a = asetukset();
    ASSERT_EQ(teeHTMLsarjaVanha(koulu(), a, kansio.string(), "17.12.2024").virhe, "");
    std::map<std::string, std::string> ennen;
    // The contents are kept in memory because the second run writes over the files.
    for (const std::string& nimi : tiedostot(kansio))
        ennen[nimi] = lue(kansio / nimi);

    a.taustaviikonpaiva = a.taustaaikaotsikot = a.taustaopptunnit = "FF0000";
    a.aikaotsifontti = "Courier";
    a.aikaotsikoko = "1";
    a.otsiformaatti = a.aikaotsiformaatti = a.tuntiformaatti = "b";
    // Turned over instead of set, so the value changes whatever the default is.
    a.teeCSS = !a.teeCSS;
    ASSERT_EQ(teeHTMLsarjaVanha(koulu(), a, kansio.string(), "17.12.2024").virhe, "");
    for (const auto& [nimi, sisalto] : ennen)
        EXPECT_EQ(lue(kansio / nimi), sisalto) << nimi;
}

// The pages are written one after another and the first failure stops the run. Teacher 12 is done
// by then, so one page is counted and stays on disk, while the later kinds and the index are not
// written.
TEST_F(OlderSite, AFailedPageEndsTheRunWithoutAnIndex)
{
    // A folder in the way of the second teacher's page.
    fs::create_directory(kansio / "tto7.html");
    const VanhaVientiTulos tulos =
        teeHTMLsarjaVanha(koulu(), asetukset(), kansio.string(), "17.12.2024");
    // The error begins with the name of the page that failed; the size check asks that a reason
    // follows the colon.
    EXPECT_EQ(tulos.virhe.rfind("tto7.html: ", 0), 0u) << tulos.virhe;
    EXPECT_GT(tulos.virhe.size(), std::string("tto7.html: ").size());
    EXPECT_EQ(tulos.sivuja, 1);
    EXPECT_EQ(tiedostot(kansio), (std::set<std::string>{"tto12.html", "tto7.html"}));

    // A folder that does not exist is not created by the export, so the very first page fails and
    // none is counted.
    const VanhaVientiTulos puuttuva =
        teeHTMLsarjaVanha(koulu(), asetukset(), (kansio / "ei").string(), "17.12.2024");
    EXPECT_EQ(puuttuva.virhe.rfind("tto12.html: ", 0), 0u) << puuttuva.virhe;
    EXPECT_EQ(puuttuva.sivuja, 0);
}
