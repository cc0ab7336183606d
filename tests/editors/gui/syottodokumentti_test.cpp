// The project document's resource changes, and what other windows make of
// them: other resource editors, the conflict window and a running build.
#include "syottokiinnike.h"
#include "tests/support/muutoskuuntelija.h"

#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "support/koulugeneraattori.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>

using ResourceEditorWindow = SyottoTesti;

// The rows run in order on one document, so each starts from what the earlier ones left. Teacher 2
// is deleted last because the row before it needs Cy (id 5) at position 2, and the refused calls
// after the loop need teacher 2 gone.
TEST_F(ResourceEditorWindow, EachChangeMarksTheProjectAndIsAnnouncedOnceByItsId)
{
    auto& d = Projektidokumentti::instanssi();
    struct T {
        const char* nimi;
        std::function<bool()> tee;
        int32_t laji;
        int32_t tietue;
        bool korvattu;
    } tapaukset[] = {
        {"add",
         [&] {
             // The record goes in with id 0 and the document assigns the id. The classes have ids
             // 1 and 2, so the new one gets 3, which is also the return value.
             return d.lisaaResurssi(lajiRyhma, teeResurssi(0, 0, "8C").koolla(25), nullptr) == 3;
         },
         lajiRyhma, 3, false},
        {"fields",
         [&] {
             // The id and the position must name the same record: Cy has id 5 and stands at
             // position 2.
             return d.paivitaResurssi(lajiOpettaja, 5, 2, teeResurssi(0, 0, "Cyd").koolla(1),
                                      nullptr);
         },
         lajiOpettaja, 5, false},
        {"marks",
         [&] {
             return d.asetaVaratutAjat(lajiTila, 1, 0, {1, 2}, nullptr);
         },
         lajiTila, 1, false},
        {"delete", [&] { return d.poistaResurssi(lajiOpettaja, 2, 1, nullptr); }, lajiOpettaja, 2,
         true},
    };
    for (const T& t : tapaukset) {
        muokattavaApp().tietojamuutettuPR = false;
        muokattavaApp().tietojamuutettuLJ = false;
        // Made anew for each row, after the flags are cleared, so it hears this row's change
        // alone.
        Muutoskuuntelija k;
        ASSERT_TRUE(t.tee()) << t.nimi;
        EXPECT_TRUE(muokattavaApp().tietojamuutettuPR) << t.nimi;
        // A delete that changes lessons does set the timetable flag, so it staying clear shows
        // that this one touched none.
        EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ) << t.nimi;
        ASSERT_EQ(k.kuultu.size(), 1u) << t.nimi;
        EXPECT_EQ(k.kuultu[0].laji, MuutosLaji::resurssit) << t.nimi;
        EXPECT_EQ(k.kuultu[0].tietuelaji, t.laji) << t.nimi;
        EXPECT_EQ(k.kuultu[0].tietue, t.tietue) << t.nimi;
        EXPECT_EQ(k.kuultu[0].korvattu, t.korvattu) << t.nimi;
        EXPECT_FALSE(k.kuultu[0].heti) << t.nimi;
    }

    // A record that is gone: nothing written, nothing announced.
    muokattavaApp().tietojamuutettuPR = false;
    Muutoskuuntelija k;
    // Position 1 still exists, but Cy (id 5) stands there now. A call that looked only at the
    // position would overwrite Cy with Bo's fields.
    EXPECT_FALSE(d.paivitaResurssi(lajiOpettaja, 2, 1, teeResurssi(0, 0, "Bo"), nullptr));
    EXPECT_FALSE(d.asetaVaratutAjat(lajiOpettaja, 2, 1, {}, nullptr));
    EXPECT_FALSE(d.poistaResurssi(lajiOpettaja, 2, 1, nullptr));
    // A refused add returns 0, which no record has as its id; here the name is empty.
    EXPECT_EQ(d.lisaaResurssi(lajiOpettaja, teeResurssi(0, 0, ""), nullptr), 0);
    EXPECT_TRUE(k.kuultu.empty());
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
}

TEST_F(ResourceEditorWindow, EveryOpenEditorListsAgainAndWritesOnlyToItsOwnRecord)
{
    syottoIkkuna* a = avaa();
    syottoIkkuna* b = avaa();
    valitse(b, 0, 2); // B shows Cy, listed at position 2
    valitse(a, 0, 0);
    a->BevBut(1)->click(); // A deletes Ann: Cy moves to position 1
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Bo", "Cy"}));
    EXPECT_EQ(valittu(b->kirjatut(0)), 1);
    // Column 2 holds the row's position in the data. If it still said 2 after the delete, B's next
    // write would aim past the end of the two teachers left.
    EXPECT_EQ(b->kirjatut(0)->topLevelItem(1)->text(2), "1");

    kirjoita(b->maarakentta(0), "7");
    // Row 0 of the first day column is cell 1, so the mark written to Cy below is 1.
    napsautaSolu(b, 0, 1);
    fokus(b->kirjatut(0));
    EXPECT_EQ(muokattavaApp().opet[1].nimi, "Cy");
    EXPECT_EQ(muokattavaApp().opet[1].maaraResurssi, 7);
    EXPECT_EQ(muokattavaApp().opet[1].varatutAjat, (std::vector<int32_t>{1}));
    EXPECT_EQ(muokattavaApp().opet[0].maaraResurssi, 0);
    // Bo took no part in either edit. His marks stay whole, including 50, which has no cell in the
    // grid.
    EXPECT_EQ(muokattavaApp().opet[0].varatutAjat, (std::vector<int32_t>{2, 6, 50}));

    // A changes the record B shows: B shows it as it now is.
    valitse(a, 0, 1);
    kirjoita(a->nimiketta(0), "Cyd");
    // With three periods a day, row 1 of the second day column is cell 3 + 1 + 1 = 5. It joins the
    // 1 that B wrote earlier, so B must show 1 and 5.
    napsautaSolu(a, 1, 2);
    fokus(a->kirjatut(0));
    EXPECT_EQ(b->nimiketta(0)->text(), "Cyd");
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Bo", "Cyd"}));
    EXPECT_EQ(merkit(b), (std::vector<int32_t>{1, 5}));

    // An add in A appears in B without moving B's selection.
    a->BevBut(2)->click();
    kirjoita(a->nimiketta(0), "Dee");
    a->BevBut(0)->click();
    EXPECT_EQ(rivit(b->kirjatut(0)), (QStringList{"Bo", "Cyd", "Dee"}));
    EXPECT_EQ(valittu(b->kirjatut(0)), 1);
}

// Ids are counted separately for each kind, so teacher 1 and class 1 exist together. An editor
// that compared only the id of a change would reload its page for the wrong record and lose
// unsaved typing.
TEST_F(ResourceEditorWindow, AChangeOfAnotherKindWithTheSameIdLeavesTheShownFieldsAlone)
{
    syottoIkkuna* w = avaa();
    valitseLaji(w, lajiRyhma);
    valitse(w, lajiRyhma, 0); // 7A, id 1
    kirjoita(w->nimiketta(lajiRyhma), "7A-b");
    // Teacher 1 changes elsewhere: the class page keeps what was typed.
    ASSERT_TRUE(Projektidokumentti::instanssi().paivitaResurssi(
        lajiOpettaja, 1, 0, teeResurssi(0, 0, "Anna"), nullptr));
    EXPECT_EQ(w->nimiketta(lajiRyhma)->text(), "7A-b");
    // Class 1 itself changes elsewhere: the page shows it as it now is.
    ASSERT_TRUE(Projektidokumentti::instanssi().paivitaResurssi(
        lajiRyhma, 1, 0, teeResurssi(0, 0, "7C").koolla(20), nullptr));
    // A change to the shown record itself wins over text that was typed but not yet written.
    EXPECT_EQ(w->nimiketta(lajiRyhma)->text(), "7C");
}

TEST_F(ResourceEditorWindow, ADeleteDuringABuildEndsItAndLiftsTheLock)
{
    muokattavaApp() = AppData();
    teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
    lukkarinluonti_ajatosumillevalmis = false;
    lukkarinluonti_listausvalmis = false;
    // A limit no timetable reaches: the build is still running when the
    // teacher is deleted, however fast the machine.
    lukkarinluonti_terveysraja = 1000.0;
    // An ASSERT that fails returns from the test at once. The destructor still puts the limit back
    // then, so later tests do not inherit a limit that keeps a build running.
    struct Palautus {
        ~Palautus() { lukkarinluonti_terveysraja = 0.0; }
    } palautus;
    QPointer<lukkarinLuonti> rakentaja = new lukkarinLuonti;
    rakentaja->show();
    auto* konfliktit = new konfliktiikkuna;
    konfliktit->show();
    syottoIkkuna* w = avaa();

    rakentaja->BevBut_Action(1); // New Timetable
    ASSERT_TRUE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    QElapsedTimer kello;
    kello.start();
    // The build advances while events are processed. Waiting for the first lessons gives the
    // delete a timetable to work on; the two minute cap turns a stalled build into a failure
    // instead of a hang.
    while (muokattavaApp().osut.empty() && kello.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(muokattavaApp().osut.empty());
    ASSERT_TRUE(rakentaja->lukkarilooppikaynnissa());

    const int32_t id = muokattavaApp().opet.front().idnro;
    ASSERT_TRUE(Projektidokumentti::instanssi().poistaResurssi(lajiOpettaja, id, 0, w));
    // No events are processed between the delete and these checks, so the build must have ended,
    // and the lock lifted, inside the delete call itself.
    EXPECT_FALSE(rakentaja->lukkarilooppikaynnissa());
    EXPECT_FALSE(rakentaja->tyoKaynnissa());
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_TRUE(w->PagePanel1()->isEnabled());
    EXPECT_TRUE(konfliktit->onPaivitysTarve());
    // No generation follows: no step of the run brings the teacher back.
    const std::vector<osuma> osut = muokattavaApp().osut;
    EXPECT_FALSE(osut.empty());
    EXPECT_EQ(rakentaja->listaMalli()->rowCount(), int(osut.size()));
    kello.restart();
    // Steps already queued or waiting on a timer get 1.2 seconds to run. Without this wait, a late
    // step that overwrites the lessons would go unnoticed.
    while (kello.elapsed() < 1200) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_EQ(muokattavaApp().osut, osut);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    for (const opetusaine& a : muokattavaApp().aineet)
        EXPECT_NE(a.opettajanID, id);
    for (const osuma& o : muokattavaApp().osut)
        EXPECT_NE(o.opettajanID, id);

    OhjelmanSulku sulku;
    rakentaja->close();
    konfliktit->close();
    // Carries out deletions that were put off until control returns to an event loop, so that no
    // closed window lives on into the next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
