// The builder window driving real builds of a small generated school.
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"

#include "builder/koulugeneraattori.h"
#include "model/appdata.h"
#include "model/globaalit.h"
#include "shell/ikkunatehtaat.h"
#include "shell/sovellustapahtumat.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

class LukkarinLuonti : public testing::Test
{
  protected:
    void SetUp() override
    {
        App() = AppData();
        teeKoulu(App(), KoulunKoko::pieni, 11);
        lukkarinluonti_ajatosumillevalmis = false;
        lukkarinluonti_listausvalmis = false;
        lukkarinluonti_terveysraja = 0.0;
        ikkuna = new lukkarinLuonti;
        ikkuna->show();
    }
    void TearDown() override
    {
        if (ikkuna)
            sulje();
        App().laadintaOnMenossa = false;
    }
    void sulje()
    {
        {
            OhjelmanSulku sulku; // not the user closing the last window
            ikkuna->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs the event loop until the condition holds; the timer's own ticks
    // are helped along so a test does not wait 500 ms per step.
    bool odota(const std::function<bool()>& ehto, int ms = 60000, bool tikita = true)
    {
        QElapsedTimer kello;
        kello.start();
        while (!ehto()) {
            if (kello.elapsed() > ms)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (tikita && ikkuna && !ikkuna->tyoKaynnissa())
                ikkuna->lukkarilooppi_Action();
            QThread::msleep(2);
        }
        return true;
    }
    void kirjoitaRaja(const QString& teksti)
    {
        ikkuna->EditField1()->clear();
        for (QChar c : teksti) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ikkuna->EditField1(), &e);
        }
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(ikkuna->EditField1(), &e);
    }
    static std::vector<int32_t> ajat()
    {
        std::vector<int32_t> t;
        for (const osuma& o : App().osut)
            t.push_back(o.aikatauluID);
        return t;
    }
    static void tarkistaEhea()
    {
        const int32_t jaksoja = int32_t(App().tuntiajat.size());
        for (size_t i = 0; i < App().osut.size(); ++i) {
            const osuma& o = App().osut[i];
            ASSERT_EQ(o.osumaID, int32_t(i));
            ASSERT_GE(o.aikatauluID, 0);
            ASSERT_LE(o.aikatauluID, jaksoja);
        }
    }
    QString tila() const { return ikkuna->menossa()->text(); }
    static QString valmis() { return QString::fromStdString(tk_kielet::yleinen_valmis_done()); }

    QPointer<lukkarinLuonti> ikkuna;
};

TEST_F(LukkarinLuonti, UusiLukujarjestysValmiiksiLukonKanssa)
{
    std::vector<bool> lukot;
    QObject::connect(&SovellusTapahtumat::instanssi(), &SovellusTapahtumat::laadintaTilaMuuttui,
                     ikkuna, [&](bool k) { lukot.push_back(k); });
    kirjoitaRaja(QStringLiteral("5"));
    ASSERT_DOUBLE_EQ(ikkuna->terveysraja(), 5.0);
    ikkuna->BevBut_Action(1);
    EXPECT_TRUE(App().laadintaOnMenossa);
    EXPECT_FALSE(ikkuna->BevBut(1)->isEnabled());

    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(tila(), valmis());
    EXPECT_FALSE(App().laadintaOnMenossa);
    EXPECT_EQ(lukot, (std::vector<bool>{true, false}));
    EXPECT_TRUE(App().tietojamuutettuLJ);
    EXPECT_TRUE(ikkuna->BevBut(1)->isEnabled());
    EXPECT_EQ(ikkuna->BevBut(0)->toolTip(),
              QString::fromStdString(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption_b()));
    ASSERT_FALSE(App().osut.empty());
    tarkistaEhea();
    for (const osuma& o : App().osut)
        EXPECT_GE(o.aikatauluID, 1);
    EXPECT_EQ(ikkuna->listaMalli()->rowCount(), int(App().osut.size()));
    EXPECT_GE(ikkuna->tila().hyvyyslukema, 5.0);
    EXPECT_FALSE(ikkuna->aika()->text().isEmpty());

    // Start on the finished timetable runs again to "Done!" and keeps every
    // placement timed.
    ikkuna->BevBut_Action(0);
    EXPECT_TRUE(App().laadintaOnMenossa);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    EXPECT_EQ(tila(), valmis());
    EXPECT_FALSE(App().laadintaOnMenossa);
    for (const osuma& o : App().osut)
        EXPECT_GE(o.aikatauluID, 1);
}

TEST_F(LukkarinLuonti, TyhjaProjektiPaattyyEikaJaaKayntiin)
{
    App() = AppData();
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }, 10000));
    EXPECT_EQ(tila(), valmis());
    EXPECT_FALSE(App().laadintaOnMenossa);
    EXPECT_TRUE(App().osut.empty());
}

TEST_F(LukkarinLuonti, PysaytysJattaaEheanLukujarjestyksen)
{
    kirjoitaRaja(QStringLiteral("40")); // out of reach: the run goes on until stopped
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 2 && ikkuna->tyoKaynnissa(); }));
    const auto ennen = ajat();

    QElapsedTimer kello;
    kello.start();
    ikkuna->BevBut_Action(0);
    EXPECT_LT(kello.elapsed(), 500);
    EXPECT_FALSE(App().laadintaOnMenossa);
    EXPECT_FALSE(ikkuna->tyoKaynnissa());
    EXPECT_TRUE(ikkuna->lopeta());
    EXPECT_TRUE(ikkuna->BevBut(1)->isEnabled());
    tarkistaEhea();
    EXPECT_EQ(ajat(), ennen);
    EXPECT_EQ(ikkuna->listaMalli()->rowCount(), int(App().osut.size()));

    // The step that was on the worker never lands; the next tick ends the run.
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 5000, false));
    QThread::msleep(300);
    QApplication::processEvents();
    EXPECT_EQ(ajat(), ennen);
    EXPECT_EQ(tila(), valmis());
    EXPECT_EQ(ikkuna->laskurikierros(), 0);
}

TEST_F(LukkarinLuonti, KaynnistysOdottavanPysaytyksenJalkeenLopettaaEnsin)
{
    kirjoitaRaja(QStringLiteral("40"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 1; }));
    ikkuna->BevBut_Action(0);
    ASSERT_TRUE(ikkuna->lopeta());
    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(ikkuna->lopeta());
    EXPECT_TRUE(ikkuna->lukkarilooppikaynnissa());
    EXPECT_TRUE(App().laadintaOnMenossa);
    EXPECT_EQ(ikkuna->laskurikierros(), 0);
    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(App().laadintaOnMenossa);
}

TEST_F(LukkarinLuonti, SulkeminenAjonAikanaVapauttaaLukon)
{
    kirjoitaRaja(QStringLiteral("40"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return ikkuna->laskurikierros() >= 1 && ikkuna->tyoKaynnissa(); }));
    ASSERT_TRUE(App().laadintaOnMenossa);
    const auto ennen = ajat();
    App().tietojamuutettuLJ = false;
    sulje();
    EXPECT_TRUE(ikkuna.isNull());
    EXPECT_FALSE(App().laadintaOnMenossa);
    EXPECT_DOUBLE_EQ(lukkarinluonti_terveysraja, 40.0);
    QThread::msleep(300);
    QApplication::processEvents();
    EXPECT_EQ(ajat(), ennen);
    tarkistaEhea();
}

TEST_F(LukkarinLuonti, IkkunaVastaaKeskikokoisenKoulunAjonAikana)
{
    sulje();
    App() = AppData();
    teeKoulu(App(), KoulunKoko::keski, 5);
    ikkuna = new lukkarinLuonti;
    ikkuna->show();
    kirjoitaRaja(QStringLiteral("40"));

    // A probe on the main thread: the longest wait between its 10 ms beats
    // is the longest the window could not answer.
    QElapsedTimer vali;
    qint64 pisin = 0;
    QTimer luotain;
    QObject::connect(&luotain, &QTimer::timeout, [&] { pisin = std::max(pisin, vali.restart()); });
    ikkuna->BevBut_Action(1);
    vali.start();
    luotain.start(10);
    QElapsedTimer kello;
    kello.start();
    while (kello.elapsed() < 2500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    luotain.stop();
    EXPECT_GE(ikkuna->laskurikierros(), 1);
    EXPECT_LT(pisin, 250);

    ikkuna->BevBut_Action(0);
    EXPECT_FALSE(App().laadintaOnMenossa);
    ASSERT_TRUE(odota([&] { return !ikkuna->lopeta(); }, 2000, false));
    tarkistaEhea();
}

TEST_F(LukkarinLuonti, ValikonTehdasAvaaUudenIkkunan)
{
    rekisteroiLuontiIkkuna();
    ASSERT_TRUE(avaaIkkunatehtaalla(QStringLiteral("ExtraLuonti")));
    const auto ikkunat = lukkarinLuonti::avoimet();
    ASSERT_EQ(ikkunat.size(), 2);
    for (lukkarinLuonti* l : ikkunat) {
        if (l == ikkuna)
            continue;
        EXPECT_EQ(l->windowTitle(), QString::fromStdString(tk_kielet::lukkarinLuonti_Title()));
        OhjelmanSulku sulku;
        l->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(LukkarinLuonti, RajaLiukusaatimellaJaKentalla)
{
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 10.0);
    EXPECT_EQ(ikkuna->EditField1()->text(), QStringLiteral("10"));
    kirjoitaRaja(QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(ikkuna->terveysraja(), 15.0);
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

TEST_F(LukkarinLuonti, KasinValittuAikaKirjataanValitulleRiville)
{
    kirjoitaRaja(QStringLiteral("0"));
    ikkuna->BevBut_Action(1);
    ASSERT_TRUE(odota([&] { return !ikkuna->lukkarilooppikaynnissa(); }));
    App().tietojamuutettuLJ = false;

    // Sorted by goodness, so the row's position says nothing of the placement.
    ikkuna->listaMalli()->sort(10, Qt::DescendingOrder);
    ikkuna->ListBox1()->selectRow(3);
    const int32_t id = ikkuna->listaMalli()->rivi(3).osumaID();
    const QStringList ehdokkaat = ikkuna->ehdokasAjat();
    ASSERT_FALSE(ehdokkaat.isEmpty());
    const int32_t aika = int32_t(alkuarvo(ehdokkaat.back()));
    const int32_t terveys = App().osut[size_t(id)].terveys;
    ikkuna->ContextualMenu1_Action(ehdokkaat.back());
    EXPECT_EQ(App().osut[size_t(id)].aikatauluID, aika);
    EXPECT_TRUE(App().tietojamuutettuLJ);
    const ListaRivi& r = ikkuna->listaMalli()->rivi(3);
    EXPECT_EQ(r.osumaID(), id);
    EXPECT_EQ(int32_t(r.arvot[1]), aika);
    EXPECT_EQ(int32_t(r.arvot[10]), terveys);
}

} // namespace
