// The course editor's tests: the resource editor's test school with seats
// in its rooms, English texts, and the user's picks from the pickers.
#pragma once

#include "syottokiinnike.h"

#include "editors/gui/ainesyotto.h"
#include "model/appdata_omistaja.h"
#include "tests/support/testikieli.h"
#include "tests/support/valikot.h"
#include "texts/tekstihaku.h"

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
        testikieli::englanniksi();
    }

    static ainesyotto* avaaKurssit() { return avaaUusi<ainesyotto>(); }
    // A click on a course of the list (the window made active first).
    static void valitseKurssi(ainesyotto* w, int rivi)
    {
        QTreeWidget* l = w->kirjatut(0);
        napsauta(l->viewport(), l->visualItemRect(l->topLevelItem(rivi)).center());
    }
    // The user opens picker i with a click and clicks a row of its list;
    // the open list takes the focus from the field being edited.
    static void poimi(ainesyotto* w, int i, int rivi)
    {
        aine::PopVali* p = w->PopVali(i);
        valikot::avaaValikko(p);
        valikot::napsautaRivia(p, rivi);
    }
    // The rows of picker i; "-" for the separator.
    static QStringList valikko(const ainesyotto* w, int i)
    {
        const aine::PopVali* p = w->PopVali(i);
        QStringList t;
        for (int r = 0; r < p->count(); ++r)
            t << (p->itemData(r, Qt::AccessibleDescriptionRole).toString() == "separator"
                      ? QStringLiteral("-")
                      : p->itemText(r));
        return t;
    }
    static QColor vari(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    static QString tyhjenna() { return QStringLiteral("Clear the Field"); }
};
