#include "../naytto_fixture.h"
#include "app/ikkunarekisteri.h"
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"
#include "display/gui/lukkarikangas.h"
#include "display/gui/lukkarinaytto.h"
#include "display/gui/mallikangasluokka.h"
#include "model/appdata_omistaja.h"
#include "nayttoapu.h"
#include "shell/dialogit.h"
#include "shell/komennot.h"
#include "shell/projektidokumentti.h"
#include "shell/tkikkuna.h"
#include "tools/gui/optitools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace naytto_testi;

namespace
{

// Cells are 100 x 40 with three text lines; period k of the five-day week
// of eight periods has its top-left corner at (100 + 100 d, 45 + 40 s).
QPoint solu(int k)
{
    const int d = (k - 1) / 8, s = (k - 1) % 8;
    return {150 + 100 * d, 60 + 40 * s};
}

class Muokkaus : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        tallessa = muokattavaApp();
        muokattavaApp() = nayttoKoulu();
        muokattavaApp().tutkiTilaVaraukset = muokattavaApp().tutkiOpeVaraukset =
            muokattavaApp().tutkiRyhmaVaraukset = true;
        ikkuna = avaa();
    }
    void TearDown() override
    {
        ikkunat.clear();
        muokattavaApp() = tallessa;
    }
    // A display window showing the teacher Virtanen.
    lukkarinaytto* avaa()
    {
        ikkunat.push_back(std::make_unique<lukkarinaytto>());
        lukkarinaytto* n = ikkunat.back().get();
        n->PopupHaku0()->setCurrentIndex(0);
        n->PopupHaku1()->setCurrentIndex(0);
        n->Canvas1()->grab();
        return n;
    }
    // On the canvas of w, the first window when none is named.
    void hiiri(QEvent::Type tyyppi, QPoint p, Qt::MouseButton nappi = Qt::LeftButton,
               lukkarinaytto* w = nullptr)
    {
        lukkarikangas* kangas = (w ? w : ikkuna)->Canvas1();
        const Qt::MouseButtons napit = tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : nappi;
        QMouseEvent e(tyyppi, QPointF(p), kangas->mapToGlobal(QPointF(p)),
                      tyyppi == QEvent::MouseMove ? Qt::NoButton : nappi, napit, Qt::NoModifier);
        QApplication::sendEvent(kangas, &e);
    }
    void raahaa(QPoint mista, QPoint minne, lukkarinaytto* w = nullptr)
    {
        hiiri(QEvent::MouseButtonPress, mista, Qt::LeftButton, w);
        hiiri(QEvent::MouseMove, minne, Qt::LeftButton, w);
        hiiri(QEvent::MouseButtonRelease, minne, Qt::LeftButton, w);
    }
    // Ctrl+Z as the keyboard gives it to w in front.
    static void ctrlZ(lukkarinaytto* w)
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QTest::keyClick(w->Canvas1(), Qt::Key_Z, Qt::ControlModifier);
    }
    bool undoSallittu() { return laskeKomentotila(ikkuna).onSallittu("EditUndo"); }

    AppData tallessa;
    std::vector<std::unique_ptr<lukkarinaytto>> ikkunat;
    lukkarinaytto* ikkuna = nullptr;
};

} // namespace

using DisplayEditing = Muokkaus;

TEST_F(DisplayEditing, DragMovesTheLessonAndUndoPutsItBack)
{
    lukkarinaytto* toinen = avaa();
    EXPECT_FALSE(undoSallittu());

    hiiri(QEvent::MouseButtonPress, solu(1));
    EXPECT_EQ(ikkuna->siirrettavaOsuma, 0);
    hiiri(QEvent::MouseMove, solu(3) + QPoint(20, 5));
    // The box stands one pixel inside the cell under the pointer and shows
    // the lesson picked up.
    EXPECT_EQ(ikkuna->mallikangas()->geometry(), QRect(101, 126, 100, 40));
    EXPECT_EQ(ikkuna->mallikangas()->rivit().value(0), "7A & 7B");
    hiiri(QEvent::MouseButtonRelease, solu(3) + QPoint(20, 5));

    const osuma& o = muokattavaApp().osut[0];
    EXPECT_EQ(o.aikatauluID, 3);
    EXPECT_TRUE(o.manualSiirto);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(muokattavaApp().lasketerveysluvutOnJonossa);
    EXPECT_EQ(ikkuna->mallikangas()->x(), -200);
    EXPECT_EQ(ikkuna->poistettu().koko(), 1u);
    EXPECT_TRUE(undoSallittu());
    // The other window was refreshed and keeps what it could undo.
    toinen->Canvas1()->grab();
    EXPECT_EQ(toinen->Canvas1()->paikkojenOsumaIDt[3], 0);

    muokattavaApp().tietojamuutettuLJ = false;
    ASSERT_TRUE(ikkuna->kasitteleKomento("EditUndo"));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(ikkuna->poistettu().tyhja());
    EXPECT_FALSE(undoSallittu());
}

// Two windows, Virtanen's and 7A's: Maths dragged away from Monday 8:00 in
// the first, Music of 7A dragged into the freed cell in the second. Ctrl+Z
// in the first would put Maths beside Music in 7A's cell: it is refused as
// the drop there is, and the step stays to be taken back once the cell is
// free again.
TEST_F(DisplayEditing, UndoNeverDoubleBooksWhatAnotherWindowPutThere)
{
    AppData& app = muokattavaApp();
    app.aineet[1].ryhmanID = {1};
    app.osut[1].ryhmanID = {1}; // Music of Laine for 7A, Tuesday 9:00
    lukkarinaytto* luokka = avaa();
    luokka->PopupHaku0()->setCurrentIndex(1);
    luokka->PopupHaku1()->setCurrentIndex(0);
    ASSERT_EQ(luokka->PopupHaku1()->currentText(), "7A");
    ikkuna->show();
    luokka->show();
    ikkuna->Canvas1()->grab();
    luokka->Canvas1()->grab();

    raahaa(solu(1), solu(3));
    ASSERT_EQ(app.osut[0].aikatauluID, 3);
    luokka->Canvas1()->grab();
    raahaa(solu(10), solu(1), luokka);
    ASSERT_EQ(app.osut[1].aikatauluID, 1);

    // Saved, checked whole, and read back lesson by lesson against the
    // periods expected.
    auto tallennettu = [](const std::vector<int32_t>& ajat) {
        QTemporaryDir kansio;
        TallennusYmparisto ymp(kansio.path());
        auto& d = Projektidokumentti::instanssi();
        ASSERT_EQ(d.tallenna(true, false, ymp), TallennusTulos::tallennettu);
        ASSERT_EQ(d.tallenna(true, true, ymp), TallennusTulos::tallennettu);
        EXPECT_EQ(ymp.viestit, std::vector<std::string>{});
        EXPECT_EQ(tarkistaTiedostot(ymp.projekti, ymp.lukkari), std::vector<std::string>{});
        AppData luettu;
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(ymp.projekti, luettu, virhe) &&
                    lataaLukkariTiedosto(ymp.lukkari, luettu, virhe))
            << virhe;
        ASSERT_EQ(luettu.osut.size(), ajat.size());
        for (size_t i = 0; i < ajat.size(); ++i)
            EXPECT_EQ(luettu.osut[i].aikatauluID, ajat[i]) << "lesson " << i;
    };

    ctrlZ(ikkuna);
    EXPECT_EQ(app.osut[0].aikatauluID, 3);
    EXPECT_EQ(ikkuna->syyteksti()->toPlainText(), "Class is occupied. ");
    EXPECT_FALSE(ikkuna->syyteksti()->isHidden());
    EXPECT_TRUE(undoSallittu());
    tallennettu({3, 1, 11});

    // Music taken back in its own window frees the cell; then Maths goes back.
    ctrlZ(luokka);
    EXPECT_EQ(app.osut[1].aikatauluID, 10);
    ctrlZ(ikkuna);
    EXPECT_EQ(app.osut[0].aikatauluID, 1);
    EXPECT_TRUE(ikkuna->syyteksti()->isHidden());
    EXPECT_FALSE(undoSallittu());
    tallennettu({1, 10, 11});
}

TEST_F(DisplayEditing, ReleaseOffTheCellsOrOnItsOwnPeriodChangesNothing)
{
    const QPoint kohdat[] = {{50, 60}, {700, 60}, {150, 10}, {150, 400}, solu(1)};
    for (QPoint kohta : kohdat) {
        SCOPED_TRACE(kohta.x() * 1000 + kohta.y());
        raahaa(solu(1), kohta);
        EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
        EXPECT_FALSE(muokattavaApp().osut[0].manualSiirto);
        EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
        EXPECT_TRUE(ikkuna->syyteksti()->isHidden());
        EXPECT_TRUE(ikkuna->poistettu().tyhja());
    }
}

TEST_F(DisplayEditing, RefusedMoveShowsWhyAndKeepsTheLesson)
{
    // Period 10 holds Laine's Music in Sali: only the teacher test is free.
    muokattavaApp().osut[1].paikanID = 1;
    raahaa(solu(1), solu(10));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
    EXPECT_FALSE(ikkuna->syyteksti()->isHidden());
    EXPECT_EQ(ikkuna->syyteksti()->toPlainText(), "Room is occupied. ");
    EXPECT_TRUE(ikkuna->poistettu().tyhja());
    // The next press hides the reason again.
    hiiri(QEvent::MouseButtonPress, solu(2));
    hiiri(QEvent::MouseButtonRelease, solu(2));
    EXPECT_TRUE(ikkuna->syyteksti()->isHidden());
}

TEST_F(DisplayEditing, ARefusalOfTheToolsShowsInTheDisplay)
{
    rekisteroiAlueidenIkkunat();
    // 7A at Tuesday 9:00: Virtanen's Tuesday lesson cannot rise.
    muokattavaApp().osut[1].ryhmanID = {1};
    ikkuna->show(); // a display counts for the tools once it was shown
    auto* tyokalut = new optitools;
    tyokalut->show();
    tyokalut->CBtiloitus(0)->click(); // the whole week
    tyokalut->PBsiirraAamuun()->click();
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, 11);
    EXPECT_FALSE(ikkuna->syyteksti()->isHidden());
    EXPECT_EQ(ikkuna->syyteksti()->toPlainText(), "Class is occupied. ");
    {
        OhjelmanSulku sulku;
        tyokalut->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DisplayEditing, ALongReasonShowsFromItsStart)
{
    osuma& este = muokattavaApp().osut[1]; // room, teacher and class all taken
    este.paikanID = 1;
    este.opettajanID = 1;
    este.ryhmanID = {1};
    // A box of two lines: a longer reason than it shows, as a translation may give.
    ikkuna->syyteksti()->setFixedHeight(38);
    ikkuna->show();
    raahaa(solu(1), solu(10));
    QApplication::processEvents(); // the box lays its lines out when shown
    const QPlainTextEdit* syy = ikkuna->syyteksti();
    ASSERT_TRUE(syy->toPlainText().startsWith("Room is occupied."));
    ASSERT_GT(syy->verticalScrollBar()->maximum(), 0); // more lines than the box shows
    EXPECT_TRUE(syy->isReadOnly());
    EXPECT_EQ(syy->textCursor().position(), 0);
    EXPECT_EQ(syy->verticalScrollBar()->value(), 0);
}

TEST_F(DisplayEditing, UndoAfterThePlacementsWereReplacedDoesNothing)
{
    raahaa(solu(1), solu(3));
    ASSERT_EQ(ikkuna->poistettu().koko(), 1u);
    // A timetable read from a file: other lessons at the same positions.
    AppData uusi = muokattavaApp();
    uusi.osut.clear();
    lisaaOsuma(uusi, 20, 2, 2, {3}, 2);
    Projektidokumentti::instanssi().korvaaOsut(std::move(uusi.osut), nullptr);
    EXPECT_TRUE(ikkuna->poistettu().tyhja());
    EXPECT_FALSE(undoSallittu());
    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 20);
    // The classroom menu forgets its lesson too.
    EXPECT_EQ(ikkuna->tilavalikko().sopivatTilatOsumaIDt, -1);
}

TEST_F(DisplayEditing, ReplacedPlacementsAreNotPickedUpFromTheOldCells)
{
    // Another timetable arrives before the canvas is drawn again: the cell
    // of period 1 held placement 0, which is now a lesson at period 20.
    AppData uusi = muokattavaApp();
    uusi.osut.clear();
    lisaaOsuma(uusi, 20, 2, 2, {3}, 2);
    Projektidokumentti::instanssi().korvaaOsut(std::move(uusi.osut), nullptr);
    EXPECT_TRUE(ikkuna->Canvas1()->paikkojenOsumaIDt.empty());

    hiiri(QEvent::MouseButtonPress, solu(1));
    EXPECT_EQ(ikkuna->siirrettavaOsuma, -1);
    hiiri(QEvent::MouseMove, solu(3));
    hiiri(QEvent::MouseButtonRelease, solu(3));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 20);
    EXPECT_FALSE(muokattavaApp().osut[0].manualSiirto);
}

TEST_F(DisplayEditing, UndoIsOffWhileABuildRuns)
{
    raahaa(solu(1), solu(3));
    muokattavaApp().laadintaOnMenossa = true;
    EXPECT_FALSE(undoSallittu());
    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
    muokattavaApp().laadintaOnMenossa = false;
}

TEST_F(DisplayEditing, ClassroomMenuRowsActByWhatTheyStandFor)
{
    // A teacher and a second classroom named like the free classroom.
    muokattavaApp().opet.push_back(teeResurssi(lajiOpettaja, 3, "Sali"));
    muokattavaApp().tilat.push_back(teeResurssi(lajiTila, 3, "Sali").koolla(10));
    hiiri(QEvent::MouseButtonPress, solu(1), Qt::RightButton);
    hiiri(QEvent::MouseButtonRelease, solu(1), Qt::RightButton);
    QMenu* valikko = ikkuna->ContextualMenu1();
    valikko->hide();
    QList<QAction*> salit;
    for (QAction* a : valikko->actions())
        if (a->text() == "Sali")
            salit.append(a);
    // The small Sali is too small for 42 students; the teacher row stays.
    ASSERT_EQ(salit.size(), 2);

    salit.last()->trigger(); // the teacher
    EXPECT_EQ(muokattavaApp().osut[0].paikanID, 1);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(ikkuna->poistettu().tyhja());

    salit.first()->trigger(); // the classroom of 60 seats
    EXPECT_EQ(muokattavaApp().osut[0].paikanID, 2);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_EQ(muokattavaApp().osut[0].terveys, 0);

    QAction* tyhjenna = nullptr;
    for (QAction* a : valikko->actions())
        if (a->text() == "Clear the Classroom Setting")
            tyhjenna = a;
    ASSERT_NE(tyhjenna, nullptr);
    tyhjenna->trigger();
    EXPECT_EQ(muokattavaApp().osut[0].paikanID, 0);

    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(muokattavaApp().osut[0].paikanID, 2);
    ikkuna->kasitteleKomento("EditUndo");
    EXPECT_EQ(muokattavaApp().osut[0].paikanID, 1);

    // A drag right after the menu is a drop again.
    raahaa(solu(1), solu(3));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
}

TEST_F(DisplayEditing, ScrolledGridLooksUpThePeriodUnderThePointer)
{
    ikkuna->LastScrollValue = 40; // one row of three text lines
    ikkuna->Canvas1()->grab();
    // The whole grid moved up a row: period 1 now shows at y 5 to 45.
    const QPoint ylos(0, -40);
    hiiri(QEvent::MouseButtonPress, solu(1) + ylos);
    hiiri(QEvent::MouseMove, solu(4) + ylos);
    EXPECT_EQ(ikkuna->mallikangas()->pos(), QPoint(101, 126));
    hiiri(QEvent::MouseButtonRelease, solu(4) + ylos);
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 4);
    // Above the first row line nothing is dropped.
    ikkuna->Canvas1()->grab();
    raahaa(solu(4) + ylos, QPoint(150, 2));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 4);
}

TEST_F(DisplayEditing, MoveRescoresAtOnceInAnOpenBuilderWindow)
{
    rekisteroiAlueidenIkkunat();
    for (osuma& o : muokattavaApp().osut)
        o.terveys = -999;
    {
        lukkarinLuonti rakentaja;
        rakentaja.show();
        muokattavaApp().lasketerveysluvutOnJonossa = false;
        ASSERT_TRUE(ikkuna->voikoSiirtaa(0, 3, false));
        EXPECT_FALSE(muokattavaApp().lasketerveysluvutOnJonossa);
        for (const osuma& o : muokattavaApp().osut)
            EXPECT_NE(o.terveys, -999) << o.osumaID;
        OhjelmanSulku sulku;
        rakentaja.close();
    }
    // With no builder window open the rescoring waits for the next one.
    ASSERT_TRUE(ikkuna->voikoSiirtaa(0, 4, false));
    EXPECT_TRUE(muokattavaApp().lasketerveysluvutOnJonossa);
}

TEST_F(DisplayEditing, UndoRescoresAsAMoveDoesAndTakesTheReasonAway)
{
    rekisteroiAlueidenIkkunat();
    // The builder open all along, or opened only after the undo.
    for (const bool aukiKoko : {true, false}) {
        SCOPED_TRACE(aukiKoko ? "builder open" : "builder opened after the undo");
        TearDown();
        SetUp();
        pisteytaKaikki(muokattavaApp());
        ikkuna->show();
        // A builder window counts as open from when it is made.
        lukkarinLuonti* rakentaja = nullptr;
        if (aukiKoko) {
            rakentaja = new lukkarinLuonti;
            rakentaja->show();
        }

        raahaa(solu(1), solu(3));
        ASSERT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
        ikkuna->Canvas1()->grab();
        // Onto Virtanen's other lesson: refused, and the reason stays.
        raahaa(solu(3), solu(11));
        ASSERT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
        ASSERT_FALSE(ikkuna->syyteksti()->isHidden());

        QAction* peru = ikkuna->valikkoKohta("EditUndo");
        ASSERT_TRUE(peru && peru->isEnabled());
        peru->trigger();
        EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
        EXPECT_TRUE(ikkuna->syyteksti()->isHidden());
        if (!aukiKoko) {
            EXPECT_TRUE(muokattavaApp().lasketerveysluvutOnJonossa);
            rakentaja = new lukkarinLuonti;
            rakentaja->show();
        }
        EXPECT_FALSE(muokattavaApp().lasketerveysluvutOnJonossa);
        // The builder's list shows the scores it holds now.
        const OsumaListaMalli* malli = rakentaja->listaMalli();
        const int rivi = malli->riviTunnukselle(0);
        ASSERT_GE(rivi, 0);
        EXPECT_EQ(malli->rivi(rivi).arvot[10], double(muokattavaApp().osut[0].terveys));

        QTemporaryDir kansio;
        EXPECT_EQ(tallennaJaTarkista(kansio.path()), std::vector<std::string>{});
        {
            OhjelmanSulku sulku;
            rakentaja->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A time chosen from the builder list's menu has no undo: the display's
// Undo ends there, as after a booking, and Ctrl+Z does not take back the
// drag made before it past that time.
TEST_F(DisplayEditing, ATimeChosenInTheBuilderListEndsTheUndoHistory)
{
    rekisteroiAlueidenIkkunat();
    raahaa(solu(1), solu(3));
    ASSERT_TRUE(undoSallittu());

    auto* rakentaja = new lukkarinLuonti;
    rakentaja->show();
    QApplication::setActiveWindow(rakentaja);
    QTableView* lista = rakentaja->ListBox1();
    const int rivi = rakentaja->listaMalli()->riviTunnukselle(2);
    ASSERT_GE(rivi, 0);
    const QPoint kohta = lista->visualRect(rakentaja->listaMalli()->index(rivi, 0)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, kohta);
    QContextMenuEvent pyynto(QContextMenuEvent::Mouse, kohta,
                             lista->viewport()->mapToGlobal(kohta));
    QApplication::sendEvent(lista->viewport(), &pyynto);
    QMenu* valikko = rakentaja->ContextualMenu1();
    ASSERT_TRUE(valikko->isVisible());
    ASSERT_FALSE(valikko->actions().isEmpty());
    const int32_t aika = int32_t(alkuarvo(valikko->actions().front()->text()));
    QTest::keyClick(valikko, Qt::Key_Down);
    QTest::keyClick(valikko, Qt::Key_Return);
    ASSERT_EQ(muokattavaApp().osut[2].aikatauluID, aika);

    EXPECT_FALSE(undoSallittu());
    EXPECT_TRUE(ikkuna->poistettu().tyhja());
    ctrlZ(ikkuna);
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, aika);
    {
        OhjelmanSulku sulku;
        rakentaja->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// New Timetable throws the week away: after a move by hand that is not yet
// saved it asks first, Cancel the default, and Cancel leaves the timetable
// and the display's Undo as they were. Once saved it builds at once.
TEST_F(DisplayEditing, NewTimetableAsksBeforeDroppingUnsavedChanges)
{
    rekisteroiAlueidenIkkunat();
    ikkuna->show();
    raahaa(solu(1), solu(3));
    ASSERT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
    ASSERT_TRUE(muokattavaApp().tietojamuutettuLJ);
    std::vector<int32_t> ennen;
    for (const osuma& o : muokattavaApp().osut)
        ennen.push_back(o.aikatauluID);

    auto* rakentaja = new lukkarinLuonti;
    rakentaja->show();
    QStringList kysymykset, oletukset;
    // The question is answered with Return, which takes its default button.
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m)
            return;
        kysymykset << m->text();
        oletukset << (m->defaultButton() ? m->defaultButton()->text() : QString());
        QTest::keyClick(m, Qt::Key_Return);
    });
    QTest::mouseClick(rakentaja->BevBut(1), Qt::LeftButton);
    EXPECT_EQ(kysymykset,
              QStringList{"Build a new timetable? The changes to this one are not saved."});
    EXPECT_EQ(oletukset, QStringList{"Cancel"});
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(rakentaja->lukkarilooppikaynnissa());
    std::vector<int32_t> jalkeen;
    for (const osuma& o : muokattavaApp().osut)
        jalkeen.push_back(o.aikatauluID);
    EXPECT_EQ(jalkeen, ennen);
    ASSERT_TRUE(undoSallittu());
    ikkuna->valikkoKohta("EditUndo")->trigger();
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);

    // Saved: no question, the build starts.
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkista(kansio.path()), std::vector<std::string>{});
    ASSERT_FALSE(muokattavaApp().tietojamuutettuLJ);
    dialogit::asetaKysymysKoukku([&](const QString& t) {
        kysymykset << t;
        return false;
    });
    QTest::mouseClick(rakentaja->BevBut(1), Qt::LeftButton);
    dialogit::poistaKoukut();
    EXPECT_EQ(kysymykset.size(), 1);
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    {
        OhjelmanSulku sulku;
        rakentaja->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
}

TEST_F(DisplayEditing, AMoveOntoAnUnavailableTimeIsMadeAndSaysWhoIsUnavailable)
{
    struct Tapaus {
        const char* nimi;
        std::vector<int32_t> ope, ryhma, tila; // unavailable times of Virtanen, 7B, B12
        QString syy;                           // empty: the box stays hidden
    };
    const Tapaus tapaukset[] = {
        {"nobody", {}, {}, {}, ""},
        {"another time", {4}, {2, 4}, {5}, ""},
        {"teacher", {3}, {}, {}, "Moved, though marked unavailable at this time: Virtanen."},
        {"class and classroom",
         {},
         {2, 3},
         {3},
         "Moved, though marked unavailable at this time: 7B, B12."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        TearDown();
        SetUp();
        muokattavaApp().opet[0].varatutAjat = t.ope;
        muokattavaApp().ryh[1].varatutAjat = t.ryhma;
        muokattavaApp().tilat[0].varatutAjat = t.tila;
        raahaa(solu(1), solu(3));
        EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 3);
        EXPECT_EQ(ikkuna->poistettu().koko(), 1u);
        EXPECT_EQ(ikkuna->syyteksti()->isHidden(), t.syy.isEmpty());
        EXPECT_EQ(ikkuna->syyteksti()->toPlainText(), t.syy);
    }
}
