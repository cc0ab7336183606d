// The resource editor's test school, and helpers that act as the user does:
// focus moves through the active window, rows and cells are clicked with
// the mouse, text is typed key by key.
#pragma once

#include "editors/gui/syottoikkuna.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SyottoTesti : public testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData{};
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
        dialogit::asetaKysymysKoukku([this](const QString& t) {
            kysymykset << t;
            return vastaus;
        });
        // Two days of three periods: ids 1 to 6.
        testiviikko::lisaa(
            muokattavaApp(), {"Ma", "Ti"}, testiviikko::tasan(2, 3),
            [](resurssi& r, const testiviikko::Jakso& j) {
                static const char* const ajat[] = {"8:00—8:45", "9:00—9:45", "10:00—10:45"};
                r.nimi = j.etuliite + std::to_string(j.id);
                r.apunimi = j.etuliite + " " + ajat[j.tunti - 1];
            });
        muokattavaApp().opet = {
            teeResurssi(lajiOpettaja, 1, "Ann").apunimella("Ann Ash").kuvauksella("part time"),
            teeResurssi(lajiOpettaja, 2, "Bo").varattuna({2, 6, 50}),
            teeResurssi(lajiOpettaja, 5, "Cy")};
        muokattavaApp().ryh = {teeResurssi(lajiRyhma, 1, "7A").koolla(20),
                               teeResurssi(lajiRyhma, 2, "7B")};
        muokattavaApp().tilat = {teeResurssi(lajiTila, 1, "Lab")};
        muokattavaApp().aineet = {teeKurssi("Maths", 1, {1, 1}, 1, 3, 2),
                                  teeKurssi("Art", 1, {2}, 0, 3, 2),
                                  teeKurssi("Music", 2, {1}, 1, 4, 1)};
        for (size_t i = 0; i < muokattavaApp().aineet.size(); ++i)
            muokattavaApp().aineet[i].idnro = int32_t(i) + 1;
        muokattavaApp().osut.resize(3);
    }
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            for (syottoIkkuna* w : syottoIkkuna::avoimet())
                w->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogit::poistaKoukut();
        muokattavaApp() = AppData{};
    }

    // A new window of kind W, shown.
    template <class W> static W* avaaUusi()
    {
        auto* w = new W;
        w->show();
        QApplication::processEvents();
        return w;
    }
    static syottoIkkuna* avaa() { return avaaUusi<syottoIkkuna>(); }
    // The user moves the focus to w (the window comes to the front first).
    static void fokus(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // A click on a view: Qt gives a real click's focus before the press,
    // which a sent event does not get, so the helper gives it.
    static void napsauta(QWidget* kohde, QPoint p)
    {
        fokus(kohde->parentWidget());
        QMouseEvent alas(QEvent::MouseButtonPress, p, kohde->mapToGlobal(p), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kohde, &alas);
        QMouseEvent ylos(QEvent::MouseButtonRelease, p, kohde->mapToGlobal(p), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(kohde, &ylos);
        QApplication::processEvents();
    }
    // A click on a row of the list of page k (the window made active first).
    static void valitse(syottoIkkuna* w, int k, int rivi)
    {
        QTreeWidget* l = w->kirjatut(k);
        napsauta(l->viewport(), l->visualItemRect(l->topLevelItem(rivi)).center());
    }
    static void napsautaSolu(syottoIkkuna* w, int rivi, int sarake)
    {
        QTableWidget* t = w->aikaTaulukko();
        napsauta(t->viewport(), t->visualItemRect(t->item(rivi, sarake)).center());
    }
    static void valitseLaji(syottoIkkuna* w, int laji)
    {
        fokus(w->PopupMenu1());
        w->PopupMenu1()->setCurrentIndex(laji);
        QApplication::processEvents();
    }
    // Types into the focused field: selects all first when korvaa.
    static void kirjoita(QWidget* kentta, const QString& teksti, bool korvaa = true)
    {
        fokus(kentta);
        if (korvaa) {
            QKeyEvent kaikki(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(kentta, &kaikki);
            QKeyEvent pois(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(kentta, &pois);
        }
        for (QChar c : teksti) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(kentta, &e);
        }
    }

    static QStringList rivit(const QTreeWidget* l, int sarake = 0)
    {
        QStringList t;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            t << l->topLevelItem(i)->text(sarake);
        return t;
    }
    static int valittu(const QTreeWidget* l)
    {
        const auto v = l->selectedItems();
        return v.isEmpty() ? -1 : l->indexOfTopLevelItem(v.front());
    }
    // The cell numbers of the grid's marks, as the user sees them.
    static std::vector<int32_t> merkit(const syottoIkkuna* w)
    {
        const QTableWidget* t = w->aikaTaulukko();
        std::vector<int32_t> n;
        for (int c = 1; c < t->columnCount(); ++c)
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, c)->text() == QLatin1String("X"))
                    n.push_back((c - 1) * t->rowCount() + r + 1);
        return n;
    }
    static std::vector<std::string> nimet(const std::vector<resurssi>& l)
    {
        std::vector<std::string> n;
        for (const resurssi& r : l)
            n.push_back(r.nimi);
        return n;
    }
    static QStringList qnimet(const std::vector<resurssi>& l)
    {
        QStringList n;
        for (const resurssi& r : l)
            n << QString::fromStdString(r.nimi);
        return n;
    }

    QStringList viestit;
    QStringList kysymykset;
    bool vastaus = true; // the answer to every question
};
