// Start-up, the palette, menu enabling, desktop documents and quit, with
// every dialog answered by a hook.
#include "app/painikeikkuna.h"
#include "app/sovellus.h"
#include "editors/gui/aikageneraattori.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "model/tiedostot.h"
#include "settings/preferenssit.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/ikkunavalikko.h"
#include "shell/tallevaroitus.h"
#include "tests/support/putki.h"
#include "tests/support/sovelluskiinnike.h"
#include "tests/support/testikieli.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{

// Runs the application object inside the test process and checks what start-up, commands, opened
// documents and quitting leave behind. The fixture's ohjelma creates and ends the application,
// answers save questions with vastaus, and collects questions and messages in lists that the tests
// compare and clear. Tests act through calls such as Event_Open, Event_OpenDocument,
// suoritaKomento and _FileQuit_Action, then read the shared AppData, the palette and the windows.
// Preferences and scratch files go to the fixture's own folder, so what a start finds there is up
// to the test. Dialog placement and file name completion are checked without the fixture.
class ApplicationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // With this answer changed data is dropped and the action goes on. Tests that need the
        // action to stop switch to peruuta themselves.
        ohjelma.vastaus = TallennusVastaus::alaTallenna;
        ohjelma.luo();
    }
    void TearDown() override { ohjelma.lopeta(); }
    QString preffiPolku() const { return ohjelma.polku("TuntikaariPref"); }
    // Writes a preferences file that differs from the defaults only in the palette setting. Call
    // it before Event_Open, which is where the file takes effect. The values are built in a local
    // AppData, so the shared one does not learn them until the file is read. The ASSERT ends this
    // helper on a failed write, not the calling test.
    void kirjoitaPreffit(int32_t paletti)
    {
        AppData app;
        asetaPreffienOletukset(app);
        app.avaaPainikPaletti = paletti;
        std::string virhe;
        ASSERT_TRUE(tallennaPreffit(app, preffiPolku().toStdString(), virhe)) << virhe;
    }

    Sovelluskiinnike ohjelma;
};

TEST_F(ApplicationTest, FirstStartGivesDefaultsAndAHorizontalPalette)
{
    // The test has written no preferences file, so the values checked below are the defaults.
    ohjelma.sovellus->Event_Open();
    const AppData& app = muokattavaApp();
    EXPECT_TRUE(app.optimoiRyhHyppytunnit && app.tutkiTilaVaraukset && app.painota_aamua &&
                app.lukkari_kolmasrivi);
    EXPECT_EQ(app.nayttokirjasin[0], "Helvetica");
    EXPECT_EQ(app.nayttokirjasinkoko[0], 12);
    EXPECT_EQ(app.nayttokirjasinkoko[1], 10);
    EXPECT_TRUE(app.nayttokirjasinbold[0]);
    EXPECT_FALSE(app.nayttokirjasinbold[1]);
    EXPECT_EQ(app.htmltekstivari, "000000");
    EXPECT_EQ(app.htmltaustavari, "FFFFFF");
    EXPECT_EQ(app.htmlkehys[0], -1);
    EXPECT_EQ(app.g_paivalista_taysi, "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday");

    painikeikkuna* paletti = painikeikkuna::avoin();
    ASSERT_NE(paletti, nullptr);
    EXPECT_TRUE(paletti->isVisible());
    EXPECT_FALSE(paletti->onPystyssa());
    // Eleven buttons, 34 wide at steps of 35, end at 1 + 350 + 34 = 385. The first opening gives a
    // width of 387, while a palette that has been turned and turned back has 386.
    EXPECT_EQ(paletti->painikerivi()->size(), QSize(387, 36));
    const QRect alue = ikkunavalikonNayttoalue();
    // A horizontal palette has its top 12 below the top of the usable area, a vertical one 23. The
    // left edge is 8 in from the side for both.
    EXPECT_EQ(paletti->geometry().topLeft(), QPoint(alue.left() + 8, alue.top() + 12));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(paletti->BBpainike(i)->geometry(), QRect(1 + 35 * i, 1, 34, 34)) << i;
    EXPECT_FALSE(paletti->listataanIkkunavalikkoon());
}

TEST_F(ApplicationTest, StoredPaletteSettingDecidesOrientationButThePaletteAlwaysOpens)
{
    // A stored 2 opens the palette vertical. The 0 written further down still opens it, so the
    // setting does not decide whether it is shown.
    kirjoitaPreffit(2);
    ohjelma.sovellus->Event_Open();
    painikeikkuna* paletti = painikeikkuna::avoin();
    ASSERT_NE(paletti, nullptr);
    EXPECT_TRUE(paletti->onPystyssa());
    EXPECT_EQ(paletti->painikerivi()->size(), QSize(36, 386));
    const QRect alue = ikkunavalikonNayttoalue();
    EXPECT_EQ(paletti->geometry().topLeft(), QPoint(alue.left() + 8, alue.top() + 23));
    // The same steps as in the horizontal palette, now downwards: the last button starts at 1 + 35
    // * 10 = 351.
    EXPECT_EQ(paletti->BBpainike(10)->pos(), QPoint(1, 351));
    // Removed so that avoin() below can only find a palette opened by the second Event_Open.
    delete paletti;

    kirjoitaPreffit(0);
    // Clears the 2 read at the first start, so that it cannot carry over to the second.
    muokattavaApp() = AppData{};
    ohjelma.sovellus->Event_Open();
    EXPECT_EQ(muokattavaApp().avaaPainikPaletti, 0); // kept and written back as it was
    ASSERT_NE(painikeikkuna::avoin(), nullptr);
    EXPECT_TRUE(painikeikkuna::avoin()->isVisible());
}

TEST_F(ApplicationTest, PaletteTurnsBackTo386AndKeepsItsTopWithinLimits)
{
    ohjelma.sovellus->Event_Open();
    painikeikkuna* paletti = painikeikkuna::avoin();
    const QRect alue = ikkunavalikonNayttoalue();
    // Taken before the first turn, because turning may change the top edge but must leave the left
    // one alone.
    const int vasen = paletti->vasen();
    // Each turn lands on the new orientation's side of the limit.
    paletti->vaihdasuuntaan();
    EXPECT_TRUE(paletti->onPystyssa());
    EXPECT_EQ(paletti->yla(), alue.top() + 23);
    paletti->vaihdasuuntaan();
    EXPECT_FALSE(paletti->onPystyssa());
    EXPECT_EQ(paletti->yla(), alue.top() + 12);
    EXPECT_EQ(paletti->painikerivi()->size(), QSize(386, 36));
    EXPECT_EQ(paletti->vasen(), vasen);
    EXPECT_EQ(paletti->BBpainike(3)->pos(), QPoint(106, 1));

    // A horizontal palette takes the new left edge, 300, but its top is held at the limit of 12
    // however far down it is moved.
    paletti->siirra(300, alue.top() + 200); // dragged down: snaps back up
    EXPECT_EQ(paletti->geometry().topLeft(), QPoint(300, alue.top() + 12));
    paletti->vaihdasuuntaan();
    // For a vertical palette the limit is only the highest place allowed: a top at 0 becomes 23,
    // while 200 is kept.
    paletti->siirra(300, alue.top()); // vertical dragged up: snaps down
    EXPECT_EQ(paletti->yla(), alue.top() + 23);
    paletti->siirra(300, alue.top() + 200); // and may go down
    EXPECT_EQ(paletti->yla(), alue.top() + 200);
    paletti->vaihdasuuntaan(); // turned horizontal from low down: up to the limit
    EXPECT_FALSE(paletti->onPystyssa());
    EXPECT_EQ(paletti->yla(), alue.top() + 12);
}

TEST_F(ApplicationTest, DialogsOverThePaletteAreCentredOnTheUsableArea)
{
    ohjelma.sovellus->Event_Open();
    painikeikkuna* paletti = painikeikkuna::avoin();
    // The real dialogs have to open here, as their place on the screen is what is measured. A hook
    // would answer without showing one.
    dialogit::poistaKoukut();
    // The save question has a hook of its own, which poistaKoukut is not relied on to remove.
    tallevaroitus::asetaVastausKoukku(nullptr);
    const QRect alue = paletti->screen()->availableGeometry();
    const std::pair<const char*, std::function<void()>> avaukset[] = {
        {"message", [] { dialogit::naytaViesti("Message"); }},
        {"question", [] { dialogit::kysy("Question?"); }},
        {"choice", [] { dialogit::kysyVaihtoehdoin("Message", "Why", "Open", "Don't open"); }},
        {"open file", [] { dialogit::valitseAvattava("Open", QDir::tempPath(), "All (*)"); }},
        {"save file", [] { dialogit::valitseTallennettava("Save", QDir::tempPath(), "All (*)"); }},
        {"save changes", [] { tallevaroitus::kysy(TiedostoLaji::projekti); }},
    };
    for (const auto& [nimi, avaa] : avaukset) {
        // Placement over the palette is the case tested, so the palette is made active again
        // before each dialog.
        QApplication::setActiveWindow(paletti);
        ASSERT_EQ(QApplication::activeWindow(), paletti) << nimi;
        QRect paikka;
        // The timer is set before the call because avaa() does not return until its dialog is
        // closed. It fires inside the dialog's own event loop, notes the geometry and rejects the
        // dialog. If no dialog is open, paikka stays a null rectangle, which the contains() check
        // below does not accept.
        QTimer::singleShot(0, [&paikka] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                paikka = d->geometry();
                d->reject();
            }
        });
        avaa();
        EXPECT_EQ(paikka.center(), alue.center())
            << nimi << " at " << paikka.x() << "," << paikka.y() << " of " << alue.width() << "x"
            << alue.height();
        // The centre alone would also match a dialog larger than the area.
        EXPECT_TRUE(alue.contains(paikka)) << nimi;
    }
}

TEST(DialogPlacementTest, CentredOnTheAreaAndLeftAloneOverAWindow)
{
    struct Tapaus {
        QSize koko;
        QRect alue, odotus;
    };
    // A width of 200 in 800 leaves (800 - 200) / 2 = 300 on the left. With 201 the half is 299.5
    // and is cut to 299. The area's own corner is added, so 50 + 300 = 350. A dialog of 1000 would
    // start at 50 - 100 = -50 and is held at the area's left edge, 50.
    const Tapaus tapaukset[] = {
        {{200, 100}, {0, 0, 800, 600}, {300, 250, 200, 100}},
        {{201, 101}, {0, 0, 800, 600}, {299, 249, 201, 101}},   // odd sizes
        {{200, 100}, {50, 30, 800, 600}, {350, 280, 200, 100}}, // area below a panel
        {{1000, 700}, {50, 30, 800, 600}, {50, 30, 1000, 700}}, // larger: top left shows
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(dialogit::keskitettyAlue(t.koko, t.alue), t.odotus) << t.koko.width();

    QWidget ikkuna;
    ikkuna.setGeometry(100, 100, 300, 200);
    // Declared after its parent, so it is destroyed first. The other way round the parent would
    // delete a child that lives on the stack.
    QDialog dialogi(&ikkuna);
    dialogi.setGeometry(120, 130, 200, 100);
    dialogi.hide();
    dialogit::sijoitaDialogi(&dialogi); // hidden parent: on the area
    EXPECT_EQ(dialogi.geometry().center(), ikkunavalikonNayttoalue().center());
    ikkuna.show();
    // The call above has moved the dialog to the centre. It is put back off centre, so that the
    // next check can tell whether it was left alone.
    dialogi.setGeometry(120, 130, 200, 100);
    dialogit::sijoitaDialogi(&dialogi); // over a window: where Qt put it
    EXPECT_EQ(dialogi.geometry(), QRect(120, 130, 200, 100));
}

TEST_F(ApplicationTest, PaletteButtonsFollowTheProject)
{
    // The factories do nothing, since the test only asks which buttons are enabled and opens none
    // of these windows.
    rekisteroiIkkunatehdas("ExtraLukuj", [] {});
    rekisteroiIkkunatehdas("ExtraLuonti", [] {});
    rekisteroiIkkunatehdas("ToolsOptionTools", [] {});
    ohjelma.sovellus->Event_Open();
    painikeikkuna* paletti = painikeikkuna::avoin();
    // The test asks for a new state by hand after each change to the project, since it writes
    // straight to the AppData.
    paletti->eneblaapainikkeet();
    for (int i : {4, 5, 6, 7})
        EXPECT_FALSE(paletti->BBpainike(i)->isEnabled()) << i;
    EXPECT_TRUE(paletti->BBpainike(3)->isEnabled()); // Open Timetable even with no courses
    EXPECT_TRUE(paletti->BBpainike(2)->isEnabled());

    // Empty entries will do: two placements and one course are enough to enable buttons 5, 6 and
    // 7.
    muokattavaApp().osut.resize(2);
    muokattavaApp().aineet.resize(1);
    paletti->eneblaapainikkeet();
    EXPECT_FALSE(paletti->BBpainike(4)->isEnabled()); // no project id yet
    for (int i : {5, 6, 7})
        EXPECT_TRUE(paletti->BBpainike(i)->isEnabled()) << i;
    // Button 4 needs a project id as well as the placements, which is why it stayed disabled just
    // above.
    muokattavaApp().projektiID = "1700000000";
    paletti->eneblaapainikkeet();
    EXPECT_TRUE(paletti->BBpainike(4)->isEnabled());
}

// A plain window that allows and handles FileClose alone. It does not override
// suljetaanProjektinVaihtuessa, so it also serves as the window that stays open when the project
// changes.
struct Ikkuna : tkIkkuna {
    bool kasitteleKomento(const QString& k) override { return k == "FileClose"; }
    void paivitaKomennot(KomentoTila& t) override { t.salli("FileClose"); }
};

TEST_F(ApplicationTest, MenuEnablingFollowsTheProjectState)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(AppData&)> aseta;
        // Only the commands a row is about are listed; the state of the others is not checked.
        std::map<QString, bool> odotettu;
    };
    const std::vector<Tapaus> tapaukset = {
        {"empty",
         [](AppData&) {},
         {{"FileSave", true},
          {"FileExport", false},
          {"FileImport", false},
          {"FileOpen", true},
          {"FileSaveAs", true}}},
        {"with a file and courses",
         [](AppData& a) {
             a.tiedostonimi = "/tmp/x.ljpr";
             a.aineet.resize(1);
         },
         {{"FileSave", true}, {"FileImport", true}, {"FileExport", false}}},
        {"placements without id",
         [](AppData& a) { a.osut.resize(3); },
         {{"FileExport", false}, {"FileExportAs", true}}},
        {"placements with id",
         [](AppData& a) {
             // Only the id differs from the row before, and it turns FileExport from disabled to
             // enabled.
             a.osut.resize(3);
             a.projektiID = "1";
         },
         {{"FileExport", true}}},
        {"during a build",
         [](AppData& a) {
             // A project with a course allows FileImport in the second row, so it is the running
             // build that disables it here.
             a.aineet.resize(1);
             a.laadintaOnMenossa = true;
         },
         {{"FileOpen", false},
          {"FileUusiProje", false},
          {"FileImport", false},
          {"FileSaveAs", true}}},
    };
    for (const auto& t : tapaukset) {
        // Each row starts from an empty project, or the courses and placements of the row before
        // would count too.
        muokattavaApp() = AppData{};
        t.aseta(muokattavaApp());
        // No window is passed, so the result depends on the project and not on what a window
        // allows.
        const KomentoTila tila = laskeKomentotila(nullptr);
        for (const auto& [k, odotus] : t.odotettu)
            EXPECT_EQ(tila.onSallittu(k), odotus) << t.nimi << ": " << k.toStdString();
    }
}

TEST_F(ApplicationTest, FileCloseNeedsAWindowOtherThanThePalette)
{
    EXPECT_FALSE(laskeKomentotila(nullptr).onSallittu("FileClose"));
    ohjelma.sovellus->Event_Open();
    EXPECT_FALSE(laskeKomentotila(painikeikkuna::avoin()).onSallittu("FileClose"));
    auto* w = new Ikkuna;
    w->show();
    EXPECT_TRUE(laskeKomentotila(w).onSallittu("FileClose"));
    EXPECT_TRUE(suoritaKomento("FileClose", w));
}

TEST_F(ApplicationTest, DesktopDocumentsAreRoutedByExtension)
{
    QString tekstiPolku;
    rekisteroiTekstiDokumentinAvaaja([&](const QString& p) { tekstiPolku = p; });
    // Unsaved changes are set up first, so that a document type that asks about saving is sure to
    // ask.
    muokattavaApp().tietojamuutettuPR = true;

    // The upper-case ending shows that the case of an extension does not matter. The path is
    // handed on as given, and the file need not exist for that.
    ohjelma.sovellus->Event_OpenDocument("/nowhere/notes.TXT");
    EXPECT_EQ(tekstiPolku, "/nowhere/notes.TXT");
    ohjelma.sovellus->Event_OpenDocument("/nowhere/picture.png");
    EXPECT_TRUE(ohjelma.tallennuskysymykset.isEmpty()); // text and unknown types ask nothing
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);
    // A file of another type is read for its first line; one that is not
    // there is told so.
    EXPECT_EQ(ohjelma.viestit,
              QStringList{"/nowhere/picture.png: " +
                          QString::fromStdString(testikieli::jarjestelmanSyy(ENOENT))});
    // Emptied so that the check after the project is opened covers that opening alone.
    ohjelma.viestit.clear();

    // Cancelling stops before anything is read: the courses stay empty and the changed flag stays
    // set.
    ohjelma.vastaus = TallennusVastaus::peruuta;
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/example.ljpr");
    EXPECT_EQ(ohjelma.tallennuskysymykset, QStringList{"projekti"});
    EXPECT_TRUE(muokattavaApp().aineet.empty());
    EXPECT_TRUE(muokattavaApp().tietojamuutettuPR);

    // The changes are now dropped, the project is read and the flag is cleared, as the data
    // matches the file again.
    ohjelma.vastaus = TallennusVastaus::alaTallenna;
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/example.ljpr");
    EXPECT_FALSE(muokattavaApp().aineet.empty());
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
    EXPECT_EQ(QString::fromStdString(muokattavaApp().nauttonimi), "example");
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join("|").toStdString();

    // A question asked while the timetable opens is answered yes, so that the opening does not
    // stop there.
    dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/example.ljlj");
    // Read as a timetable; its lessons name no course of example.ljpr, so
    // the read leaves them out.
    EXPECT_EQ(muokattavaApp().tiedostolukkarinimi, TK_TEST_DATA_DIR "/example.ljlj");
    // The registered opener refers to tekstiPolku, which ends with this test, so it must not stay
    // registered.
    rekisteroiTekstiDokumentinAvaaja(nullptr);
}

TEST_F(ApplicationTest, ProjectDocumentClosesTheWorkWindowsAndKeepsOthers)
{
    // Returning true ties the window to the open project, so a change of project closes it.
    struct Tyoikkuna : tkIkkuna {
        bool suljetaanProjektinVaihtuessa() const override { return true; }
    };
    ohjelma.sovellus->Event_Open();
    // A QPointer turns null when its object is deleted, so the test can ask about a window that
    // may be gone.
    QPointer<tkIkkuna> tyo = new Tyoikkuna;
    QPointer<tkIkkuna> muu = new Ikkuna;
    tyo->show();
    muu->show();
    // Both results of a build get values other than their cleared ones, so that the reset by the
    // opened project can be seen.
    lukkarinluonti_listausvalmis = true;
    lukkarinluonti_terveysraja = 5.0;
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/example.ljpr");
    EXPECT_FALSE(lukkarinluonti_listausvalmis);
    EXPECT_EQ(lukkarinluonti_terveysraja, 0.0);
    // Deferred deletions normally wait for the event loop, which this test does not run. Sending
    // them here lets a closed window really go, and tyo turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tyo.isNull());
    ASSERT_FALSE(muu.isNull());
    EXPECT_TRUE(muu->isVisible());
    EXPECT_TRUE(painikeikkuna::avoin()->isVisible());
}

// The time generator works on whichever project is open: a new or opened
// project leaves it open with what was typed in it.
TEST_F(ApplicationTest, NewAndOpenProjectKeepTheTimeGeneratorAndItsValues)
{
    ohjelma.vastaus = TallennusVastaus::alaTallenna;
    ohjelma.sovellus->Event_Open();
    ASSERT_TRUE(suoritaKomento("ToolsAikaGene"));
    ASSERT_EQ(aikageneraattori::avoimet().size(), 1);
    QPointer<aikageneraattori> w = aikageneraattori::avoimet().front();
    QLineEdit* alku = w->PaivanAlku(0);
    // A line edit gets the keyboard focus only in the active window.
    QApplication::setActiveWindow(w);
    alku->setFocus();
    // What is typed replaces the selected text instead of being added to it.
    alku->selectAll();
    QTest::keyClicks(alku, "0915");
    // The text is read back from the field instead of being taken as "0915", so the test does not
    // depend on how the field shows a time.
    const QString kirjoitettu = alku->text();
    EXPECT_TRUE(suoritaKomento("FileUusiProje"));
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/example.ljpr");
    // Makes sure the example was really read, or the window would have survived no change of
    // project at all.
    ASSERT_FALSE(muokattavaApp().aineet.empty());
    // Pending deletions are carried out before the check, or a window already closed could still
    // look alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(alku->text(), kirjoitettu);
}

TEST_F(ApplicationTest, NewProjectEmptiesEverythingUnlessCancelled)
{
    muokattavaApp().aineet.resize(2);
    muokattavaApp().tiedostonimi = "/tmp/koulu.ljpr";
    muokattavaApp().projektiID = "42";
    muokattavaApp().nauttonimi = "koulu";
    muokattavaApp().tietojamuutettuPR = true;
    ohjelma.vastaus = TallennusVastaus::peruuta;
    // The command returns true even when the user cancels: it tells that the command was handled,
    // not that the project was emptied.
    EXPECT_TRUE(suoritaKomento("FileUusiProje"));
    EXPECT_EQ(muokattavaApp().aineet.size(), 2u);
    EXPECT_EQ(muokattavaApp().projektiID, "42");

    ohjelma.vastaus = TallennusVastaus::alaTallenna;
    EXPECT_TRUE(suoritaKomento("FileUusiProje"));
    EXPECT_TRUE(muokattavaApp().aineet.empty());
    EXPECT_TRUE(muokattavaApp().tiedostonimi.empty() && muokattavaApp().projektiID.empty() &&
                muokattavaApp().nauttonimi.empty());
}

TEST_F(ApplicationTest, QuitAsksOnlyAboutChangesAndCancelKeepsRunning)
{
    int kirjoituksia = 0;
    // Takes the place of the real write, so the test counts attempts and leaves no file. Returning
    // true reports success.
    ohjelma.sovellus->asetaPreffienTallennus([&](QString&) {
        ++kirjoituksia;
        return true;
    });
    muokattavaApp().tietojamuutettuPR = true;
    ohjelma.vastaus = TallennusVastaus::peruuta;
    // True means that quitting was called off, false that it went through. lopetettu() confirms
    // both.
    EXPECT_TRUE(ohjelma.sovellus->_FileQuit_Action());
    EXPECT_FALSE(ohjelma.sovellus->lopetettu());
    // Cancelling the save question stops the quit before it gets to the preferences.
    EXPECT_EQ(kirjoituksia, 0);
    EXPECT_EQ(ohjelma.tallennuskysymykset, QStringList{"projekti"});

    ohjelma.tallennuskysymykset.clear();
    muokattavaApp().tietojamuutettuPR = false;
    EXPECT_FALSE(ohjelma.sovellus->_FileQuit_Action());
    EXPECT_TRUE(ohjelma.tallennuskysymykset.isEmpty());
    EXPECT_TRUE(ohjelma.sovellus->lopetettu());
}

TEST_F(ApplicationTest, QuitWritesThePreferencesOnlyWhenASettingChanged)
{
    ohjelma.sovellus->Event_Open();
    // Taking the defaults into use at start does not count as a changed setting, so no file
    // appears. The process itself keeps running after a quit here, which lets the test change a
    // setting and quit again.
    EXPECT_FALSE(ohjelma.sovellus->_FileQuit_Action());
    EXPECT_FALSE(QFile::exists(preffiPolku()));

    muokattavaApp().preferenssejaOnMuutettu = true;
    muokattavaApp().avaaPainikPaletti = 2;
    EXPECT_FALSE(ohjelma.sovellus->_FileQuit_Action());
    ASSERT_TRUE(QFile::exists(preffiPolku()));
    // Read into a fresh AppData, so the value comes from the file and not from the shared data set
    // above.
    AppData luettu;
    luepreffit(luettu, preffiPolku().toStdString());
    EXPECT_EQ(luettu.avaaPainikPaletti, 2);
}

TEST_F(ApplicationTest, ClosingTheLastWindowRunsQuitAndCancelKeepsIt)
{
    // Event_Open is not called in this test, so there is no palette and this is the last window.
    auto* w = new Ikkuna;
    w->show();
    muokattavaApp().tietojamuutettuPR = true;
    ohjelma.vastaus = TallennusVastaus::peruuta;
    // The window refuses to close because the quit it started was cancelled.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ohjelma.sovellus->lopetettu());

    ohjelma.vastaus = TallennusVastaus::alaTallenna;
    // The window may be deleted once it has closed, so w is not used after this.
    w->close();
    EXPECT_TRUE(ohjelma.sovellus->lopetettu());
}

} // namespace

// A project saved without an extension is known by its first line.
TEST_F(ApplicationTest, ProjectWithoutExtensionIsKnownByItsFirstLine)
{
    const QString polku = QDir(ohjelma.kansio.path()).filePath("Koulu");
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/example.ljpr", polku));
    ohjelma.sovellus->Event_OpenDocument(polku);
    EXPECT_FALSE(muokattavaApp().aineet.empty());
    EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join("|").toStdString();
    EXPECT_EQ(tunnistaDokumentti(TK_TEST_DATA_DIR "/example.ljlj"), DokumentinLaji::lukkari);
    // A readable text file whose first line fits neither type gives tuntematon.
    EXPECT_EQ(tunnistaDokumentti(TK_TEST_DATA_DIR "/../../README.md"), DokumentinLaji::tuntematon);
}

// A file handed over without an extension that cannot be read is told with
// the file layer's reason, at once: a pipe is never opened in a way that
// waits for a writer and holds the program.
TEST_F(ApplicationTest, AFileWithoutExtensionThatCannotBeReadIsToldWhy)
{
    const QDir kansio(ohjelma.kansio.path());
    const QString putki = kansio.filePath("putki");
    ASSERT_TRUE(teePutki(putki.toStdString()));
    // Starts as projekti, so that the tuntematon below must have come from the call.
    DokumentinLaji laji = DokumentinLaji::projekti;
    // The kind is read off the main thread here, so that a read that waits
    // fails the test instead of hanging it.
    ASSERT_TRUE(paattyyOdottamatta(putki.toStdString(), [&] { laji = tunnistaDokumentti(putki); }));
    EXPECT_EQ(laji, DokumentinLaji::tuntematon);

    const QString laite = kansio.filePath("laite"), lukukielto = kansio.filePath("kielletty");
    // A device reached through a link can be opened and read, yet it is refused with the same
    // reason as the pipe, as neither is a regular file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), laite));
    ASSERT_TRUE(QFile::copy(TK_TEST_DATA_DIR "/example.ljpr", lukukielto));
    // The copy is a valid project that its owner may write but not read, so only the permission
    // can stop it.
    ASSERT_TRUE(QFile::setPermissions(lukukielto, QFileDevice::WriteOwner));
    const QString eiTavallinen =
        QString::fromStdString(tk_kielet::dialogiteksti_ei_tavallinen_tiedosto());
    struct Tapaus {
        QString polku, syy;
    };
    // The pipe and the device are refused with the program's own text. The missing file, the
    // folder and the protected file get the system's text for ENOENT, EISDIR and EACCES.
    std::vector<Tapaus> tapaukset = {
        {putki, eiTavallinen},
        {laite, eiTavallinen},
        {kansio.filePath("puuttuu"), QString::fromStdString(testikieli::jarjestelmanSyy(ENOENT))},
        {kansio.path(), QString::fromStdString(testikieli::jarjestelmanSyy(EISDIR))},
    };
    // Root reads whatever the mode says.
    if (::geteuid() != 0)
        tapaukset.push_back(
            {lukukielto, QString::fromStdString(testikieli::jarjestelmanSyy(EACCES))});
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.polku.toStdString());
        ohjelma.viestit.clear();
        ohjelma.sovellus->Event_OpenDocument(t.polku);
        // The messages are joined before comparing, so a second message would add a line and fail
        // the check as well.
        EXPECT_EQ(ohjelma.viestit.join('\n').toStdString(), (t.polku + ": " + t.syy).toStdString());
        EXPECT_TRUE(muokattavaApp().aineet.empty());
    }
    // One that reads but is neither kind is still told so.
    ohjelma.viestit.clear();
    ohjelma.sovellus->Event_OpenDocument(TK_TEST_DATA_DIR "/../../README.md");
    EXPECT_EQ(
        ohjelma.viestit,
        QStringList{TK_TEST_DATA_DIR "/../../README.md is not a Tuntikaari project or timetable."});
}

TEST(FileDialogs, SavingAddsTheExtensionAndTheFiltersAreReadable)
{
    // A name ending in a dot gets no second one, and a name that has the extension stays as it is.
    // A dot in a folder name does not count as an extension. An empty name stays empty instead of
    // becoming ".ljpr".
    const struct {
        const char* annettu;
        const char* odotettu;
    } tapaukset[] = {
        {"Koulu", "Koulu.ljpr"},
        {"Koulu.", "Koulu.ljpr"},
        {"Koulu.ljpr", "Koulu.ljpr"},
        {"ohjelma.kansio.x/Koulu", "ohjelma.kansio.x/Koulu.ljpr"},
        {"", ""},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(paatteellinen(t.annettu, "ljpr"), t.odotettu) << t.annettu;
    EXPECT_EQ(projektiSuodatin(), "Tuntikaari project (*.ljpr)");
    EXPECT_EQ(lukkariSuodatin(), "Tuntikaari timetable (*.ljlj)");
}
