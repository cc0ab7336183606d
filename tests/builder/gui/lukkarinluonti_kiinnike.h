// The builder window's test fixture: a small generated school, a window,
// and a wait that helps the timer along.
#pragma once

#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/osumalistamalli.h"

#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/globaalit.h"
#include "shell/ikkunatehtaat.h"
#include "support/koulugeneraattori.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Shared by the window's test files, so it lives outside an anonymous namespace.
class BuilderWindow : public testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData();
        teeKoulu(muokattavaApp(), KoulunKoko::pieni, 11);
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
        muokattavaApp().laadintaOnMenossa = false;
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
        for (const osuma& o : muokattavaApp().osut)
            t.push_back(o.aikatauluID);
        return t;
    }
    static void tarkistaEhea()
    {
        const int32_t jaksoja = int32_t(muokattavaApp().tuntiajat.size());
        for (size_t i = 0; i < muokattavaApp().osut.size(); ++i) {
            const osuma& o = muokattavaApp().osut[i];
            ASSERT_EQ(o.osumaID, int32_t(i));
            ASSERT_GE(o.aikatauluID, 0);
            ASSERT_LE(o.aikatauluID, jaksoja);
        }
    }
    QString tila() const { return ikkuna->menossa()->text(); }
    static QString valmis() { return QString::fromStdString(tk_kielet::yleinen_valmis_done()); }
    static QString paras()
    {
        return QString::fromStdString(tk_kielet::lukkarinLuonti_tiedote_paras());
    }
    // A run that ended well shows "Done!", or says it put its best back.
    bool paattynyt() const { return tila() == valmis() || tila() == paras(); }
    double keskiarvo() const
    {
        return laskeListaus(muokattavaApp().osut, ikkuna->terveysraja()).keskiarvo;
    }
    // The list and the mean field show muokattavaApp().osut as they are.
    void tarkistaNakyma() const
    {
        const OsumaListaMalli* malli = ikkuna->listaMalli();
        ASSERT_EQ(malli->rowCount(), int(muokattavaApp().osut.size()));
        for (int r = 0; r < malli->rowCount(); ++r) {
            const ListaRivi& rivi = malli->rivi(r);
            const osuma& o = muokattavaApp().osut.at(size_t(rivi.osumaID()));
            ASSERT_EQ(int32_t(rivi.arvot[1]), o.aikatauluID) << "row " << r;
            ASSERT_EQ(int32_t(rivi.arvot[10]), o.terveys) << "row " << r;
        }
        EXPECT_EQ(ikkuna->hyvyysluku(1)->text(), QString::number(keskiarvo(), 'f', 3));
    }
    static void tarkistaAjoitettu()
    {
        for (const osuma& o : muokattavaApp().osut)
            ASSERT_GE(o.aikatauluID, 1) << "placement " << o.osumaID;
    }

    QPointer<lukkarinLuonti> ikkuna;
};
