// The builder window driving real builds of a small generated school.
#include "lukkarinluonti_kiinnike.h"
#include "model/appdata_omistaja.h"

#include "shell/projektidokumentti.h"
#include "tests/support/sarakkeet.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace
{

// A few placements of the first course, so the list has rows without a build.
void lisaaOsumia(int maara)
{
    AppData& app = muokattavaApp();
    for (int i = 0; i < maara; ++i) {
        osuma o;
        // The id equals the index in osut at the moment of the append, the same numbering that
        // later lets a test use an osumaID as an index into osut.
        o.osumaID = int32_t(app.osut.size());
        // Placement i takes the i-th period, so maara may not exceed the number of periods: at()
        // throws beyond them. The front() calls below need at least one course, teacher and class.
        o.aikatauluID = app.tuntiajat.at(size_t(i)).idnro;
        o.aineenID = app.aineet.front().idnro;
        o.opettajanID = app.opet.front().idnro;
        o.ryhmanID = {app.ryh.front().idnro};
        // Goodness differs from row to row: three placements get 12345, 24690 and 37035.
        o.terveys = 12345 * (i + 1);
        app.osut.push_back(o);
    }
}

TEST_F(BuilderWindow, NewTimetableReadyWithTheLock)
{
    std::vector<bool> lukot;
    // The flag is read inside the handler, so lukot holds its value at the moment of each lock
    // change, and an extra or missing notice shows in the list's length.
    QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, ikkuna,
                     [&](const Muutos& m) {
                         if (m.laji == MuutosLaji::lukitus)
                             lukot.push_back(muokattavaApp().laadintaOnMenossa);
                     });
    kirjoitaRaja(QStringLiteral("5"));
    // The finished timetable is held to this limit further down, so a field that did not take the
    // text stops the test here.
    ASSERT_DOUBLE_EQ(ikkuna->terveysraja(), 5.0);
    ikkuna->BevBut_Action(1);
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(ikkuna->BevBut(1)->isEnabled());

    // BevBut_Action(1) returns while the run is still going. The taken lock and the disabled
    // button are therefore checked before this wait, their release after it.
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    // One taking and one release: the flag is already set when the first notice goes out and
    // already cleared at the second.
    EXPECT_EQ(lukot, (std::vector<bool>{true, false}));
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(ikkuna->BevBut(1)->isEnabled());
    EXPECT_EQ(ikkuna->BevBut(0)->toolTip(),
              QString::fromStdString(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption_b()));
    ASSERT_FALSE(muokattavaApp().osut.empty());
    tarkistaEhea();
    tarkistaAjoitettu();
    tarkistaNakyma();
    EXPECT_GE(ikkuna->tila().hyvyyslukema, 5.0);
    EXPECT_FALSE(ikkuna->aika()->text().isEmpty());

    // Start on the finished timetable runs again to "Done!" and keeps every
    // placement timed.
    ikkuna->BevBut_Action(0);
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_TRUE(paattynyt()) << tila().toStdString();
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    tarkistaAjoitettu();
}

TEST_F(BuilderWindow, AnEmptyProjectEndsAndDoesNotKeepRunning)
{
    // Replaces the generated school with a default AppData, so the run has nothing to place and
    // must come to its end by itself.
    muokattavaApp() = AppData();
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }, 120000));
    EXPECT_EQ(tila(), valmis());
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_TRUE(muokattavaApp().osut.empty());
}

TEST_F(BuilderWindow, StoppingLeavesASoundTimetable)
{
    kirjoitaRaja(QStringLiteral("400")); // out of reach: the run goes on until stopped
    ikkuna->BevBut_Action(1);
    // Both conditions are needed: two generations have been applied, so there are times to compare
    // with, and a step is on the worker right now, so the stop comes in the middle of one.
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 2 && ikkuna->tyoKaynnissa(); }));
    // Taken just before the stop with no events handled in between, so a difference seen after it
    // comes from the stop itself.
    const auto ennen = ajat();

    // How fast a stop answers is measured by tuntikaari-bench responsiveness.
    ikkuna->BevBut_Action(0);
    // The lock and the button are released within the call, while lopeta() stays true as the mark
    // of a stop that a later tick has yet to finish.
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(ikkuna->tyoKaynnissa());
    EXPECT_TRUE(ikkuna->lopeta());
    EXPECT_TRUE(ikkuna->BevBut(1)->isEnabled());
    tarkistaEhea();
    // Either the last applied generation or the run's kept best, said so.
    const auto pysaytetty = ajat();
    // Changed times mean the kept best was put back, and the status must tell it. Unchanged times
    // settle nothing about the status yet; that is checked once the run has ended.
    if (pysaytetty != ennen) {
        EXPECT_EQ(tila(), paras());
    }
    tarkistaNakyma();

    // The step that was on the worker never lands; the next tick ends the run.
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));
    // Gives a late result time to arrive and be handled. Without the pause and the event round, a
    // write after the stop could go unnoticed.
    QThread::msleep(300);
    QApplication::processEvents();
    EXPECT_EQ(ajat(), pysaytetty);
    EXPECT_EQ(tila(), pysaytetty == ennen ? valmis() : paras());
    EXPECT_EQ(ikkuna->laskurikierros(), 0);
}

TEST_F(BuilderWindow, StartingAfterAPendingStopEndsFirst)
{
    kirjoitaRaja(QStringLiteral("400"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 1; }));
    ikkuna->BevBut_Action(0);
    // No events have been handled since the stop, so it is still pending, which is the state this
    // test is about.
    ASSERT_TRUE(ikkuna->lopeta());
    // The same button stops a running build and starts an idle one. With a stop pending it
    // finishes the old run first and then begins another, all before returning: the pending mark
    // is gone, the count is back at 0 and the lock is taken again.
    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(ikkuna->lopeta());
    EXPECT_TRUE(ikkuna->lukkarilooppikaynnissa());
    EXPECT_TRUE(muokattavaApp().laadintaOnMenossa);
    EXPECT_EQ(ikkuna->laskurikierros(), 0);
    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
}

TEST_F(BuilderWindow, ClosingDuringARunReleasesTheLock)
{
    kirjoitaRaja(QStringLiteral("400"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 1 && ikkuna->tyoKaynnissa(); }));
    // Makes sure the lock is held before closing, so that its release below is the work of the
    // close.
    ASSERT_TRUE(muokattavaApp().laadintaOnMenossa);
    sulje();
    // The window object must be gone, not just hidden, so nothing below may go through ikkuna.
    EXPECT_TRUE(ikkuna.isNull());
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    // The limit outlives the window in this global, where the next window finds it.
    EXPECT_DOUBLE_EQ(lukkarinluonti_terveysraja, 400.0);
    // A step was on the worker when the window closed. Its result must not reach the timetable
    // afterwards, so the times are compared across a pause and a round of events.
    const auto ennen = ajat();
    QThread::msleep(300);
    QApplication::processEvents();
    EXPECT_EQ(ajat(), ennen);
    tarkistaEhea();
}

TEST_F(BuilderWindow, TheWindowAnswersDuringAMediumSchoolsRun)
{
    sulje();
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), KoulunKoko::keski, 5);
    // The window is made after the school was swapped, so it starts out from the new data.
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    kirjoitaRaja(QStringLiteral("400"));

    // A probe on the main thread keeps beating while generations follow one
    // another on their own timer; how long its beats may wait is measured by
    // tuntikaari-bench responsiveness, not here.
    int lyonnit = 0;
    QTimer luotain;
    QObject::connect(&luotain, &QTimer::timeout, [&] { ++lyonnit; });
    ikkuna->BevBut_Action(1);
    luotain.start(10);
    // Twenty beats at 10 ms take about 200 ms of the run, and they add up only if the main thread
    // gets back to its event loop between generations.
    ASSERT_TRUE(odota(
        [&] { return ikkuna->laskurikierros() >= 2 && ikkuna->tyoKaynnissa() && lyonnit >= 20; },
        120000, false));
    luotain.stop();

    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 120000, false));
    tarkistaEhea();
}

TEST_F(BuilderWindow, TheMenuFactoryOpensANewWindow)
{
    rekisteroiLuontiIkkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla(QStringLiteral("ExtraLuonti")));
    const auto ikkunat = lukkarinLuonti::avoimet();
    // The fixture's own window and the one the factory just opened; the loop skips the first and
    // closes the second.
    ASSERT_EQ(ikkunat.size(), 2);
    for (lukkarinLuonti* l : ikkunat) {
        if (l == ikkuna)
            continue;
        EXPECT_EQ(l->windowTitle(), QString::fromStdString(tk_kielet::lukkarinLuonti_Title()));
        OhjelmanSulku sulku;
        l->close();
    }
    // A deletion left to the event loop would otherwise still be waiting when the test ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BuilderWindow, LimitBySliderAndField)
{
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 10.0);
    EXPECT_EQ(ikkuna->EditField1()->text(), QStringLiteral("10"));
    kirjoitaRaja(QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 15.0);
    // The slider counts in tenths: 15.0 stands at 150, position 400 gives 40.0 and 125 gives 12.5.
    EXPECT_EQ(ikkuna->Slider1()->value(), 150);
    ikkuna->Slider1()->setValue(400);
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 40.0);
    EXPECT_EQ(ikkuna->EditField1()->text(), QStringLiteral("40"));
    ikkuna->Slider1()->setValue(0);
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 0.0);

    // The next window starts from the limit the last one had.
    ikkuna->Slider1()->setValue(125);
    sulje();
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 12.5);
    EXPECT_EQ(ikkuna->Slider1()->value(), 125);
}

TEST_F(BuilderWindow, AHandChosenTimeIsWrittenToTheSelectedRow)
{
    // A limit of 0 will do, as the test needs placed rows and not a good timetable.
    kirjoitaRaja(QStringLiteral("0"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    // The build sets this flag too, so it is cleared here to show that the choice by hand sets it
    // again.
    muokattavaApp().tietojamuutettuLJ = false;

    // Sorted by goodness, so the row's position says nothing of the placement.
    ikkuna->listaMalli()->sort(10, Qt::DescendingOrder);
    ikkuna->ListBox1()->selectRow(3);
    // Row 3 may hold any placement after the sort, so the id is read from the row and then used as
    // the index into osut.
    const int32_t id = ikkuna->listaMalli()->rivi(3).osumaID();
    const QStringList ehdokkaat = ikkuna->ehdokasAjat();
    ASSERT_FALSE(ehdokkaat.isEmpty());
    // A candidate text begins with its period's id, and alkuarvo reads that leading number: "12 |
    // Mo 8:00" gives 12.
    const int32_t aika = int32_t(alkuarvo(ehdokkaat.back()));
    // Kept for the last check: moving a placement by hand leaves its goodness as it was.
    const int32_t terveys = muokattavaApp().osut[size_t(id)].terveys;
    ikkuna->ContextualMenu1_Action(ehdokkaat.back());
    EXPECT_EQ(muokattavaApp().osut[size_t(id)].aikatauluID, aika);
    EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
    // The list is not sorted again by the change, so the same placement is still on row 3, with
    // the new period in column 1.
    const ListaRivi& r = ikkuna->listaMalli()->rivi(3);
    EXPECT_EQ(r.osumaID(), id);
    EXPECT_EQ(int32_t(r.arvot[1]), aika);
    EXPECT_EQ(int32_t(r.arvot[10]), terveys);
}

TEST_F(BuilderWindow, LongValuesShowFromTheirStart)
{
    lisaaOsumia(3);
    const QString alku = QStringLiteral("Alku");
    auto pidenna = [&](auto& tietueet) {
        for (auto& t : tietueet) {
            t.nimi = alku.toStdString() + " " + t.nimi + ", nimi joka ei mahdu kenttaansa";
            // Both names are lengthened, so a field overflows whichever of the two it shows.
            t.apunimi = t.nimi;
        }
    };
    pidenna(muokattavaApp().tuntiajat);
    pidenna(muokattavaApp().ryh);
    pidenna(muokattavaApp().opet);
    pidenna(muokattavaApp().aineet);
    pidenna(muokattavaApp().tilat);
    for (osuma& o : muokattavaApp().osut)
        o.terveys = -104040;
    // The records were changed directly, so the list is made again before a row is selected from
    // it.
    ikkuna->aktivointilistaus();
    ikkuna->kokokolmio()->click();
    ikkuna->ListBox1()->selectRow(0);

    struct Kentta {
        const char* nimi;
        QLineEdit* e;
    };
    const Kentta kentat[] = {{"mean", ikkuna->hyvyysluku(1)}, {"period", ikkuna->naytto(1)},
                             {"classes", ikkuna->naytto(2)},  {"teacher", ikkuna->naytto(3)},
                             {"course", ikkuna->naytto(4)},   {"period name", ikkuna->naytto(9)}};
    for (const Kentta& k : kentat) {
        SCOPED_TRACE(k.nimi);
        // A text that fitted would show its start wherever the cursor stood, and the checks below
        // would prove nothing.
        ASSERT_GT(k.e->fontMetrics().horizontalAdvance(k.e->text()), k.e->width());
        EXPECT_TRUE(k.e->isReadOnly());
        EXPECT_EQ(k.e->cursorPosition(), 0);
        k.e->grab(); // the view scrolls to the cursor when drawn
        EXPECT_LT(k.e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), k.e->width() / 4);
    }
    EXPECT_TRUE(ikkuna->naytto(4)->text().startsWith(alku));
    EXPECT_TRUE(ikkuna->hyvyysluku(1)->text().startsWith(QStringLiteral("-104040")));
}

TEST_F(BuilderWindow, ColumnsAreAsWideAsTheirHeadingsAndContents)
{
    lisaaOsumia(3);
    ikkuna->kokokolmio()->click();
    const QTableView* lista = ikkuna->ListBox1();
    const QHeaderView* otsake = lista->horizontalHeader();
    // The result is compared with the viewport's width: equal when the columns just fill the list,
    // greater when it has to scroll.
    auto tarkista = [&] { return sarakkeetMahtuvat(ikkuna, lista, otsake); };
    // Room to spare: the last column takes it. A sorted heading keeps room
    // for its arrow.
    ikkuna->aktivointilistaus();
    EXPECT_EQ(tarkista(), lista->viewport()->width());
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
    // Emitting the signal does the work of a click on the heading. The room for the arrow may push
    // the columns past the viewport, hence at least and not equal.
    emit lista->horizontalHeader()->sectionClicked(3);
    EXPECT_GE(tarkista(), lista->viewport()->width());

    // A lesson of many classes needs more than the window: the list scrolls.
    for (int32_t r = 100; r < 160; ++r)
        muokattavaApp().osut[1].ryhmanID.push_back(r);
    // The sixty ids went straight into the record, so the listing is run again before the widths
    // are measured.
    ikkuna->aktivointilistaus();
    EXPECT_GT(tarkista(), lista->viewport()->width());
    EXPECT_GT(lista->horizontalScrollBar()->maximum(), 0);
}

} // namespace
