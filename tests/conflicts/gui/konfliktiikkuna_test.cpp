/*
 * Drives real conflict windows over a three-lesson timetable held in the program's shared data,
 * and reads back their counts, rows, notes and stored settings. The data must be in
 * muokattavaApp() before a window is created, because the constructor reads the ticks and starts
 * the first list. Tests then change the data behind the window and bring on a rebuild by a method,
 * a signal or the window's timer. Three lessons are listed at once; with 300 or more a worker
 * makes the list, so those tests run the event loop through odota until the result is in.
 */
#include "../konfliktifixture.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "conflicts/gui/konfliktisaadot.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/ikkunatehtaat.h"
#include "shell/projektidokumentti.h"
#include "shell/ruudulle.h"
#include "shell/tkikkuna.h"
#include "tests/support/sarakkeet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Worker results and timers reach a window through the event loop, so waiting means running it, in
// rounds of at most about 20 ms. The condition is asked once more after the time runs out, so that
// a result from the last round still counts.
bool odota(const std::function<bool()>& ehto, int ms = 120000)
{
    QElapsedTimer kello;
    kello.start();
    while (!ehto() && kello.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ehto();
}

// Reads the model and not the painted rows, from top to bottom; a sort therefore shows here only
// if it reorders the model itself.
QStringList sarake(const QTreeView* lista, int s)
{
    const QAbstractItemModel* malli = lista->model();
    QStringList tekstit;
    for (int i = 0; i < malli->rowCount(); ++i)
        tekstit << malli->index(i, s).data().toString();
    return tekstit;
}

// The tests create windows with new and no parent, and the fixture deletes those still open. The
// data is a process-wide object, so each test begins by filling it and ends by emptying it.
struct KonfliktiIkkuna : testing::Test {
    KonfliktiKoulu koulu;

    void SetUp() override
    {
        // Two lessons sharing room, teacher and class; one without a time.
        koulu.lisaa(1, 1, 1, {1});
        // The last argument gives this lesson another course than the first one. The pair then
        // clashes in room, teacher and class, three rows, and not also as one course twice on a
        // day.
        koulu.lisaa(1, 1, 1, {1}, 2);
        koulu.lisaa(0, 2, 2, {2});
        koulu.app.konfliktisaatokruksit = {true, true, true, true};
        // This is a copy: lessons a test adds to koulu later reach the windows only after the
        // assignment is repeated.
        muokattavaApp() = koulu.app;
    }
    void TearDown() override
    {
        // Windows go before the data is reset, so that none is left showing a timetable that has
        // been emptied, and the next test starts with no open window.
        for (konfliktiikkuna* w : konfliktiikkuna::avoimet())
            delete w;
        muokattavaApp() = AppData{};
    }
};

using ConflictWindow = KonfliktiIkkuna;

// With the second kind off, the three clashes give two rows, the teacher row being the one
// missing. Setting the boxes from stored values must not count as a user's change, hence the check
// that the preferences are still unmarked.
TEST_F(ConflictWindow, OpensFromTheStoredKindsAndFillsTheList)
{
    muokattavaApp().konfliktisaatokruksit = {true, false, true, true};
    auto* w = new konfliktiikkuna;
    EXPECT_EQ(w->windowTitle(), "Conflicts");
    EXPECT_FALSE(w->CBsaato(1)->isChecked());
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
    EXPECT_EQ(sarake(w->ListBox1(), 2), (QStringList{"Classrooms", "Classes"}));
    EXPECT_EQ(sarake(w->ListBox1(), 1), (QStringList{"Lab", "7A"}));
    EXPECT_EQ(w->StaticText1()->text(), "2");
    EXPECT_FALSE(w->EditField1()->isHidden());
    EXPECT_EQ(w->EditField1()->text(), "     1 items without time settings");
    EXPECT_EQ(w->ListBox1()->model()->headerData(4, Qt::Horizontal).toString(), "Part 2");
}

TEST_F(ConflictWindow, ShowConflictsOpensANewWindowEveryTime)
{
    // The factory has to be registered before it can be opened by its name.
    rekisteroiKonfliktiIkkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla("konfliktitauki"));
    ASSERT_TRUE(avaaIkkunatehtaalla("konfliktitauki"));
    EXPECT_EQ(konfliktiikkuna::avoimet().size(), 2);
    EXPECT_TRUE(konfliktiikkuna::avoimet().first()->isVisible());
}

// A window takes the stored ticks when it is created and keeps its own from then on. Unticking the
// first kind in one window drops its count from 3 to 2, while the other stays at 3 with its box
// ticked; a window made afterwards starts from the new setting.
TEST_F(ConflictWindow, AKindBoxStoresTheSettingAndRefreshesOnlyItsWindow)
{
    auto* a = new konfliktiikkuna;
    auto* b = new konfliktiikkuna;
    a->CBsaato(0)->setChecked(false);
    EXPECT_FALSE(muokattavaApp().konfliktisaatokruksit[0]);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    EXPECT_EQ(a->StaticText1()->text(), "2");
    EXPECT_EQ(b->StaticText1()->text(), "3");
    EXPECT_TRUE(b->CBsaato(0)->isChecked());
    auto* c = new konfliktiikkuna;
    EXPECT_FALSE(c->CBsaato(0)->isChecked());
}

// The 300 added lessons have no time, teacher, room or class, so they add no conflicts and only
// make the timetable large. The count stays 3, and the note says 301: these and the one from
// SetUp.
TEST_F(ConflictWindow, LargeTimetablesRefreshInTheBackground)
{
    for (int i = 0; i < 300; ++i)
        koulu.lisaa(0, 0, 0, {});
    muokattavaApp() = koulu.app;
    delete new konfliktiikkuna; // its result arrives for nobody
    auto* w = new konfliktiikkuna;
    EXPECT_EQ(w->StaticText1()->text(), ""); // nothing yet: the worker runs
    ASSERT_TRUE(odota([&] { return !w->paivitysthreadiOnKaynnissa(); }));
    EXPECT_EQ(w->StaticText1()->text(), "3");
    EXPECT_EQ(w->EditField1()->text(), "     301 items without time settings");
}

TEST_F(ConflictWindow, AnOutOfDateListIsRebuiltByTheTimer)
{
    auto* w = new konfliktiikkuna;
    // A third lesson dropped onto the busy period: a change not asked for at
    // once leaves the list to its timer.
    muokattavaApp().osut[2].aikatauluID = 1;
    // The signal only marks the list as out of date, which onPaivitysTarve then reports; nothing
    // here calls for the rebuild itself.
    Muutos pudotus;
    pudotus.heti = false;
    emit Projektidokumentti::instanssi().muuttui(pudotus);
    EXPECT_TRUE(w->onPaivitysTarve());
    // The moved lesson shares no room, teacher or class with the other two. The fourth row comes
    // from the course check: it has the same course as the first lesson and now falls on the same
    // day. No lesson is left without a time, so the note is hidden.
    ASSERT_TRUE(odota([&] { return w->StaticText1()->text() == "4"; }, 120000));
    EXPECT_TRUE(w->EditField1()->isHidden());

    // Placements replaced (a build step, a file) refresh the list at once.
    std::vector<osuma> osut = muokattavaApp().osut;
    // The last placement is the moved lesson, so its row goes with it and 4 becomes 3 again, this
    // time without any waiting.
    osut.pop_back();
    Projektidokumentti::instanssi().korvaaOsut(std::move(osut), nullptr);
    EXPECT_EQ(w->StaticText1()->text(), "3");
}

TEST_F(ConflictWindow, NothingChangesWhileABuildRuns)
{
    auto* w = new konfliktiikkuna;
    muokattavaApp().laadintaOnMenossa = true;
    // Emptied placements would give a count of 0, so the old 3 proves that the rebuild was refused
    // and not merely that it found the same rows.
    muokattavaApp().osut.clear();
    w->paivitakonfliktit();
    EXPECT_EQ(w->StaticText1()->text(), "3");
}

TEST_F(ConflictWindow, TheUsersSortIsKeptByLaterRebuilds)
{
    auto* w = new konfliktiikkuna;
    const QStringList tyypit = {"Classes", "Classrooms", "Teachers"};
    // Emitting the heading's signal stands in for a click. The first one sorts the kinds in rising
    // order and the next one on the same column reverses it; the rebuild after each must apply the
    // order again, since fresh rows come in pair order.
    emit w->ListBox1()->header()->sectionClicked(2);
    EXPECT_EQ(sarake(w->ListBox1(), 2), tyypit);
    w->paivitakonfliktit();
    EXPECT_EQ(sarake(w->ListBox1(), 2), tyypit);
    emit w->ListBox1()->header()->sectionClicked(2);
    w->paivitakonfliktit();
    EXPECT_EQ(sarake(w->ListBox1(), 2), (QStringList{"Teachers", "Classrooms", "Classes"}));
}

// Unsorted, the classroom row is first, before teachers and classes. Sorted by kind it comes after
// Classes, so both the current index and the selection must move from row 0 to row 1 with it.
TEST_F(ConflictWindow, ASortKeepsTheSelectedRowSelected)
{
    auto* w = new konfliktiikkuna;
    QTreeView* lista = w->ListBox1();
    lista->setCurrentIndex(lista->model()->index(0, 2));
    ASSERT_EQ(lista->currentIndex().data().toString(), "Classrooms");
    emit lista->header()->sectionClicked(2);
    EXPECT_EQ(lista->currentIndex().row(), 1);
    EXPECT_EQ(lista->currentIndex().data().toString(), "Classrooms");
    EXPECT_TRUE(lista->selectionModel()->isRowSelected(1, {}));
}

TEST_F(ConflictWindow, ClosingRemembersThePlaceForTheNextWindow)
{
    auto* w = new konfliktiikkuna;
    w->move(60, 70);
    {
        OhjelmanSulku sulku; // the last window closing would otherwise quit
        EXPECT_TRUE(w->kasitteleKomento("FileClose"));
    }
    // The place is stored top first, then left: a window moved to x 60, y 70 gives 70 and 60.
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[7][0], 70);
    EXPECT_EQ(muokattavaApp().ikkunoidenpaikat[7][1], 60);
    // Closing leaves the deletion to a posted event, which has to be delivered here before the
    // window is gone from the list of open ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(konfliktiikkuna::avoimet().isEmpty());
    auto* uusi = new konfliktiikkuna;
    EXPECT_EQ(uusi->pos(), QPoint(60, 70));
}

TEST(ScreenPlacement, APlaceOffEveryScreenMovesOntoTheNearestOne)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint sisalla = alue.topLeft() + QPoint(10, 10);
    EXPECT_EQ(siirraRuudulle(sisalla, {100, 100}), sisalla);
    // QRect::right() is the last column inside the area, hence the + 1. On an area from 0 to 799 a
    // window 100 wide ends up at x 700, its right edge on the screen's edge, with y untouched.
    const QPoint oikealla = siirraRuudulle({alue.right() + 5000, alue.top() + 10}, {100, 100});
    EXPECT_EQ(oikealla, QPoint(alue.right() + 1 - 100, alue.top() + 10));
    const QPoint ylhaalla = siirraRuudulle({alue.left() + 10, alue.top() - 3000}, {100, 100});
    EXPECT_EQ(ylhaalla, QPoint(alue.left() + 10, alue.top()));
}

TEST_F(ConflictWindow, TheDrawerCopiesTheTicksAndPassesChangesOn)
{
    muokattavaApp().konfliktisaatokruksit = {true, false, true, true};
    auto* w = new konfliktiikkuna;
    w->show();
    w->activateWindow();
    // The same action opens and closes the drawer. On opening, the drawer takes its ticks from the
    // window, and this copying must not mark the preferences as changed.
    w->BevelButton1_Action();
    EXPECT_TRUE(w->saadotNakyvat());
    konfliktisaadot* d = konfliktisaadot::instanssi();
    EXPECT_FALSE(d->CBsaato(1)->isChecked());
    EXPECT_TRUE(d->CBsaato(2)->isChecked());
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);

    // A change in the drawer travels through the window's own box, to the stored setting and to
    // the list: without the third kind, one of the two rows is left.
    d->CBsaato(2)->setChecked(false);
    EXPECT_FALSE(w->CBsaato(2)->isChecked());
    EXPECT_FALSE(muokattavaApp().konfliktisaatokruksit[2]);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    EXPECT_EQ(w->StaticText1()->text(), "1");
    w->BevelButton1_Action();
    EXPECT_FALSE(w->saadotNakyvat());
    EXPECT_TRUE(d->isHidden());
}

TEST_F(ConflictWindow, ABackgroundResultNeverReplacesANewerDirectOne)
{
    for (int i = 0; i < 300; ++i)
        koulu.lisaa(0, 0, 0, {});
    muokattavaApp() = koulu.app;
    auto* w = new konfliktiikkuna; // its first rebuild runs in the background
    ASSERT_TRUE(w->paivitysthreadiOnKaynnissa());
    // The worker was started on data that still had the clash, so its result would be 3 rows.
    // Period 5 is on another day than period 1, which leaves the direct rebuild nothing to list.
    muokattavaApp().osut[1].aikatauluID = 5; // the double booking is gone
    w->paivitakonfliktitsuoraan();
    EXPECT_EQ(w->StaticText1()->text(), "0");
    // Once the worker is done its older result has had its chance to arrive; the count and the
    // rows must both still be those of the direct rebuild.
    ASSERT_TRUE(odota([&] { return !w->paivitysthreadiOnKaynnissa(); }));
    EXPECT_EQ(w->StaticText1()->text(), "0");
    EXPECT_EQ(w->ListBox1()->model()->rowCount(), 0);
}

TEST_F(ConflictWindow, ColumnsFitTheirHeadingsAndNamesAndTheNoteShowsItsStart)
{
    muokattavaApp().osut[1].aineenID = 1; // the same course twice on one day as well
    auto* w = new konfliktiikkuna;
    w->show();
    const QTreeView* lista = w->ListBox1();
    const QHeaderView* otsake = lista->header();
    ASSERT_EQ(otsake->count(), 5);
    // The returned width of the columns is compared with the visible width: equal when the last
    // column fills the spare room, greater when the list has to scroll.
    auto tarkista = [&] { return sarakkeetMahtuvat(w, lista, otsake); };
    // Room to spare: the last column takes it. A sorted heading keeps room
    // for its arrow.
    EXPECT_EQ(tarkista(), lista->viewport()->width());
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
    emit w->ListBox1()->header()->sectionClicked(2);
    EXPECT_GE(tarkista(), lista->viewport()->width());

    // Names that need more than the window has: the list scrolls, and the
    // note stays above the scroll bar.
    muokattavaApp().opet[0].nimi = "Aalto-Virtanen, Anna-Maija (vs. lehtori)";
    muokattavaApp().tilat[0].nimi = "Fysiikan ja kemian luokka 2. kerros";
    muokattavaApp().aineet[0].nimi = "Matematiikka, pitkä oppimäärä 7A yht.";
    w->paivitakonfliktit();
    EXPECT_GT(tarkista(), lista->viewport()->width());
    EXPECT_GT(lista->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(w->EditField1()->geometry().bottom(), lista->viewport()->geometry().bottom());
    EXPECT_FALSE(w->EditField1()->isHidden());
    EXPECT_EQ(w->EditField1()->cursorPosition(), 0);
}

} // namespace

// 500 lessons of one teacher in one period clash in 124,750 pairs: the list
// keeps the first 100,000 and a last row, across the whole list, says how
// many it leaves out; the count beside the boxes is every conflict. A click
// on a heading sorts the rows and leaves that row last.
TEST_F(ConflictWindow, AListCutShortEndsWithTheNumberLeftOut)
{
    koulu.app.osut.clear();
    // Without a room or a class the lessons share just their teacher. The empty class list also
    // keeps the course check out, though they are of one course on one day, so each pair gives one
    // row: 500 * 499 / 2 = 124,750.
    for (int i = 0; i < 500; ++i)
        koulu.lisaa(1, 1, 0, {});
    muokattavaApp() = koulu.app;
    auto* w = new konfliktiikkuna;
    w->show();
    ASSERT_TRUE(odota([&] { return !w->paivitysthreadiOnKaynnissa(); }, 60000));
    QTreeView* lista = w->ListBox1();
    const QAbstractItemModel* malli = lista->model();
    EXPECT_EQ(w->StaticText1()->text(), "124750");
    ASSERT_EQ(malli->rowCount(), 100001);
    // Rows 0 to 99,999 are conflicts, so the closing row has index 100,000 and tells of 124,750 -
    // 100,000 = 24,750.
    EXPECT_EQ(malli->index(100000, 0).data().toString(), "24750 more conflicts not listed");
    EXPECT_TRUE(lista->isFirstColumnSpanned(100000, {}));
    EXPECT_EQ(malli->index(99999, 2).data().toString(), "Teachers");

    QHeaderView* otsake = lista->header();
    // The middle of the section is pressed, as near its edges a press would start resizing the
    // column. Real mouse events, sent to the viewport, let the header set its own sort indicator,
    // which an emitted signal would not do.
    const QPoint kohta(otsake->sectionViewportPosition(4) + otsake->sectionSize(4) / 2,
                       otsake->height() / 2);
    for (QEvent::Type tyyppi : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(
            tyyppi, QPointF(kohta), otsake->viewport()->mapToGlobal(QPointF(kohta)), Qt::LeftButton,
            tyyppi == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(otsake->viewport(), &e);
    }
    EXPECT_EQ(otsake->sortIndicatorSection(), 4);
    EXPECT_EQ(malli->index(100000, 0).data().toString(), "24750 more conflicts not listed");
    EXPECT_EQ(malli->index(100000, 4).data().toString(), "");
}
