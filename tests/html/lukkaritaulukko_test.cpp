/*
 * Checks the HTML timetable of one resource and the gathering of lessons behind it. The tests
 * build a small project, place lessons by period id and compare the returned markup, whole or in
 * part. Gathering yields one slot per period, indexed by period id, and the table turns these
 * slots into rows of times and columns of days. The last test holds the gathering through a
 * prepared index against the plain walk over all placements, so a change to one must be made to
 * the other.
 */
#include "html/lukkaritaulukko.h"
#include "html/resurssinosumat.h"

#include "html_fixture.h"

using namespace html_testi;

namespace
{

// A classroom week of Monday and Tuesday, two periods a day.
AppData tyosali()
{
    AppData app;
    app.g_paivalista_taysi = englanniksi;
    lisaaJaksot(app, {"Mo", "Tu"}, {aamu1, aamu2});
    app.tilat = {teeResurssi(lajiTila, 4, "Ty\xC3\xB6sali")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B")};
    app.opet = {teeResurssi(lajiOpettaja, 9, "AH")};
    app.aineet = {aine(5, "Crafts")};
    // Ids run day by day: 1 and 2 on Monday, 3 and 4 on Tuesday. So both classes meet teacher 9 in
    // Tuesday's first period.
    lisaaOsuma(app, 3, 5, 9, {1, 2}, 4);
    return app;
}

const std::string otsikkorivi = "<tr><td class=cll>&nbsp;</td><td class=wd>Monday</td>"
                                "<td class=wd>Tuesday</td></tr>";

} // namespace

TEST(TimetableTable, ClassroomTableAsInTheWorkedExample)
{
    AppData app = tyosali();
    // The two flags add the second and third line of a cell. An empty cell then carries one <br>
    // for each added line, which keeps it as many lines high as a full one; with both flags off it
    // holds a single &nbsp; instead.
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
    EXPECT_EQ(palautaHTMLlukkari(app, lajiTila, 4),
              "<h1>Ty&ouml;sali</h1><table>" + otsikkorivi +
                  "<tr><td class=tm>8.15&#8212;9.00</td><td class=cll><br><br></td>"
                  "<td class=cll>7A &amp; 7B<br>Crafts<br>AH</td></tr>"
                  "<tr><td class=tm>9.10&#8212;9.55</td><td class=cll><br><br></td>"
                  "<td class=cll><br><br></td></tr></table>");

    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = false;
    EXPECT_EQ(palautaHTMLlukkari(app, lajiTila, 4),
              "<h1>Ty&ouml;sali</h1><table>" + otsikkorivi +
                  "<tr><td class=tm>8.15&#8212;9.00</td><td class=cll>&nbsp;</td>"
                  "<td class=cll>7A &amp; 7B</td></tr>"
                  "<tr><td class=tm>9.10&#8212;9.55</td><td class=cll>&nbsp;</td>"
                  "<td class=cll>&nbsp;</td></tr></table>");
}

TEST(TimetableTable, LinesOfEachKind)
{
    AppData app = tyosali();
    app.lukkari_toinenrivi = false;
    app.lukkari_kolmasrivi = true;
    // The start of the first row up to the opening of Tuesday's cell. Just one extra line is on,
    // so Monday's empty cell has one <br>.
    const std::string solu =
        "<td class=tm>8.15&#8212;9.00</td><td class=cll><br></td><td class=cll>";
    struct Tapaus {
        int32_t laji, id;
        const char* alku;
        const char* rivit;
    };
    // What the lines hold depends on whose table it is. A teacher sees classes and room, a class
    // sees subject and room but not the class it shares the lesson with, and a subject sees
    // teacher and classes. The subject's table also has a smaller heading and full width.
    for (const Tapaus& t : std::initializer_list<Tapaus>{
             {lajiOpettaja, 9, "<h1>AH</h1><table>", "7A &amp; 7B<br>Ty&ouml;sali"},
             {lajiRyhma, 2, "<h1>7B</h1><table>", "Crafts<br>Ty&ouml;sali"},
             {lajiAine, 5, "<h2 align=\"center\">Crafts</h2><table width=\"100%\">",
              "AH<br>7A &amp; 7B"},
         }) {
        const std::string taulu = palautaHTMLlukkari(app, t.laji, t.id);
        // rfind with position 0 can match at the very start alone, so this is a prefix test.
        EXPECT_EQ(taulu.rfind(t.alku, 0), 0u) << taulu;
        EXPECT_NE(taulu.find(solu + t.rivit + "</td>"), std::string::npos) << taulu;
    }
    // A kind that gathers nothing still gives the week, with the separators.
    EXPECT_NE(palautaHTMLlukkari(app, lajiTuntiaika, 1).find("<h1></h1><table>" + otsikkorivi),
              std::string::npos);
}

TEST(TimetableTable, EmptyWithoutPeriodsOrPlacements)
{
    AppData app = tyosali();
    // The table is empty when the project has no placements at all. A resource without lessons in
    // a project that has some still gets its empty week.
    app.osut.clear();
    EXPECT_EQ(palautaHTMLlukkari(app, lajiTila, 4), "");
    // Built anew, so that the missing periods are the sole reason for the empty result.
    app = tyosali();
    app.tuntiajat.clear();
    EXPECT_EQ(palautaHTMLlukkari(app, lajiTila, 4), "");
}

TEST(TimetableTable, NamesAndTheirSeparatorAreEscapedOnce)
{
    AppData app = tyosali();
    // The & inside the name and the & that joins two classes must each come out as one &amp;.
    // Escaping a second time would give &amp;amp;.
    app.ryh[0].nimi = "7A<7B & \"x\"";
    app.tilat[0].nimi = "<b>";
    app.g_paivalista_taysi = "Mo<,Tu&,W";
    const std::string taulu = palautaHTMLlukkari(app, lajiTila, 4);
    EXPECT_EQ(taulu.rfind("<h1>&lt;b&gt;</h1>", 0), 0u);
    EXPECT_NE(taulu.find("<td class=wd>Mo&lt;</td><td class=wd>Tu&amp;</td>"), std::string::npos);
    EXPECT_NE(taulu.find("<td class=cll>7A&lt;7B &amp; &quot;x&quot; &amp; 7B</td>"),
              std::string::npos)
        << taulu;
}

TEST(TimetableTable, PlacementOutsideTheWeekIsSkipped)
{
    AppData app = tyosali();
    // The week has periods 1 to 4, so 99, -1 and 0 all fall outside. Used unchecked as slot
    // indexes, they would reach past the slots or into slot 0, which belongs to no period.
    lisaaOsuma(app, 99, 5, 9, {1}, 4);
    lisaaOsuma(app, -1, 5, 9, {1}, 4);
    lisaaOsuma(app, 0, 5, 9, {1}, 4);
    const std::string taulu = palautaHTMLlukkari(app, lajiTila, 4);
    EXPECT_NE(taulu.find("<td class=cll>7A &amp; 7B</td>"), std::string::npos) << taulu;
    EXPECT_EQ(taulu.find("7A &amp; 7B &amp; "), std::string::npos);
}

TEST(TimetableTable, DayColumnsFollowTheWeek)
{
    // A week from Tuesday: the lesson of Wednesday's first period stands under
    // Wednesday, and no period falls outside the table.
    AppData app;
    app.g_paivalista_taysi = englanniksi;
    lisaaJaksot(app, {"Tu", "We"}, {aamu1, aamu2});
    app.opet = {teeResurssi(lajiOpettaja, 1, "T")};
    app.ryh = {teeResurssi(lajiRyhma, 5, "5A")};
    // Two periods on Tuesday take ids 1 and 2, so id 3 is Wednesday's first.
    lisaaOsuma(app, 3, 2, 1, {5}, 0);
    EXPECT_EQ(
        palautaHTMLlukkari(app, lajiOpettaja, 1),
        "<h1>T</h1><table><tr><td class=cll>&nbsp;</td><td class=wd>Tuesday</td>"
        "<td class=wd>Wednesday</td></tr>"
        "<tr><td class=tm>8.15&#8212;9.00</td><td class=cll>&nbsp;</td><td class=cll>5A</td></tr>"
        "<tr><td class=tm>9.10&#8212;9.55</td><td class=cll>&nbsp;</td>"
        "<td class=cll>&nbsp;</td></tr></table>");

    // Day words that no one weekday list names all: the days follow the
    // list, from Monday.
    app.tuntiajat.clear();
    // The new week has ids 1 and 2 alone, so the lesson left in period 3 lies outside it and both
    // cells stay empty.
    lisaaJaksot(app, {"Sa", "Xx"}, {aamu1});
    EXPECT_EQ(palautaHTMLlukkari(app, lajiOpettaja, 1),
              "<h1>T</h1><table><tr><td class=cll>&nbsp;</td><td class=wd>Monday</td>"
              "<td class=wd>Tuesday</td></tr><tr><td class=tm>8.15&#8212;9.00</td>"
              "<td class=cll>&nbsp;</td><td class=cll>&nbsp;</td></tr></table>");

    // Day words compare without case.
    app.tuntiajat.clear();
    lisaaJaksot(app, {"mo", "Zz"}, {aamu1});
    const std::string taulu = palautaHTMLlukkari(app, lajiOpettaja, 1);
    EXPECT_NE(taulu.find("<td class=wd>Monday</td><td class=wd>Tuesday</td></tr>"),
              std::string::npos)
        << taulu;
}

TEST(ResourcePlacements, SlotsKeepTheLastLessonAndEveryClass)
{
    AppData app;
    lisaaJaksot(app, {"Mo"}, {aamu1, aamu2});
    app.opet = {teeResurssi(lajiOpettaja, 3, "T")};
    lisaaOsuma(app, 1, 10, 3, {5, 7}, 8);
    // Shares period 1 with the lesson above. The classes of both are joined in order, repeats
    // kept, while subject and room come from the later one, even though its room is 0.
    lisaaOsuma(app, 1, 11, 3, {7, 7}, 0);
    lisaaOsuma(app, 2, 12, 4, {7}, 8);
    lisaaOsuma(app, 3, 12, 3, {7}, 8); // past the week
    lisaaOsuma(app, 2, 12, 3, {}, 9);

    const ResurssinOsumat ope = keraaResurssinOsumat(app, lajiOpettaja, 3);
    // Two periods give three slots, because slot 0 is kept so that a period id can serve directly
    // as index.
    ASSERT_EQ(ope.paikat.size(), 3u);
    EXPECT_EQ(ope.nimi, "T");
    EXPECT_EQ(ope.paikat[1].ryhmanID, (std::vector<int32_t>{5, 7, 7, 7}));
    EXPECT_EQ(ope.paikat[1].aineenID, 11);
    EXPECT_EQ(ope.paikat[1].paikanID, 0);
    EXPECT_EQ(ope.paikat[2].paikanID, 9);

    const ResurssinOsumat ryhma = keraaResurssinOsumat(app, lajiRyhma, 7);
    // Class 7 stands twice in the second placement, yet that placement is taken once: {5, 7} and
    // {7, 7} make four ids, not six.
    EXPECT_EQ(ryhma.paikat[1].ryhmanID, (std::vector<int32_t>{5, 7, 7, 7}));
    EXPECT_EQ(ryhma.paikat[2].opettajanID, 4);
    // The project has no class list, so the name stays empty while the lessons are still found by
    // id.
    EXPECT_EQ(ryhma.nimi, "");

    const ResurssinOsumat muu = keraaResurssinOsumat(app, lajiTuntiaika, 1);
    ASSERT_EQ(muu.paikat.size(), 3u);
    for (const SolunTunti& s : muu.paikat)
        EXPECT_FALSE(s.onTunti);
}

// The gathering made once for an export gives every resource the slots a
// walk over all placements gives it: classes named twice, ids of 0 and
// periods outside the week included.
TEST(ResourcePlacements, OneGatheringServesEveryResource)
{
    AppData app;
    lisaaJaksot(app, {"Mo"}, {aamu1, aamu2});
    lisaaOsuma(app, 1, 10, 3, {5, 7}, 8);
    lisaaOsuma(app, 1, 11, 3, {7, 7}, 0);
    lisaaOsuma(app, 2, 12, 4, {7}, 8);
    lisaaOsuma(app, 3, 12, 3, {7}, 8);
    lisaaOsuma(app, 0, 0, 0, {0, 5}, 9);
    lisaaOsuma(app, -2, 10, 4, {5}, 9);
    // Built once from the placements and then used for each of the 55 pairs of kind and id below.
    const OsumaHakemisto hakemisto(app.osut);
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila, lajiAine, lajiTuntiaika})
        for (int32_t id : {0, 3, 4, 5, 7, 8, 9, 10, 11, 12, 99}) {
            const std::vector<SolunTunti> kerran = resurssinPaikat(app, hakemisto, laji, id);
            const std::vector<SolunTunti> kaikista = keraaResurssinOsumat(app, laji, id).paikat;
            // The loop indexes both vectors by the same k, so unequal lengths must end the test
            // here.
            ASSERT_EQ(kerran.size(), kaikista.size());
            for (size_t k = 0; k < kerran.size(); ++k) {
                // Adds kind, id and slot to a failure message, which would otherwise not tell
                // which of the many rounds it came from.
                SCOPED_TRACE(testing::Message() << laji << " " << id << " " << k);
                EXPECT_EQ(kerran[k].onTunti, kaikista[k].onTunti);
                EXPECT_EQ(kerran[k].aineenID, kaikista[k].aineenID);
                EXPECT_EQ(kerran[k].opettajanID, kaikista[k].opettajanID);
                EXPECT_EQ(kerran[k].paikanID, kaikista[k].paikanID);
                EXPECT_EQ(kerran[k].ryhmanID, kaikista[k].ryhmanID);
            }
        }
}
