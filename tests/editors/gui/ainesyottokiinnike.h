// The course editor's tests: the resource editor's test school with seats
// in its rooms, English texts, and the user's picks from the pickers.
#pragma once

#include "syottokiinnike.h"

#include "editors/gui/ainesyotto.h"
#include "model/appdata_omistaja.h"
#include "texts/tekstihaku.h"

#include <QMenu>

class AineTesti : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        tekstihaku::kaytaKielta("C");
        // 7A 20 and 7B 18 students; Lab 30 seats.
        muokattavaApp().ryh[1].maaraResurssi = 18;
        muokattavaApp().tilat[0].maaraResurssi = 30;
    }
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            for (ainesyotto* w : ainesyotto::avoimet())
                w->close();
        }
        SyottoTesti::TearDown();
        tekstihaku::kaytaYmparistonKielta();
    }

    static ainesyotto* avaaKurssit()
    {
        auto* w = new ainesyotto;
        w->show();
        QApplication::processEvents();
        return w;
    }
    // A click on a course of the list (the window made active first).
    static void valitseKurssi(ainesyotto* w, int rivi)
    {
        QTreeWidget* l = w->kirjatut(0);
        napsauta(l->viewport(), l->visualItemRect(l->topLevelItem(rivi)).center());
    }
    // The user opens picker i and chooses a row of its menu; the menu takes
    // the focus while it is open, as a real one does.
    static void poimi(ainesyotto* w, int i, int rivi)
    {
        QMenu* m = w->PopVali(i)->menu();
        QWidget* fokus = QApplication::focusWidget();
        if (fokus) {
            QFocusEvent pois(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(fokus, &pois);
        }
        m->actions().at(rivi)->trigger();
        QApplication::processEvents();
    }
    // The rows of picker i; "-" for the separator.
    static QStringList valikko(const ainesyotto* w, int i)
    {
        QStringList t;
        for (const QAction* a : w->PopVali(i)->menu()->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }
    static QColor vari(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    static QString tyhjenna() { return QStringLiteral("Clear the Field"); }
};
