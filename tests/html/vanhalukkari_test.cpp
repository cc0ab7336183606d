/*
 * Checks the older timetable page and the small markup pieces it is styled with, by comparing HTML
 * text. A two-day school is built in memory, altered by a test where needed, and passed on with a
 * list of resources, an id and the style settings. The result holds a page text and an error text,
 * and both are empty when there is nothing to show. Lessons point to periods, teachers, courses,
 * classes and rooms by id, so a test that replaces the periods must keep its lessons' period ids
 * in step. In the expected pages days run across, periods run down, and a free period still gets a
 * cell.
 */
#include "html/vanhalukkari.h"
#include "html/vanhatyyli.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

namespace
{

opetusaine teeAine(const std::string& nimi, int32_t id)
{
    opetusaine a;
    a.nimi = nimi;
    a.idnro = id;
    return a;
}

// Appends one lesson. Its osumaID is the number of lessons before it, so the first gets 0 and the
// next 1. A tila of 0 matches no room in koulu(), which leaves the room line of a cell empty.
void lisaaOsuma(AppData& app, int32_t aika, int32_t ope, int32_t aine, std::vector<int32_t> ryhmat,
                int32_t tila)
{
    osuma o;
    o.osumaID = static_cast<int32_t>(app.osut.size());
    o.aikatauluID = aika;
    o.opettajanID = ope;
    o.aineenID = aine;
    o.ryhmanID = std::move(ryhmat);
    o.paikanID = tila;
    app.osut.push_back(o);
}

// Replaces the periods with new ones. The lessons already in app are left alone and keep their old
// period ids. The names J1, J2 and so on appear in none of the full pages expected below, which
// shows that the row headings come from the short names.
void asetaJaksot(AppData& app, const std::vector<std::string>& apunimet)
{
    app.tuntiajat.clear();
    testiviikko::lisaaNimilla(app, apunimet,
                              [](resurssi& r) { r.nimi = "J" + std::to_string(r.idnro); });
}

// Two days of two periods. Teacher Lahti teaches 7A and 7B maths in the
// craft room in period 1 and 7A English without a room in period 4; Virta
// teaches 7B English in the craft room in period 2.
AppData koulu()
{
    AppData app;
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    // Both extra lines are switched on, so a cell has three lines unless a test turns one off.
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
    // The part before the first blank gives the day and the rest gives the row heading. Monday and
    // Tuesday have the same clock times, so four periods make two rows. The long dash comes out as
    // &#8212; in the page.
    asetaJaksot(
        app, {"Ma 8:00\u20148:45", "Ma 9:00\u20149:45", "Ti 8:00\u20148:45", "Ti 9:00\u20149:45"});
    app.opet = {teeResurssi(lajiOpettaja, 1, "Lahti"), teeResurssi(lajiOpettaja, 2, "Virta")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B")};
    app.tilat = {teeResurssi(lajiTila, 1, "K\u00e4sity\u00f6")};
    app.aineet = {teeAine("MA", 1), teeAine("EN", 2)};
    // The arguments are period, teacher, course, classes and room. This lesson has two classes, so
    // a teacher's cell has to join their names.
    lisaaOsuma(app, 1, 1, 1, {1, 2}, 1);
    lisaaOsuma(app, 4, 1, 2, {1}, 0);
    lisaaOsuma(app, 2, 2, 2, {2}, 1);
    return app;
}

// Makes the page for one resource, with default styles unless others are given. The kind serves
// only to choose the list: the page function is not told it and works it out from the list's
// records. A kind without a list is passed on as an empty one.
VanhaLukkari taulukko(const AppData& app, int32_t laji, int32_t id,
                      const HtmlVientiAsetukset& tyyli = {})
{
    const std::vector<resurssi>* lista = app.resurssitLajille(laji);
    return palautaHTMLlukkariVanha(app, lista ? *lista : std::vector<resurssi>{}, id, tyyli);
}

// The text of the lesson cell that holds teksti, without colour or font.
std::string tuntisolu(const std::string& teksti)
{
    return "<td><p align=\"center\">" + teksti + "</p></td>";
}

} // namespace

// Pins down the pieces one by one, so that a fault in a full page can be told from a fault in a
// tag.
TEST(OlderStyle, FragmentsFollowTheirSettings)
{
    struct Fontti {
        const char *fontti, *koko, *avaus, *sulku;
    };
    // An empty font or size drops its own attribute. With both empty there is neither an opening
    // nor a closing tag, so the pair stays balanced.
    const Fontti fontit[] = {
        {"Arial, Helvetica", "2", "<font face=\"Arial, Helvetica\" size=\"2\">", "</font>"},
        {"Arial", "", "<font face=\"Arial\">", "</font>"},
        {"", "+1", "<font size=\"+1\">", "</font>"},
        {"", "", "", ""},
    };
    for (const Fontti& f : fontit) {
        const TagiPari tagit = teeFonttiTagit(f.fontti, f.koko);
        EXPECT_EQ(tagit.avaus, f.avaus) << f.fontti << "/" << f.koko;
        EXPECT_EQ(tagit.sulku, f.sulku) << f.fontti << "/" << f.koko;
    }

    struct Reunus {
        int32_t tapa, leveys;
        const char* maare;
    };
    // Kind 0 writes the width as a border and kind 1 as cell padding; the other kinds tried write
    // nothing. The text begins with a blank so that it can follow another attribute directly, and
    // a negative width passes through unchanged.
    const Reunus reunukset[] = {
        {0, 2, " border=\"2\""},
        {1, 5, " cellpadding=\"5\""},
        {0, -3, " border=\"-3\""},
        {2, 2, ""},
        {-1, 2, ""},
    };
    for (const Reunus& r : reunukset)
        EXPECT_EQ(teeReunusmaare(r.tapa, r.leveys), r.maare) << r.tapa << "/" << r.leveys;

    // The opener comes without angle brackets, which leaves room for more attributes: the day
    // headings below add align="center" after the colour.
    EXPECT_EQ(teeSolunAvaaja("CCCCFF"), "td bgcolor=\"#CCCCFF\"");
    EXPECT_EQ(teeSolunAvaaja(""), "td");
    EXPECT_EQ(teeMuotoiluTagit("b").avaus, "<b>");
    EXPECT_EQ(teeMuotoiluTagit("b").sulku, "</b>");
    EXPECT_EQ(teeMuotoiluTagit("").avaus + teeMuotoiluTagit("").sulku, "");
}

// Period 1 lands in the first row under Monday and period 4 in the second row under Tuesday.
// Period 2 belongs to Virta, so Lahti's cell there is free. A free cell keeps the two line breaks
// of a three-line cell, and a lesson without a room keeps the break before the missing name.
TEST(OlderTimetablePage, TeachersWeekWithoutStyles)
{
    const VanhaLukkari tulos = taulukko(koulu(), lajiOpettaja, 1);
    EXPECT_EQ(tulos.virhe, "");
    EXPECT_EQ(tulos.teksti,
              "<h2 align=\"center\">Lahti</h2><table width=\"100%\">"
              "<tr><td>&nbsp;</td><td align=\"center\">Maanantai</td>"
              "<td align=\"center\">Tiistai</td></tr>"
              "<tr><td align=\"center\">8:00&#8212;8:45</td>"
              "<td><p align=\"center\">7A &amp; 7B<br>MA<br>K&auml;sity&ouml;</p></td>"
              "<td><p align=\"center\"><br><br></p></td></tr>"
              "<tr><td align=\"center\">9:00&#8212;9:45</td>"
              "<td><p align=\"center\"><br><br></p></td>"
              "<td><p align=\"center\">7A<br>EN<br></p></td></tr></table>");
}

// Sets a different value for nearly every style, so that a mix-up between day headings, time
// headings and lesson cells shows in the text. The corner cell takes the lesson colour, not a
// heading colour.
TEST(OlderTimetablePage, ClassWeekWithEveryStyle)
{
    AppData app = koulu();
    // The third line of a class's cell is the room, so course and teacher remain.
    app.lukkari_kolmasrivi = false;
    HtmlVientiAsetukset tyyli;
    tyyli.taustaviikonpaiva = "CCCCFF";
    tyyli.taustaaikaotsikot = "FFCCCC";
    tyyli.taustaopptunnit = "FFFFFF";
    // Frame kind 0 with width 1 gives border="1" on the table.
    tyyli.kehystapa = 0;
    tyyli.kehysleveys = 1;
    tyyli.otsifontti = "Arial";
    tyyli.otsikoko = "4";
    tyyli.aikaotsifontti = "Times";
    // The teacher, class and course names in the lesson cells use this font; the resource's own
    // name in the page heading uses otsifontti, as the day headings do.
    tyyli.tuntifontti = "Verdana";
    tyyli.tuntikoko = "2";
    tyyli.otsiformaatti = "b";
    tyyli.aikaotsiformaatti = "i";
    tyyli.tuntiformaatti = "u";
    // Page colours and the third format reach no table.
    tyyli.taustavari = "123456";
    tyyli.tekstivari = "654321";

    // The three openings are spelled out once because they recur. The format tag lies outside the
    // font tag, so the expected text closes the font first.
    const std::string paiva = "<td bgcolor=\"#CCCCFF\" align=\"center\"><b><font face=\"Arial\" "
                              "size=\"4\">";
    const std::string aika = "<td bgcolor=\"#FFCCCC\" align=\"center\"><i><font face=\"Times\">";
    const std::string tunti = "<td bgcolor=\"#FFFFFF\"><p align=\"center\"><font face=\"Verdana\" "
                              "size=\"2\">";
    const VanhaLukkari tulos = taulukko(app, lajiRyhma, 1, tyyli);
    EXPECT_EQ(tulos.virhe, "");
    EXPECT_EQ(tulos.teksti,
              "<h2 align=\"center\"><font face=\"Arial\" size=\"4\">7A</font></h2>"
              "<table width=\"100%\" border=\"1\">"
              "<tr><td bgcolor=\"#FFFFFF\">&nbsp;</td>" +
                  paiva + "Maanantai</font></b></td>" + paiva + "Tiistai</font></b></td></tr><tr>" +
                  aika + "8:00&#8212;8:45</font></i></td>" + tunti + "MA<br>Lahti</font></p></td>" +
                  tunti + "<br></font></p></td></tr><tr>" + aika +
                  "9:00&#8212;9:45</font></i></td>" + tunti + "<br></font></p></td>" + tunti +
                  "EN<br>Lahti</font></p></td></tr></table>");
}

// The class line is always there on a teacher's page, and the two switches add the course and the
// room. With the course off, the room moves up to the second line. A free cell has one break fewer
// than the cell has lines; with a single line that would leave it empty, so it gets &nbsp;
// instead.
TEST(OlderTimetablePage, LinesShownDecideTheCellText)
{
    struct Tapaus {
        bool toinen, kolmas;
        std::string tunti, vapaa;
    };
    const std::string kasityo = "K&auml;sity&ouml;";
    const Tapaus tapaukset[] = {
        {true, true, tuntisolu("7A &amp; 7B<br>MA<br>" + kasityo), tuntisolu("<br><br>")},
        {true, false, tuntisolu("7A &amp; 7B<br>MA"), tuntisolu("<br>")},
        {false, true, tuntisolu("7A &amp; 7B<br>" + kasityo), tuntisolu("<br>")},
        {false, false, tuntisolu("7A &amp; 7B"), "<td>&nbsp;</td>"},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app = koulu();
        app.lukkari_toinenrivi = t.toinen;
        app.lukkari_kolmasrivi = t.kolmas;
        const std::string teksti = taulukko(app, lajiOpettaja, 1).teksti;
        // The text sought runs from the end of the first time heading to the end of that row, so
        // it covers Monday's lesson, Tuesday's free cell and nothing after them.
        EXPECT_NE(teksti.find("8:45</td>" + t.tunti + t.vapaa + "</tr>"), std::string::npos)
            << t.toinen << t.kolmas << "\n"
            << teksti;
    }
}

// A teacher's cell lists classes, course and room; a class's cell course, teacher and room; a
// room's cell classes, course and teacher.
TEST(OlderTimetablePage, LinesFollowTheKindOfTheListsFirstRecord)
{
    AppData app = koulu();
    // Two lessons of Lahti in period 1: the later one's course and room, the
    // classes of both.
    lisaaOsuma(app, 1, 1, 2, {2}, 0);
    const std::string kasityo = "K&auml;sity&ouml;";
    struct Tapaus {
        int32_t laji, id;
        std::string otsikko, solu;
    };
    // The added lesson is English for 7B without a room. Lahti's cell names 7B twice, since
    // classes are gathered without removing repeats, while the later course replaces MA and the
    // missing room replaces the craft room. The room's own table does not see the added lesson.
    const Tapaus tapaukset[] = {
        {lajiOpettaja, 1, "Lahti", tuntisolu("7A &amp; 7B &amp; 7B<br>EN<br>")},
        {lajiRyhma, 2, "7B", tuntisolu("EN<br>Lahti<br>")},
        {lajiTila, 1, kasityo, tuntisolu("7A &amp; 7B<br>MA<br>Lahti")},
        // A period list gathers nothing and names no one.
        {lajiTuntiaika, 1, "", tuntisolu("<br><br>")},
    };
    for (const Tapaus& t : tapaukset) {
        const std::string teksti = taulukko(app, t.laji, t.id).teksti;
        // rfind with position 0 succeeds only at the very start, so this asks whether the page
        // begins with the heading.
        EXPECT_EQ(teksti.rfind("<h2 align=\"center\">" + t.otsikko + "</h2>", 0), 0u) << teksti;
        EXPECT_NE(teksti.find("8:45</td>" + t.solu), std::string::npos) << t.laji << "\n" << teksti;
    }

    // A class that no record carries leaves its place between the separators.
    lisaaOsuma(app, 3, 2, 1, {1, 99, 2}, 0);
    // Class 99 adds an empty name, so two separators meet with a blank from each: 7A, nothing, 7B.
    EXPECT_NE(taulukko(app, lajiOpettaja, 2).teksti.find(tuntisolu("7A &amp;  &amp; 7B<br>MA<br>")),
              std::string::npos);

    // Only the first record counts: a classroom first makes a room's table.
    std::vector<resurssi> sekalista = {app.tilat[0], app.opet[0]};
    // Id 1 belongs to both the room and Lahti, so nothing but the first record's kind can decide
    // whose table this is.
    EXPECT_EQ(palautaHTMLlukkariVanha(app, sekalista, 1, {}).teksti,
              taulukko(app, lajiTila, 1).teksti);
}

// Markup characters have to be escaped before letters become references. The other way round, the
// ampersand of &Auml; would itself be escaped and the reader would see the code instead of the
// letter.
TEST(OlderTimetablePage, NamesAreEscapedBeforeTheirReferences)
{
    AppData app = koulu();
    app.ryh[0].nimi = "7A<7B & \"x\"";
    app.ryh[1].nimi = "\u00c4";
    const std::string teksti = taulukko(app, lajiRyhma, 1).teksti;
    EXPECT_EQ(teksti.rfind("<h2 align=\"center\">7A&lt;7B &amp; &quot;x&quot;</h2>", 0), 0u);
    // The separator between class names is escaped like the names.
    EXPECT_NE(taulukko(app, lajiOpettaja, 1)
                  .teksti.find(tuntisolu("7A&lt;7B &amp; &quot;x&quot; &amp; &Auml;<br>MA<br>"
                                         "K&auml;sity&ouml;")),
              std::string::npos);
}

// The resource list is empty in both cases, yet no error is reported: missing periods or missing
// lessons end the work before the list is needed.
TEST(OlderTimetablePage, NothingToShowGivesTheEmptyTextWithoutAReport)
{
    AppData ilmanJaksoja = koulu();
    ilmanJaksoja.tuntiajat.clear();
    AppData ilmanOsumia = koulu();
    ilmanOsumia.osut.clear();
    for (const AppData* app : {&ilmanJaksoja, &ilmanOsumia}) {
        const VanhaLukkari tulos = palautaHTMLlukkariVanha(*app, {}, 1, {});
        EXPECT_EQ(tulos.teksti, "");
        EXPECT_EQ(tulos.virhe, "");
    }
}

TEST(OlderTimetablePage, IndexOutOfBoundsIsReportedWithTheLoopCounters)
{
    // An empty list with placements: the counters as the headings left them,
    // i past the last day (2 + 2) and j at the number of day headings.
    AppData app = koulu();
    // This time there are periods and lessons, so the empty list is reached. The page text is as
    // empty as in the test before, and only virhe tells the two outcomes apart.
    VanhaLukkari tulos = palautaHTMLlukkariVanha(app, {}, 1, {});
    EXPECT_EQ(tulos.teksti, "");
    EXPECT_EQ(tulos.virhe, "error oob in  i 4    j 2");
}

// The columns run from the day of the first period to the day of the last, and the headings are
// taken from the configured day names, not from the periods' own words.
TEST(OlderTimetablePage, DayHeadingsComeFromTheFirstAndLastDayWords)
{
    struct Tapaus {
        std::vector<std::string> jaksot;
        std::string paivalista;
        std::vector<std::string> otsikot; // the day headings, "" for an empty cell
        int aikaotsikoita;
    };
    const std::string viikko = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    // In the third case the word Maa is matched through its first two letters and the heading is
    // Ma, as in the list. In the fourth, Ke has three periods and To and Pe one each, so three
    // time rows are expected even though Ke 3 comes after To 1.
    const Tapaus tapaukset[] = {
        // The seventh name's first two characters: Sunday only.
        {{"Su 1", "Su 2"}, viikko, {"Sunnuntai"}, 2},
        // Day words that begin the names, or share their first two letters.
        {{"Maa 1", "Tii 1"}, viikko, {"Maanantai", "Tiistai"}, 1},
        {{"Maa 1"}, "Ma,Ti", {"Ma"}, 1},
        // Wednesday to Friday; a later period of the first day is its third.
        {{"Ke 1", "Ke 2", "To 1", "Ke 3", "Pe 1"},
         viikko,
         {"Keskiviikko", "Torstai", "Perjantai"},
         3},
        // Letters outside ASCII become references.
        {{"La 1"}, "Ma,Ti,Ke,To,Pe,La\u00e4,Su", {"La&auml;"}, 1},
    };
    for (const Tapaus& t : tapaukset) {
        AppData app = koulu();
        app.g_paivalista_taysi = t.paivalista;
        asetaJaksot(app, t.jaksot);
        // One lesson is kept because a school without lessons gives an empty page. Period 1 exists
        // in each of the lists above, so the lesson has a place in every case.
        app.osut.resize(1);
        app.osut[0].aikatauluID = 1;
        const VanhaLukkari tulos = taulukko(app, lajiOpettaja, 1);
        ASSERT_EQ(tulos.virhe, "") << t.jaksot[0];
        // Rebuilds the heading row: the corner cell, then one cell for each expected day.
        std::string rivi = "<tr><td>&nbsp;</td>";
        for (const std::string& otsikko : t.otsikot)
            rivi +=
                otsikko.empty() ? "<td>&nbsp;</td>" : "<td align=\"center\">" + otsikko + "</td>";
        // The end of the row and the start of the next belong to the text sought, so an extra day
        // column would make the search fail.
        EXPECT_NE(tulos.teksti.find(rivi + "</tr><tr><td align"), std::string::npos)
            << t.jaksot[0] << "\n"
            << tulos.teksti;
        int rivit = 0;
        for (std::size_t k = tulos.teksti.find("<tr>"); k != std::string::npos;
             k = tulos.teksti.find("<tr>", k + 1))
            ++rivit;
        // One row is added for the day headings, which have a <tr> of their own.
        EXPECT_EQ(rivit, t.aikaotsikoita + 1) << t.jaksot[0];
    }
}

// The ids follow the list: 1 and 2 are Monday, 3 is Tuesday, 4 and 5 are Wednesday. Lesson 4
// therefore stands in the first row of the third column and lesson 5 in the second row.
TEST(OlderTimetablePage, PeriodsWithoutClockTimesRunDownTheirDaysColumn)
{
    // Days of two, one and two periods without clock times: each day's
    // periods run down its own column in list order.
    AppData app = koulu();
    asetaJaksot(app, {"Ma a", "Ma b", "Ti c", "Ke d", "Ke e"});
    app.osut.clear();
    lisaaOsuma(app, 4, 1, 1, {1}, 1);
    lisaaOsuma(app, 5, 1, 2, {2}, 1);
    // A period id past the week is left out, as the current pages do.
    lisaaOsuma(app, 6, 1, 2, {1}, 1);
    // One line per cell makes a free cell a plain &nbsp;, which keeps the expected rows short.
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = false;
    const VanhaLukkari tulos = taulukko(app, lajiOpettaja, 1);
    EXPECT_EQ(tulos.virhe, "");
    const std::string tyhja = "<td>&nbsp;</td>";
    // The row headings a and b come from Monday. Tuesday has no second period but still gets a
    // cell in row b, or Wednesday's lesson would slide one column to the left. The text runs on to
    // the end of the table, so the lesson with period id 6 cannot have added a row.
    EXPECT_NE(tulos.teksti.find("<tr><td align=\"center\">a</td>" + tyhja + tyhja +
                                tuntisolu("7A") + "</tr><tr><td align=\"center\">b</td>" + tyhja +
                                tyhja + tuntisolu("7B") + "</tr></table>"),
              std::string::npos)
        << tulos.teksti;
}
