// The export settings sheet's tests: start-up web-page settings, answered
// dialogs, and helpers that act as the user does (focus, keys, popups).
#pragma once

#include "html/gui/htmlkentat.h"
#include "html/gui/htmlteko.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "tests/support/valikot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

class HtmlSheetTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData{};
        oletukset(muokattavaApp());
        dialogit::asetaViestiKoukku([this](const QString& t) { viestit << t; });
    }
    void TearDown() override
    {
        // A list that was opened is a window of its own, owned by its popup:
        // deleting the sheet deletes it too, so each is checked before use.
        QList<QPointer<QWidget>> ikkunat;
        for (QWidget* w : QApplication::topLevelWidgets())
            ikkunat << w;
        for (const QPointer<QWidget>& w : ikkunat)
            if (w && (qobject_cast<htmlteko*>(w) || w->inherits("muokkaaHTMLfontteja")))
                delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        htmlteko::asetaKansioKoukku(nullptr);
        htmlteko::asetaVetoKoukku(nullptr);
        dialogit::poistaKoukut();
        muokattavaApp() = AppData{};
    }
    // The web-page settings the program starts with.
    static void oletukset(AppData& a)
    {
        a.htmltaustavari = "FFFFFF";
        a.htmltekstivari = "000000";
        a.htmlkehys = {-1, 0};
        a.htmlfonttilista = "Arial, Helvetica, sans-serif\rTimes New Roman, Times, serif\r"
                            "Courier New, Courier, monospace";
    }

    static htmlteko* avaa()
    {
        htmlteko* w = htmlteko::avaa();
        QApplication::processEvents();
        return w;
    }
    static void fokus(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static void nappain(QWidget* w, int koodi, const QString& teksti = {})
    {
        QKeyEvent e(QEvent::KeyPress, koodi, Qt::NoModifier, teksti);
        QApplication::sendEvent(w, &e);
    }
    static void kirjoita(QWidget* w, const QString& teksti)
    {
        fokus(w);
        for (QChar c : teksti)
            nappain(w, 0, QString(c));
    }
    // The user's choice in a popup, by its text.
    static void valitse(QComboBox* valikko, const QString& rivi)
    {
        const int i = valikko->findText(rivi);
        ASSERT_GE(i, 0) << rivi.toStdString();
        valikko->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // Until the sheet object is gone (an export has ended and it closed).
    static bool odotaLoppua(QPointer<htmlteko>& w, int ms = 120000)
    {
        QElapsedTimer kello;
        kello.start();
        while (w && kello.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !w;
    }

    QStringList viestit;
};
