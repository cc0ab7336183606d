/*
 * Checks the timetable drawing as plain data, with no window or printer: a model, a kind and an id
 * go in, and texts, boxes, grid measures and a map of cells come out. The tests reach it through
 * one helper that fills in the settings and a fixed text width, then look texts up by their exact
 * wording and compare coordinates. Most start from the fixture's small school and add lessons by
 * period id; the last ones build their own weeks, where day lengths or clock format matter.
 */
#include "display/lukkaripiirros.h"
#include "naytto_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace naytto_testi;

namespace
{

// Six pixels a character whatever the font, so centred positions can be worked out by hand:
// "Virtanen" is 48 wide and starts 24 left of its centre.
double leveys(const std::string& t, Fontti)
{
    return kuusiPikselia(t);
}

// By default draws for the screen, unscrolled, with all three lines of a cell. The settings live
// only for this call.
Piirros piirra(const AppData& app, int32_t laji, int32_t id, bool tulostus = false,
               bool toinen = true, bool kolmas = true, int32_t rullaus = 0)
{
    PiirtoAsetukset a;
    a.toinenrivi = toinen;
    a.kolmasrivi = kolmas;
    a.tulostus = tulostus;
    a.rullaus = rullaus;
    a.alaviite = "Printed in 1.2.2025";
    return teeLukkariPiirros(app, laji, id, a, leveys);
}

// Returns the first text with exactly this wording, or nothing, so the tests can also assert that
// a text is absent. Where a wording occurs twice, the later ones are not seen.
std::optional<PiirtoTeksti> teksti(const Piirros& p, const std::string& t)
{
    for (const PiirtoTeksti& x : p.tekstit) {
        if (x.teksti == t)
            return x;
    }
    return std::nullopt;
}

// Maths for 7A and 7B in B12 by Virtanen in the first period of the week.
AppData kouluJaTunti()
{
    AppData app = koulu();
    lisaaOsuma(app, 1, 1, 1, {1, 2}, 1);
    return app;
}

} // namespace

TEST(Drawing, CellLinesStandWhereTheGridPutsThem)
{
    AppData app = kouluJaTunti();
    struct Tapaus {
        bool tulostus;
        int32_t xc, y1;
    };
    // xc is the middle of the first day's column and y1 the height of the cell's first line. On
    // screen "7A & 7B" is 42 wide and starts at 150 - 21 = 129; "B12" is 18 wide and starts at
    // 141. The lines stand at 60, 72 and 82.
    for (const Tapaus& t : {Tapaus{false, 150, 60}, Tapaus{true, 141, 90}}) {
        Piirros p = piirra(app, lajiOpettaja, 1, t.tulostus);
        auto r1 = teksti(p, "7A & 7B"), r2 = teksti(p, "Maths"), r3 = teksti(p, "B12");
        ASSERT_TRUE(r1 && r2 && r3);
        EXPECT_EQ(r1->x, t.xc - 21);
        EXPECT_EQ(r1->y, t.y1);
        EXPECT_EQ(r2->y, t.y1 + 12);
        EXPECT_EQ(r3->y, t.y1 + 22);
        EXPECT_EQ(r3->x, t.xc - 9);
    }
}

TEST(Drawing, LinesMoveUpUnderAnEmptyFirstLine)
{
    AppData app = koulu();
    lisaaOsuma(app, 9, 1, 1, {}, 1); // a lesson without classes, second day
    Piirros p = piirra(app, lajiOpettaja, 1);
    // The remaining lines close the gap: the course takes the first line's height of 60 and the
    // room follows 10 below. Column two has its middle at 250, and "Maths" is 30 wide.
    EXPECT_EQ(teksti(p, "Maths")->y, 60);
    EXPECT_EQ(teksti(p, "B12")->y, 70);
    EXPECT_EQ(teksti(p, "Maths")->x, 250 - 15);
    // The cell holds a lesson, so it counts although its first line is empty.
    EXPECT_EQ(p.tunteja, 1);
    EXPECT_TRUE(teksti(p, "1  conflicts (2)"));

    // With the second line switched off as well, the room moves up to the first line's place.
    Piirros vainKolmas = piirra(app, lajiOpettaja, 1, false, false, true);
    EXPECT_FALSE(teksti(vainKolmas, "Maths"));
    EXPECT_EQ(teksti(vainKolmas, "B12")->y, 60);
}

TEST(Drawing, CountLineAndHeading)
{
    AppData app = kouluJaTunti();
    Piirros ruutu = piirra(app, lajiOpettaja, 1);
    ASSERT_TRUE(teksti(ruutu, "1  conflicts (2)"));
    EXPECT_EQ(teksti(ruutu, "1  conflicts (2)")->y, 18);
    // On screen the name is not drawn, but it is still handed over in kenenlukkari. On paper it
    // becomes a heading and the count line goes away.
    EXPECT_FALSE(teksti(ruutu, "Virtanen"));
    EXPECT_EQ(ruutu.kenenlukkari, "Virtanen");

    Piirros paperi = piirra(app, lajiOpettaja, 1, true);
    auto otsikko = teksti(paperi, "Virtanen");
    ASSERT_TRUE(otsikko);
    EXPECT_EQ(otsikko->fontti, Fontti::nimiotsikko);
    // Integer division gives 284, so the heading starts at 260.
    EXPECT_EQ(otsikko->x, 569 / 2 - 24);
    EXPECT_EQ(otsikko->y, 25);
    EXPECT_FALSE(teksti(paperi, "1  conflicts (2)"));
    EXPECT_TRUE(teksti(paperi, "Printed in 1.2.2025"));
    EXPECT_EQ(teksti(paperi, "Printed in 1.2.2025")->y, 405);
}

TEST(Drawing, WithoutPlacementsOnlyTheFrame)
{
    AppData app = koulu();
    Piirros p = piirra(app, lajiOpettaja, 1);
    // With no lesson placed anywhere, weekdays and times are still drawn and the width is still
    // set, but there is no name and not even a count of 0. Compare the next test, where lessons
    // exist but none belongs to the view.
    EXPECT_FALSE(p.koottu);
    EXPECT_TRUE(p.kenenlukkari.empty());
    EXPECT_TRUE(teksti(p, "Maanantai"));
    EXPECT_TRUE(teksti(p, "8:00"));
    EXPECT_FALSE(teksti(p, "0"));
    EXPECT_EQ(p.mitat.leveys, 605);
}

TEST(Drawing, EmptyWeekAndNoPeriods)
{
    AppData app = kouluJaTunti();
    Piirros tyhja = piirra(app, lajiTuntiaika, 0);
    EXPECT_FALSE(tyhja.koottu);
    EXPECT_TRUE(teksti(tyhja, "0"));
    EXPECT_FALSE(teksti(tyhja, "Maths"));

    // The lesson still points to period 1, which no longer exists. The drawing must come back
    // empty instead of looking that period up.
    app.tuntiajat.clear();
    Piirros ei = piirra(app, lajiOpettaja, 1);
    EXPECT_TRUE(ei.tekstit.empty());
    EXPECT_TRUE(ei.laatikot.empty());
    EXPECT_FALSE(ei.koottu);
}

TEST(Drawing, ScrollMovesEverythingButTheStoredGrid)
{
    AppData app = kouluJaTunti();
    Piirros p0 = piirra(app, lajiOpettaja, 1);
    Piirros p = piirra(app, lajiOpettaja, 1, false, true, true, 100);
    // The grid lines and height stay in unscrolled coordinates, so code that uses them has to
    // apply the scroll offset itself. Texts and boxes already include it: with an offset of 100, a
    // text at 60 is drawn at -40.
    EXPECT_EQ(p.mitat.gridiy, p0.mitat.gridiy);
    EXPECT_EQ(p.mitat.korkeus, p0.mitat.korkeus);
    ASSERT_EQ(p.tekstit.size(), p0.tekstit.size());
    for (size_t i = 0; i < p.tekstit.size(); ++i)
        EXPECT_EQ(p.tekstit[i].y, p0.tekstit[i].y - 100);
    for (size_t i = 0; i < p.laatikot.size(); ++i)
        EXPECT_EQ(p.laatikot[i].y, p0.laatikot[i].y - 100);
}

TEST(Drawing, CourseKeepsItsOwnCellMap)
{
    AppData app = kouluJaTunti();
    lisaaOsuma(app, 3, 2, 2, {3}, 2);
    Piirros kurssi = piirra(app, lajiAine, 2);
    ASSERT_TRUE(kurssi.koottu);
    EXPECT_EQ(kurssi.kenenlukkari, "Music");
    EXPECT_EQ(kurssi.porukankoko, 0);
    // The map is indexed by period id and holds an index into app.osut, or -1 for a free cell.
    // Period 1 holds another course's lesson, so it is free here; period 3 holds the lesson added
    // second, index 1.
    EXPECT_EQ(kurssi.paikkojenOsumaIDt[1], -1);
    EXPECT_EQ(kurssi.paikkojenOsumaIDt[3], 1);
    EXPECT_TRUE(teksti(kurssi, "Laine"));
    EXPECT_TRUE(teksti(kurssi, "Sali"));
    EXPECT_TRUE(teksti(kurssi, "7C"));
    EXPECT_TRUE(teksti(kurssi, "1")); // a course's count line is the bare count
}

TEST(Drawing, PlacementsOnRemovedPeriodsAreSkipped)
{
    AppData app = kouluJaTunti();
    // This lesson shares teacher, course, class and room 1 with the first one, so it would be
    // counted in all four views if its period were not checked.
    lisaaOsuma(app, 77, 1, 1, {1}, 1);
    app.tuntiajat.resize(10); // the week shrank after the timetable was built
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila, lajiAine}) {
        Piirros p = piirra(app, laji, 1);
        // Ten periods and an unused slot 0, since ids start at 1.
        EXPECT_EQ(p.paikkojenOsumaIDt.size(), 11u);
        EXPECT_EQ(p.tunteja, 1);
    }
}

TEST(Drawing, CellsFollowWeekdayAndStartNotPeriodIds)
{
    AppData app;
    // The second day has six periods, so id 16 is 8 + 6 + 2. Reckoning eight periods to every day
    // would put it in the second column's eighth row instead.
    lisaaJaksot(app, {"Ma", "Ti", "Ke", "To", "Pe"}, {8, 6, 8, 8, 8});
    app.opet = {teeResurssi(lajiOpettaja, 1, "Virtanen")};
    app.aineet = {aine(1, "Maths", 1, {})};
    lisaaOsuma(app, 16, 1, 1, {}, 0); // the third day's second period, after a short day
    Piirros p = piirra(app, lajiOpettaja, 1, false, true, false);
    auto t = teksti(p, "Maths");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, 350 - 15);    // third column
    EXPECT_EQ(t->y, 60 + 1 * 30); // second row, in the empty first line's place
}

TEST(Drawing, TimeLabelsKeepToTheirColumn)
{
    // With six pixels a character "8:00 AM—8:45 AM" just fits the screen's
    // column and not the page's; "10:00 AM—10:45 AM" fits neither.
    for (bool ampm : {false, true}) {
        AppData app;
        lisaaKellonajat(app, ampm);
        for (bool tulostus : {false, true}) {
            SCOPED_TRACE(std::string(ampm ? "am/pm" : "24 h") + (tulostus ? ", print" : ""));
            const Piirros p = piirra(app, lajiOpettaja, 1, tulostus);
            const RuudukonMitat& m = p.mitat;
            // The week is expected to have eight rows; the counts of shrunk labels below rest on
            // that.
            ASSERT_EQ(m.S, 8);
            int32_t pienennetty = 0;
            for (int32_t i = 0; i < m.S; ++i) {
                const std::string& aika = m.aikaTekstit[size_t(i)];
                const std::optional<PiirtoTeksti> t = teksti(p, aika);
                ASSERT_TRUE(t) << aika;
                EXPECT_EQ(t->y, m.o + 72 + i * m.h) << aika;
                // The width before scaling; the right end of the label is x plus this times
                // mittakaava.
                const double w = kuusiPikselia(aika);
                // From the frame's left line to the first day's line.
                EXPECT_GE(t->x, 5) << aika;
                EXPECT_LE(t->x + w * t->mittakaava, m.c) << aika;
                // A label drawn at full size is centred 2 right of the column's middle. A column
                // 100 wide and a label of 90 give x = 52 - 45 = 7 and a right end of 97, which
                // fits. A label of 102 would start at 1, left of the limit of 5, so it has to
                // shrink.
                if (t->mittakaava == 1.0)
                    EXPECT_EQ(t->x, m.c / 2 + 2 - int32_t(w) / 2) << aika;
                else
                    ++pienennetty;
            }
            // The 24-hour week is drawn as it always was.
            EXPECT_EQ(pienennetty, !ampm ? 0 : tulostus ? 8 : 3);
        }
    }
}
