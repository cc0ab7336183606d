/*
 * Drives the timetable display window through its own controls and checks its menus, title,
 * canvas, locking, fonts, printing and keyboard focus. The fixture replaces the shared application
 * data with a small school, and each test opens its window on that data, after any change the
 * window should find at its creation. Choosing a kind fills the resource menu, and choosing a
 * resource decides what the canvas draws. The cell map, the box sizes and the window title are
 * read after a grab, because painting brings them up to date.
 */
#include "../naytto_fixture.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "display/gui/tulostus.h"
#include "model/appdata_omistaja.h"
#include "nayttoapu.h"
#include "shell/projektidokumentti.h"
#include "tests/support/testikieli.h"
#include "tests/support/tietueet.h"
#include "texts/tekstihaku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace naytto_testi;

namespace
{

class Naytto : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        tallessa = muokattavaApp();
        muokattavaApp() = nayttoKoulu();
    }
    void TearDown() override
    {
        // The window goes first, while the data it shows is still in place. The printer hook and
        // the build lock are cleared here and not in the tests, so a test that stops at a failed
        // assertion does not pass them on to the next one.
        ikkuna.reset();
        tulostus::asetaTulostinKoukku({});
        Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
        muokattavaApp() = tallessa;
    }
    lukkarinaytto& avaa()
    {
        // The new window is made before the old one is destroyed, so for a moment both exist. A
        // reference from an earlier call is dead afterwards.
        ikkuna = std::make_unique<lukkarinaytto>();
        return *ikkuna;
    }
    // Chooses kind row and resource row and paints the canvas once.
    void nayta(int laji, int resurssi)
    {
        // The kind must come first, since choosing it refills the resource menu with nothing
        // chosen. A row the menu does not have, as in an empty list, leaves it at -1.
        ikkuna->PopupHaku0()->setCurrentIndex(laji);
        ikkuna->PopupHaku1()->setCurrentIndex(resurssi);
        ikkuna->Canvas1()->grab();
    }
    static QStringList rivit(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }

    AppData tallessa;
    std::unique_ptr<lukkarinaytto> ikkuna;
};

} // namespace

using DisplayWindow = Naytto;

TEST_F(DisplayWindow, ListsTheResourcesOfEachKind)
{
    lukkarinaytto& n = avaa();
    EXPECT_EQ(n.windowTitle(), "Timetable");
    EXPECT_EQ(rivit(n.PopupHaku0()), (QStringList{"Teachers", "Classes", "Classrooms", "Courses"}));
    EXPECT_EQ(n.PopupHaku0()->currentIndex(), -1);
    struct Tapaus {
        int rivi;
        QStringList nimet;
        QString rivi2, rivi3;
    };
    // The last two columns are the words on the switches for the second and third text line of a
    // cell, which change with the kind shown.
    const Tapaus tapaukset[] = {
        {0, {"Virtanen", "Laine"}, "Courses", "Classrooms"},
        {1, {"7A", "7B", "7C"}, "Teachers", "Classrooms"},
        {2, {"B12", "Sali"}, "Courses", "Teachers"},
        {3, {"Maths", "Music"}, "Classrooms", "Classes"},
    };
    for (const Tapaus& t : tapaukset) {
        n.PopupHaku0()->setCurrentIndex(t.rivi);
        EXPECT_EQ(rivit(n.PopupHaku1()), t.nimet);
        EXPECT_EQ(n.PopupHaku1()->currentIndex(), -1);
        EXPECT_TRUE(n.PopupHaku1()->isEnabled());
        EXPECT_FALSE(n.GroupBox1()->isHidden());
        EXPECT_EQ(n.naytarivi(0)->text(), t.rivi2);
        EXPECT_EQ(n.naytarivi(1)->text(), t.rivi3);
    }
}

TEST_F(DisplayWindow, MenusFollowEveryChangeOfTheRecords)
{
    pisteytaKaikki(muokattavaApp());
    lukkarinaytto& n = avaa();
    n.show();
    QComboBox* laji = n.PopupHaku0();
    QComboBox* resurssi = n.PopupHaku1();
    avaaValikko(laji);
    napsautaRivia(laji, 0); // Teachers
    avaaValikko(resurssi);
    valitseNappaimin(resurssi, 1);
    ASSERT_EQ(resurssi->currentText(), "Laine");

    // A rename and a new teacher leave the timetable as it was.
    auto& d = Projektidokumentti::instanssi();
    ASSERT_TRUE(d.paivitaResurssi(lajiOpettaja, 1, 0, teeResurssi(0, 0, "Koski"), nullptr));
    // The call returns the new teacher's id: 1 and 2 are taken, so it is 3.
    ASSERT_EQ(d.lisaaResurssi(lajiOpettaja, teeResurssi(0, 0, "Uusi"), nullptr), 3);
    EXPECT_EQ(valikonRivit(resurssi), (QStringList{"Koski", "Laine", "Uusi"}));
    EXPECT_EQ(resurssi->currentText(), "Laine");
    n.Canvas1()->grab();
    EXPECT_EQ(n.windowTitle(), "Timetable \u2014 Laine");

    avaaValikko(resurssi);
    valitseNappaimin(resurssi, 2);
    int32_t valittuLaji = 0, id = 0;
    // What is shown is told by record id, not by menu row: row 2 gives id 3.
    ASSERT_TRUE(n.naytettava(valittuLaji, id));
    EXPECT_EQ(id, 3);
    avaaValikko(resurssi);
    napsautaRivia(resurssi, 0);
    n.Canvas1()->grab();
    EXPECT_EQ(n.windowTitle(), "Timetable \u2014 Koski");
    EXPECT_EQ(n.Canvas1()->paikkojenOsumaIDt[1], 0); // Monday 8:00 Maths
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkista(kansio.path()), std::vector<std::string>{});

    // The teacher shown is deleted: nobody is shown, and the deleted one is
    // not offered.
    avaaValikko(resurssi);
    napsautaRivia(resurssi, 1);
    // Removes Laine, id 2 in row 1, while she is shown. The choice must become empty and not slide
    // to the teacher who moves up into that row.
    ASSERT_TRUE(d.poistaResurssi(lajiOpettaja, 2, 1, nullptr));
    EXPECT_EQ(valikonRivit(resurssi), (QStringList{"Koski", "Uusi"}));
    EXPECT_EQ(resurssi->currentIndex(), -1);
    EXPECT_FALSE(n.naytettava(valittuLaji, id));
    n.Canvas1()->grab();
    EXPECT_EQ(n.windowTitle(), "Timetable");

    // Courses as well, the one shown kept by its id.
    avaaValikko(laji);
    napsautaRivia(laji, 3);
    avaaValikko(resurssi);
    valitseNappaimin(resurssi, 1);
    ASSERT_EQ(resurssi->currentText(), "Music");
    // Maths leaves row 0, so Music moves from row 1 to row 0 and must still be the one chosen.
    ASSERT_TRUE(d.poistaAine(1, 0, nullptr));
    EXPECT_EQ(valikonRivit(resurssi), QStringList{"Music"});
    EXPECT_EQ(resurssi->currentText(), "Music");
    EXPECT_EQ(tallennaJaTarkista(kansio.path()), std::vector<std::string>{});
}

TEST_F(DisplayWindow, KindWithoutRecordsShowsAnEmptyDisabledMenu)
{
    muokattavaApp().tilat.clear();
    lukkarinaytto& n = avaa();
    // A teacher is shown first, so that the plain title checked below has a name to lose.
    nayta(0, 1);
    nayta(2, -1);
    EXPECT_EQ(n.PopupHaku1()->count(), 0);
    EXPECT_FALSE(n.PopupHaku1()->isEnabled());
    EXPECT_EQ(n.windowTitle(), "Timetable");
    int32_t laji = 0, id = 0;
    EXPECT_FALSE(n.naytettava(laji, id));
}

TEST_F(DisplayWindow, DrawsEachKindAndTitlesTheWindow)
{
    lukkarinaytto& n = avaa();
    struct Tapaus {
        int rivi, resurssi;
        QString nimi;
        int32_t osuma1;
    };
    // The last number is the placement expected in period 1, where -1 stands for an empty cell.
    const Tapaus tapaukset[] = {
        {0, 0, "Virtanen", 0},
        {1, 1, "7B", 0},
        {2, 1, "Sali", -1},
        {3, 0, "Maths", 0},
    };
    for (const Tapaus& t : tapaukset) {
        nayta(t.rivi, t.resurssi);
        EXPECT_EQ(n.windowTitle(), QStringLiteral("Timetable \u2014 ") + t.nimi);
        const lukkarikangas& k = *n.Canvas1();
        EXPECT_EQ(k.kenenlukkari, t.nimi);
        // Five days of eight periods make 40 cells, and the map is indexed by period from 1, so it
        // needs 41 entries.
        ASSERT_EQ(k.paikkojenOsumaIDt.size(), 41u);
        EXPECT_EQ(k.paikkojenOsumaIDt[1], t.osuma1);
        EXPECT_EQ(k.gridix.front(), 100);
        EXPECT_EQ(k.laatikonkoko, (std::array<int32_t, 2>{100, 40}));
        EXPECT_EQ(n.width(), 605 + 162);
    }
}

TEST_F(DisplayWindow, CourseViewKeepsItsOwnCellMap)
{
    lukkarinaytto& n = avaa();
    nayta(0, 1); // Laine: Music in period 10
    EXPECT_EQ(n.Canvas1()->paikkojenOsumaIDt[10], 1);
    nayta(3, 0); // Maths: periods 1 and 11
    const std::vector<int32_t>& kartta = n.Canvas1()->paikkojenOsumaIDt;
    // Laine's view had placement 1 here. Were the map not written afresh for the course, a press
    // on this empty cell would pick up her lesson.
    EXPECT_EQ(kartta[10], -1);
    EXPECT_EQ(kartta[1], 0);
    EXPECT_EQ(kartta[11], 2);
    // The point is the top left corner of a cell: x 200 begins the second day and y 85 the second
    // row, so the period is 8 + 2 = 10. A cell thus owns its left and top edges.
    EXPECT_EQ(n.Canvas1()->aikaIDgridista(200, 45 + 40), 10);
}

TEST_F(DisplayWindow, DrawsAnEmptyProjectAndVanishedPeriods)
{
    muokattavaApp() = AppData{};
    {
        lukkarinaytto& n = avaa();
        n.Canvas1()->grab();
        for (int rivi = 0; rivi < 4; ++rivi) {
            nayta(rivi, 0);
            EXPECT_EQ(n.PopupHaku1()->count(), 0);
            EXPECT_EQ(n.windowTitle(), "Timetable");
        }
        // This corner belongs to period 1 in the ordinary school, but without periods no point has
        // one.
        EXPECT_EQ(n.Canvas1()->aikaIDgridista(100, 45), -1);
    }
    SetUp();
    lisaaOsuma(muokattavaApp(), 39, 1, 1, {1}, 1);
    // The lesson at period 39 now lies past the last period. The map must shrink to 12 + 1 entries
    // and the drawing must pass such lessons over, whichever kind is shown.
    muokattavaApp().tuntiajat.resize(12); // the week shrank under the timetable
    lukkarinaytto& n = avaa();
    for (int rivi = 0; rivi < 4; ++rivi) {
        nayta(rivi, 0);
        EXPECT_EQ(n.Canvas1()->paikkojenOsumaIDt.size(), 13u) << rivi;
    }
}

TEST_F(DisplayWindow, LineSwitchesChangeRowHeight)
{
    lukkarinaytto& n = avaa();
    nayta(0, 0);
    n.naytarivi(1)->setChecked(false);
    EXPECT_FALSE(muokattavaApp().lukkari_kolmasrivi);
    n.Canvas1()->grab();
    // Without its third text line a box drops from 40 to 30. The drawing is then 45 above the
    // grid, 8 rows of 30 and 10 below, 295 in all.
    EXPECT_EQ(n.Canvas1()->laatikonkoko[1], 30);
    EXPECT_EQ(n.Canvas1()->piirrosKorkeus(), 45 + 8 * 30 + 10);
}

TEST_F(DisplayWindow, EditingLockDisablesTheChoices)
{
    lukkarinaytto& n = avaa();
    // With a kind chosen the resource menu is enabled, so its locking and its release can both be
    // seen.
    n.PopupHaku0()->setCurrentIndex(0);
    muokattavaApp().laadintaOnMenossa = true;
    // The flag was set straight in the data, which tells no window, so the window has to be asked
    // to look at it.
    n.paivitaKayttoRajoitus();
    EXPECT_FALSE(n.Canvas1()->isEnabled());
    EXPECT_FALSE(n.PopupHaku0()->isEnabled());
    EXPECT_FALSE(n.PopupHaku1()->isEnabled());
    EXPECT_FALSE(n.GroupBox1()->isEnabled());
    EXPECT_FALSE(n.fonttimaarittely(1)->isEnabled());
    muokattavaApp().laadintaOnMenossa = false;
    n.paivitaKayttoRajoitus();
    EXPECT_TRUE(n.PopupHaku1()->isEnabled());
}

TEST_F(DisplayWindow, AWindowOpenedDuringABuildIsLockedBeforeAnyChoice)
{
    // Locked before the window exists, so the window must read the state while it is being made
    // and cannot rely on hearing of a change.
    Projektidokumentti::instanssi().asetaLaadinta(true, nullptr);
    lukkarinaytto& n = avaa();
    EXPECT_EQ(n.PopupHaku0()->currentIndex(), -1);
    EXPECT_FALSE(n.Canvas1()->isEnabled());
    EXPECT_FALSE(n.PopupHaku0()->isEnabled());
    EXPECT_FALSE(n.PopupHaku1()->isEnabled());
    EXPECT_FALSE(n.GroupBox1()->isEnabled());
    EXPECT_FALSE(n.fonttimaarittely(0)->isEnabled());
    EXPECT_FALSE(n.fonttimaarittely(1)->isEnabled());
    // The build's end frees the kinds; the resources wait for a kind.
    Projektidokumentti::instanssi().asetaLaadinta(false, nullptr);
    EXPECT_TRUE(n.PopupHaku0()->isEnabled());
    EXPECT_TRUE(n.Canvas1()->isEnabled());
    EXPECT_FALSE(n.PopupHaku1()->isEnabled());
    n.PopupHaku0()->setCurrentIndex(1);
    EXPECT_TRUE(n.PopupHaku1()->isEnabled());
}

TEST_F(DisplayWindow, FontChoiceReachesCanvasAndSettings)
{
    lukkarinaytto& n = avaa();
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
    n.kokomenu(1)->setCurrentIndex(8);
    // The second size menu sets the font asked for with false, and the other one keeps its 12.
    EXPECT_EQ(n.Canvas1()->kerrofonttikoko(false), 14);
    EXPECT_EQ(n.Canvas1()->kerrofonttikoko(true), 12);
    EXPECT_EQ(muokattavaApp().nayttokirjasinkoko[1], 14);
    n.CheckBoxBold(0)->setChecked(false);
    EXPECT_FALSE(muokattavaApp().nayttokirjasinbold[0]);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
}

TEST_F(DisplayWindow, PrintShowsTimetableIncludingCourses)
{
    QTemporaryDir hakemisto;
    const QString pdf = hakemisto.filePath("yksi.pdf");
    // Sends the print to a PDF file in the temporary directory, and returning true lets the
    // printing go on.
    tulostus::asetaTulostinKoukku([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    lukkarinaytto& n = avaa();
    nayta(3, 1);
    EXPECT_TRUE(n.kasitteleKomento("FilePrint"));
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(30000);
    const QString s = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(s.contains("Music"));
    EXPECT_TRUE(s.contains("Laine"));
    // pdftotext ends each page with a form feed, so one of them means one page.
    EXPECT_EQ(s.count('\f'), 1);
}

// The font groups speak the user's language and their words fit their boxes.
TEST_F(DisplayWindow, FontGroupsInEachLanguage)
{
    struct Tapaus {
        const char* kieli;
        QString lihava;
    };
    for (const Tapaus& t : {Tapaus{"C", "Bold"}, Tapaus{"fi", "Lihava"}}) {
        SCOPED_TRACE(t.kieli);
        // The language is set before the window is made, so that the window is built with its
        // words.
        tekstihaku::kaytaKielta(t.kieli);
        lukkarinaytto& n = avaa();
        for (int i = 0; i < 2; ++i) {
            QCheckBox* lihava = n.CheckBoxBold(i);
            EXPECT_EQ(lihava->text(), t.lihava);
            EXPECT_LE(lihava->sizeHint().width(), lihava->width());
            const QRect koko = n.kokomenu(i)->geometry();
            EXPECT_FALSE(lihava->geometry().intersects(koko));
            EXPECT_TRUE(n.fonttimaarittely(i)->rect().contains(koko));
        }
    }
    // TearDown does not restore the language, so it is done here. The checks in the loop are
    // EXPECTs, which do not end the test early, so this line is reached even when one fails.
    testikieli::englanniksi();
}

// Every stop of the Tab key is a control the planner sees, so the focus
// never goes where nothing shows it (the lesson box parked off the window).
TEST_F(DisplayWindow, TheTabKeyStopsOnlyAtControlsInSight)
{
    lukkarinaytto& n = avaa();
    n.show();
    nayta(1, 0);
    // Qt gives keyboard focus only within the active window, so without this focusWidget would not
    // be the menu.
    QApplication::setActiveWindow(&n);
    n.PopupHaku0()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), n.PopupHaku0());
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << i;
        const QRect paikka(w->mapTo(&n, QPoint(0, 0)), w->size());
        // A widget parked outside the window still counts as visible to Qt, so its rectangle, in
        // window coordinates, must also meet the window's.
        EXPECT_TRUE(w->isVisible() && n.rect().intersects(paikka))
            << i << ": " << w->metaObject()->className() << " at " << paikka.x() << ","
            << paikka.y();
    }
}
