// The time generator's tests: the resource editor's test school, English
// texts and weekday names, and a school day typed key by key.
#pragma once

#include "syottokiinnike.h"

#include "editors/gui/aikageneraattori.h"
#include "model/appdata_omistaja.h"
#include "tests/support/testikieli.h"
#include "texts/tekstihaku.h"

#include <QPushButton>

class AikaTesti : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        tekstihaku::kaytaKielta("C");
        muokattavaApp().g_paivalista_taysi =
            "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
    }
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            for (aikageneraattori* w : aikageneraattori::avoimet())
                w->close();
        }
        SyottoTesti::TearDown();
        testikieli::englanniksi();
    }

    static aikageneraattori* avaaGeneraattori() { return avaaUusi<aikageneraattori>(); }
    // Types the school day into the fields as the planner does; each field
    // is left for the next, which tidies a typed time.
    static void kirjoitaPaiva(aikageneraattori* w, const QString& alku, const QString& loppu,
                              const QStringList& kestot)
    {
        kirjoita(w->PaivanAlku(0), alku);
        kirjoita(w->PaivanLoppu(0), loppu);
        for (int i = 0; i < kestot.size(); ++i)
            kirjoita(w->kestoAika(i), kestot[i]);
    }
    // A plain school day: 8 to 15, periods of 45 and breaks of 15, lunch of
    // 30 from 11.
    static void kirjoitaKoulupaiva(aikageneraattori* w)
    {
        kirjoitaPaiva(w, "8", "15", {"45", "15", "30", "11", "", ""});
    }
    static void paina(aikageneraattori* w)
    {
        QPushButton* p = w->Painike(0);
        napsauta(p, p->rect().center());
    }
    static QStringList kokonimet()
    {
        QStringList n;
        for (const resurssi& r : muokattavaApp().tuntiajat)
            n << QString::fromStdString(r.apunimi);
        return n;
    }
};
