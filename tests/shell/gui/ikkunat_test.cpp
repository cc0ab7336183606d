// The shell's own windows and pieces: the save-changes dialog, the about
// box, the Window menu, the splitter's bounds, page setup, help documents
// and the pictures.
#include "app/aboutikkuna.h"
#include "app/ohjeet.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunavalikko.h"
#include "shell/kuvat.h"
#include "shell/sivuasetukset.h"
#include "shell/tallevaroitus.h"
#include "shell/windowsplitter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// The texts and the size are read from dialogs that are built but not shown; the answers come from
// the static kysy, which puts up a modal dialog and returns only once it is gone.
TEST(SaveWarningTest, QuestionButtonsAndClosingWithoutAnswer)
{
    tallevaroitus projekti(TiedostoLaji::projekti);
    EXPECT_EQ(projekti.kysymys(), "Do you want to save changes to Project File before closing?");
    tallevaroitus lukkari(TiedostoLaji::lukkari);
    EXPECT_EQ(lukkari.kysymys(), "Do you want to save changes to Timetable File before closing?");
    const char* tekstit[3] = {"Save", "Cancel", "Don't Save"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(projekti.painike(i)->text(), tekstit[i]);
    EXPECT_EQ(projekti.size(), QSize(426, 175));

    // Closed without a button: Cancel.
    QTimer::singleShot(0, [] {
        // kysy blocks, so the answer has to be queued before the call: the zero timer fires inside
        // the dialog's own event loop, when the dialog is already the active modal widget.
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    EXPECT_EQ(tallevaroitus::kysy(TiedostoLaji::projekti), TallennusVastaus::peruuta);
    // A click answers and records the button.
    QTimer::singleShot(0, [] {
        // Button 2 is "Don't Save" in the order checked above (0 Save, 1 Cancel, 2 Don't Save).
        // The cast yields null for another kind of modal widget, which is then left alone.
        if (auto* d = qobject_cast<tallevaroitus*>(QApplication::activeModalWidget()))
            d->painike(2)->click();
    });
    EXPECT_EQ(tallevaroitus::kysy(TiedostoLaji::lukkari), TallennusVastaus::alaTallenna);
}

// Return gives the default answer (Save) and Escape cancels, wherever the
// focus stands among the buttons; Space presses the focused one.
TEST(SaveWarningTest, TheKeyboardAnswers)
{
    struct Tapaus {
        const char* nimi;
        // Same index order as in tekstit above: 0 Save, 1 Cancel, 2 Don't Save.
        int fokus; // the button with the focus
        Qt::Key nappain;
        TallennusVastaus odotus;
    };
    const Tapaus tapaukset[] = {
        {"Return", 0, Qt::Key_Return, TallennusVastaus::tallenna},
        {"Return on Don't Save", 2, Qt::Key_Return, TallennusVastaus::tallenna},
        {"keypad Enter", 1, Qt::Key_Enter, TallennusVastaus::tallenna},
        {"Escape", 0, Qt::Key_Escape, TallennusVastaus::peruuta},
        {"Space on Don't Save", 2, Qt::Key_Space, TallennusVastaus::alaTallenna},
    };
    for (const Tapaus& t : tapaukset) {
        bool jaiAuki = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<tallevaroitus*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // The key goes to whatever widget the dialog reports as focused, so it takes the same
            // route as real typing. With button 2 focused, Return must still save, while Space
            // must give Don't Save.
            d->painike(t.fokus)->setFocus();
            QTest::keyClick(d->focusWidget(), t.nappain);
            // A key that answers nothing leaves the dialog up: close it so
            // the test goes on.
            if (d->isVisible()) {
                // The flag is needed beside the answer: the fallback click is on Cancel, so in the
                // Escape row a key that did nothing would still return the expected peruuta.
                jaiAuki = true;
                d->painike(1)->click();
            }
        });
        EXPECT_EQ(tallevaroitus::kysy(TiedostoLaji::projekti), t.odotus) << t.nimi;
        EXPECT_FALSE(jaiAuki) << t.nimi;
    }
}

TEST(AboutBoxTest, TextsPlacementAndClose)
{
    // Both are on the heap because closing a deletes it; b stays open through that and is deleted
    // by hand at the end.
    auto* a = new aboutikkuna;
    auto* b = new aboutikkuna;
    EXPECT_EQ(a->steksti(0)->text(), "Tuntikaari");
    EXPECT_EQ(a->steksti(2)->text().count('\n'), 1);
    EXPECT_TRUE(a->steksti(2)->text().startsWith("Translated into French:"));
    // A second box takes the same place as the first instead of being shifted from it.
    EXPECT_EQ(a->pos(), b->pos());
    EXPECT_FALSE(a->listataanIkkunavalikkoon());
    QPointer<aboutikkuna> seuranta(a);
    b->show(); // with a the only window, closing it would quit instead
    a->show();
    EXPECT_TRUE(suoritaKomento("FileClose", a));
    // The close leaves the deletion as a posted event, and no event loop runs here to deliver it.
    // Without this flush the QPointer below would still point to the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seuranta.isNull());
    // Declared before the delete so that it is in force while the last window goes, and it ends
    // with the test.
    OhjelmanSulku sulku;
    delete b;
}

// Adds nothing but a title, so it keeps the listing behaviour of a plain tkIkkuna and its title
// shows up in the Window menu, unlike the about box.
struct Listattu : tkIkkuna {
    explicit Listattu(const QString& otsikko) { setWindowTitle(otsikko); }
};

TEST(WindowMenuTest, EntriesZoomAndBringAllToFront)
{
    auto* eka = new Listattu("First window with a title longer than thirty-one characters");
    auto* toka = new Listattu("Second");
    eka->show();
    toka->show();
    // Fixes the stacking that the checks at the end rely on: toka in front, eka behind it.
    IkkunaJarjestys::instanssi().tuoEteen(toka);

    QMenu* valikko = toka->menuBar()->findChild<QMenu*>("WindowMenu");
    ASSERT_NE(valikko, nullptr);
    // Stands in for opening the menu, so entries that are refreshed on this signal are up to date
    // before they are read.
    emit valikko->aboutToShow();
    QStringList nimet;
    for (QAction* a : valikko->actions()) {
        nimet << (a->isSeparator() ? "-" : a->text());
        // The style draws a separator's text beside its line.
        if (a->isSeparator()) {
            EXPECT_TRUE(a->text().isEmpty()) << a->objectName().toStdString();
        }
    }
    // Must stop the test when it fails, since entries 6 and 7 are indexed below. More entries than
    // eight are accepted.
    ASSERT_GE(nimet.size(), 8);
    EXPECT_EQ(nimet.mid(0, 6), (QStringList{"Minimize Window", "Zoom Window", "-",
                                            "Bring All To Front", "-", "About..."}));
    // Titles are cut at 31 characters with no ellipsis: this one becomes "First window with a
    // title longe".
    EXPECT_EQ(nimet[6], QString("First window with a title longer than").left(31));
    // The second window comes last although it is in front, so the entries do not follow the
    // stacking order.
    EXPECT_EQ(nimet[7], "Second");

    // Kept because the zoom command is a toggle: the second call has to bring back exactly this
    // geometry.
    const QRect ennen = toka->geometry();
    EXPECT_TRUE(suoritaKomento("WindowZoomWindow", toka));
    const QRect alue = ikkunavalikonNayttoalue();
    // An area of 1000 by 800 gives a window at 5, 45 that is 992 wide and 755 high: its bottom
    // meets the area's height, and its right side stops 3 short of the width.
    EXPECT_EQ(toka->geometry(), QRect(5, 45, alue.width() - 8, alue.height() - 45));
    EXPECT_TRUE(suoritaKomento("WindowZoomWindow", toka));
    EXPECT_EQ(toka->geometry(), ennen);

    // Raising all the windows must keep their mutual order: toka stays in front and eka directly
    // after it.
    tuoKaikkiEteen();
    EXPECT_EQ(IkkunaJarjestys::instanssi().etuikkuna(), toka);
    EXPECT_EQ(IkkunaJarjestys::instanssi().ikkunat().indexOf(eka), 1);

    OhjelmanSulku sulku;
    delete eka;
    delete toka;
}

TEST(WindowSplitterTest, OffsetsStayWithinTheBounds)
{
    struct Tapaus {
        // The wished move is paikka - viimeisin, and sijainti plus the move has to stay between
        // ala and yla, where 0 means no bound. In the first row the move is -60 - 5 = -65, which
        // would lead from 136 to 71; the lower bound 100 cuts it to -36. In the second, 290 + 14 =
        // 304 passes 300, so 10 is left.
        int sijainti, paikka, viimeisin, ala, yla, odotus;
    };
    const Tapaus tapaukset[] = {
        {136, -60, 5, 100, 0, -36}, // lower bound catches
        {290, 20, 6, 0, 300, 10},   // upper bound catches
        {290, 16, 6, 0, 300, 10},   // landing exactly on the bound
        {150, 10, 0, 0, 300, 10},   // no lower bound
        {180, 0, 0, 200, 150, -30}, // both catch: the upper wins
        {50, 5, 5, 0, 0, 0},        // no movement
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(rajattuSiirto(t.sijainti, t.paikka, t.viimeisin, t.ala, t.yla), t.odotus)
            << t.sijainti;

    // The direction follows from the shape alone: a square counts as vertical, and only the wider
    // shape turns it horizontal.
    windowSplitter pysty;
    pysty.setGeometry(0, 0, 12, 12);
    EXPECT_TRUE(pysty.isVerticle());
    pysty.setGeometry(0, 0, 40, 12);
    EXPECT_FALSE(pysty.isVerticle());
}

TEST(PageSetupText, RoundTripUnreadableTextAndConfirmation)
{
    // The four margins differ, in the order left, top, right, bottom, so a mixed-up order would
    // show in the bottom margin of 16 checked below.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                         QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter);
    const auto luettu = lueSivuasetukset(sivuasetusTeksti(a4));
    ASSERT_TRUE(luettu.has_value());
    EXPECT_EQ(luettu->orientation(), QPageLayout::Landscape);
    // The page size stays upright and the orientation is held apart from it, so a landscape A4
    // still reads 210 mm wide.
    EXPECT_NEAR(luettu->pageSize().size(QPageSize::Millimeter).width(), 210, 0.01);
    EXPECT_NEAR(luettu->margins(QPageLayout::Millimeter).bottom(), 16, 0.01);
    // Unreadable text has to give an empty optional, not a default layout. The fourth text has a
    // number in every place, and it is the orientation value 3 that is refused.
    for (const char* huono :
         {"", "garbage", "tkpage1;w=x;h=297;o=0;m=1,1,1,1", "tkpage1;w=210;h=297;o=3;m=1,1,1,1",
          // a page that its own text would write as 0 mm wide
          "tkpage1;w=.0021;h=298.00;o=0;m=20,20,20,20"})
        EXPECT_FALSE(lueSivuasetukset(huono).has_value()) << huono;

    // The application data is shared by the tests of this process, so it is reset here and again
    // at the end.
    muokattavaApp() = AppData{};
    // An empty result is a cancelled dialog: neither the stored setup nor the changed flag may be
    // touched.
    asetaSivuasetusKoukku([](const QPageLayout&) { return std::nullopt; });
    pagesetuppi();
    EXPECT_TRUE(muokattavaApp().sivuasetukset.empty());
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
    QPageLayout alussa;
    // Each call overwrites alussa with the layout its dialog starts from, so after two calls it
    // holds the second dialog's start, which should be the a4 returned by the first.
    asetaSivuasetusKoukku([&](const QPageLayout& alku) {
        alussa = alku;
        return a4;
    });
    pagesetuppi();
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    pagesetuppi(); // the second dialog starts from the first one's setup
    EXPECT_EQ(alussa.orientation(), QPageLayout::Landscape);
    // The hook refers to local variables of this test and must be gone before they are.
    asetaSivuasetusKoukku(nullptr);
    muokattavaApp() = AppData{};
}

TEST(HelpTest, MissingDocumentsAreReportedByStep)
{
    QStringList viestit;
    QStringList avatut;
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    asetaDokumentinAvaaja([&](const QString& p) {
        // Only the file name is kept, since the temporary folder's path differs from run to run.
        avatut << QFileInfo(p).fileName();
        return true;
    });
    // The folder itself is missing here, which gives step 1; the tutorial is then sought in a
    // folder that exists but is empty, which gives step 3.
    asetaResurssikansio("/nonexistent/folder");
    avaaOhjeTiedosto();
    QTemporaryDir kansio;
    asetaResurssikansio(kansio.path());
    avaaTutorialTiedosto();
    // An empty file will do: it only has to exist, because the hook above takes the place of the
    // real opener.
    QFile lisenssi(QDir(kansio.path()).filePath("License Agreement.txt"));
    ASSERT_TRUE(lisenssi.open(QIODevice::WriteOnly));
    lisenssi.close();
    avaaLisenssiTiedosto();
    EXPECT_EQ(viestit, (QStringList{"The help file is not available. [1]",
                                    "The help file is not available. [3]"}));
    EXPECT_EQ(avatut, QStringList{"License Agreement.txt"});
    asetaResurssikansio({});
    asetaDokumentinAvaaja(nullptr);
    dialogit::poistaKoukut();
}

TEST(PicturesTest, EveryPictureIsSharedAndSized)
{
    const QPixmap* (*const painikkeet[])() = {ainesyottokuva,
                                              lukkaripainikekuva,
                                              luontipainikekuva,
                                              resurssisyottokuva,
                                              tuontipainikekuva2,
                                              vaihdasuuntaapainikekuva3,
                                              optimoipainikekuva3,
                                              avaaProjektiPainikekuva3,
                                              avaalukkaripainikekuva3,
                                              tallennaPorjektipainikekuva3,
                                              tallennalukkaripainikekuva3,
                                              avaatekstidokkaripainikekuva,
                                              tallennatekstidokkariksipainikekuva,
                                              eteennuolipainikekuva,
                                              taaksenuolipainikekuva,
                                              aloitaPainikePunainenkuva,
                                              kaynnistapainikekuva,
                                              pysaytapainikekuva,
                                              tyhjennapainikekuva,
                                              lisaaPainikekuva,
                                              poistapainikekuva5};
    for (auto kuva : painikkeet) {
        ASSERT_NE(kuva(), nullptr);
        // Compares pointers, not pixels: a function that built a new picture at each call would
        // fail.
        EXPECT_EQ(kuva(), kuva()); // one shared picture
        EXPECT_LE(kuva()->width(), 34);
    }
    for (auto kuva : {varoPRkuva64, varoLJkuva64, varomaski64, aboutkuva}) {
        ASSERT_NE(kuva(), nullptr);
        // The size is measured after division by the pixel ratio, so 64 also holds for a picture
        // drawn with more pixels for a dense screen.
        EXPECT_EQ(kuva()->deviceIndependentSize(), QSizeF(64, 64));
    }
    ASSERT_NE(selektori5(), nullptr);
    ASSERT_NE(selektori5maski(), nullptr);
    EXPECT_FALSE(curErotin().pixmap().isNull());
    EXPECT_FALSE(curErotinvaaka().pixmap().isNull());
}

TEST(PicturesTest, PicturesAreDrawnAtTheScreensPixelRatio)
{
    QTemporaryDir kansio;
    const QString polku = QDir(kansio.path()).filePath("nelio.svg");
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    // An opaque square filling the whole view box, so that every part of the result that was drawn
    // on has full alpha.
    tiedosto.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" )"
                   R"(viewBox="0 0 10 10"><rect width="10" height="10" fill="#000"/></svg>)");
    // Closing writes the buffered text out, which must happen before the file is read by its path.
    tiedosto.close();

    struct Tapaus {
        qreal suhde;
        // The side in real pixels, 28 times the ratio: 28 * 1.5 = 42.
        int pikseleita;
    };
    for (const Tapaus t : {Tapaus{1.0, 28}, Tapaus{2.0, 56}, Tapaus{1.5, 42}}) {
        const QPixmap p = piirraSvgKuva(polku, 28, t.suhde);
        EXPECT_EQ(p.size(), QSize(t.pikseleita, t.pikseleita)) << t.suhde;
        EXPECT_EQ(p.devicePixelRatio(), t.suhde);
        EXPECT_EQ(p.deviceIndependentSize(), QSizeF(28, 28)) << t.suhde;
        // The square covers the whole pixmap, not only its first 28 pixels.
        const QImage kuva = p.toImage();
        // Opposite corners, one pixel in from the edge. At ratio 2 the far point is (54, 54),
        // which would be transparent if only the first 28 pixels were painted.
        for (const QPoint piste : {QPoint(1, 1), QPoint(t.pikseleita - 2, t.pikseleita - 2)})
            EXPECT_EQ(qAlpha(kuva.pixel(piste)), 255) << t.suhde;
    }
    // A missing file gives a null pixmap, not a blank one of the right size, so a caller can tell
    // the difference.
    EXPECT_TRUE(piirraSvgKuva(QDir(kansio.path()).filePath("puuttuu.svg"), 28, 2.0).isNull());
}

} // namespace
