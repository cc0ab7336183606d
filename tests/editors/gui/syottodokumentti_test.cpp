// The project document's resource changes, and what other windows make of
// them: other resource editors, the conflict window and a running build.
#include "syottokiinnike.h"
#include "tests/support/muutoskuuntelija.h"

#include "builder/gui/lukkarinluonti.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "model/globaalit.h"
#include "support/koulugeneraattori.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>

using ResourceEditorWindow = SyottoTesti;

TEST_F(ResourceEditorWindow, EachChangeMarksTheProjectAndIsAnnouncedOnceByItsId)
{
    auto& d = Projektidokumentti::instanssi();
    struct T {
        const char* nimi;
        std::function<bool()> tee;
        int32_t tietue;
        bool korvattu;
    } tapaukset[] = {
        {"add", [&] { return d.lisaaResurssi(lajiRyhma, "8C", "", 25, nullptr) == 3; }, 3, false},
        {"fields", [&] { return d.paivitaResurssi(lajiOpettaja, 5, 2, "Cyd", "", 1, nullptr); }, 5,
         false},
        {"marks",
         [&] {
             return d.asetaVaratutAjat(lajiTila, 1, 0, {1, 2}, nullptr);
         },
         1, false},
        {"delete", [&] { return d.poistaResurssi(lajiOpettaja, 2, 1, nullptr); }, 2, true},
    };
    for (const T& t : tapaukset) {
        App().tietojamuutettuPR = false;
        App().tietojamuutettuLJ = false;
        Muutoskuuntelija k;
        ASSERT_TRUE(t.tee()) << t.nimi;
        EXPECT_TRUE(App().tietojamuutettuPR) << t.nimi;
        EXPECT_FALSE(App().tietojamuutettuLJ) << t.nimi;
        ASSERT_EQ(k.kuultu.size(), 1u) << t.nimi;
        EXPECT_EQ(k.kuultu[0].laji, MuutosLaji::resurssit) << t.nimi;
        EXPECT_EQ(k.kuultu[0].tietue, t.tietue) << t.nimi;
        EXPECT_EQ(k.kuultu[0].korvattu, t.korvattu) << t.nimi;
        EXPECT_FALSE(k.kuultu[0].heti) << t.nimi;
    }

    // A record that is gone: nothing written, nothing announced.
    App().tietojamuutettuPR = false;
    Muutoskuuntelija k;
    EXPECT_FALSE(d.paivitaResurssi(lajiOpettaja, 2, 1, "Bo", "", 0, nullptr));
    EXPECT_FALSE(d.asetaVaratutAjat(lajiOpettaja, 2, 1, {}, nullptr));
    EXPECT_FALSE(d.poistaResurssi(lajiOpettaja, 2, 1, nullptr));
    EXPECT_EQ(d.lisaaResurssi(lajiOpettaja, "", "", 0, nullptr), 0);
    EXPECT_TRUE(k.kuultu.empty());
    EXPECT_FALSE(App().tietojamuutettuPR);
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
    EXPECT_EQ(b->kirjatut(0)->topLevelItem(1)->text(2), "1");

    kirjoita(b->maarakentta(0), "7");
    napsautaSolu(b, 0, 1);
    fokus(b->kirjatut(0));
    EXPECT_EQ(App().opet[1].nimi, "Cy");
    EXPECT_EQ(App().opet[1].maaraResurssi, 7);
    EXPECT_EQ(App().opet[1].varatutAjat, (std::vector<int32_t>{1}));
    EXPECT_EQ(App().opet[0].maaraResurssi, 0);
    EXPECT_EQ(App().opet[0].varatutAjat, (std::vector<int32_t>{2, 6, 50}));

    // A changes the record B shows: B shows it as it now is.
    valitse(a, 0, 1);
    kirjoita(a->nimiketta(0), "Cyd");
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

TEST_F(ResourceEditorWindow, ADeleteDuringABuildEndsItAndLiftsTheLock)
{
    App() = AppData();
    teeKoulu(App(), KoulunKoko::pieni, 11);
    lukkarinluonti_ajatosumillevalmis = false;
    lukkarinluonti_listausvalmis = false;
    // A limit no timetable reaches: the build is still running when the
    // teacher is deleted, however fast the machine.
    lukkarinluonti_terveysraja = 1000.0;
    struct Palautus {
        ~Palautus() { lukkarinluonti_terveysraja = 0.0; }
    } palautus;
    QPointer<lukkarinLuonti> rakentaja = new lukkarinLuonti;
    rakentaja->show();
    auto* konfliktit = new konfliktiikkuna;
    konfliktit->show();
    syottoIkkuna* w = avaa();

    rakentaja->BevBut_Action(1); // New Timetable
    ASSERT_TRUE(App().laadintaOnMenossa);
    EXPECT_FALSE(w->BevBut(1)->isEnabled());
    QElapsedTimer kello;
    kello.start();
    while (App().osut.empty() && kello.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(App().osut.empty());
    ASSERT_TRUE(rakentaja->lukkarilooppikaynnissa());

    const int32_t id = App().opet.front().idnro;
    ASSERT_TRUE(Projektidokumentti::instanssi().poistaResurssi(lajiOpettaja, id, 0, w));
    EXPECT_FALSE(rakentaja->lukkarilooppikaynnissa());
    EXPECT_FALSE(rakentaja->tyoKaynnissa());
    EXPECT_FALSE(App().laadintaOnMenossa);
    EXPECT_TRUE(w->PagePanel1()->isEnabled());
    EXPECT_TRUE(konfliktit->onPaivitysTarve());
    // No generation follows on the empty timetable.
    kello.restart();
    while (kello.elapsed() < 1200) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_TRUE(App().osut.empty());
    EXPECT_FALSE(App().laadintaOnMenossa);
    for (const opetusaine& a : App().aineet)
        EXPECT_NE(a.opettajanID, id);

    OhjelmanSulku sulku;
    rakentaja->close();
    konfliktit->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
