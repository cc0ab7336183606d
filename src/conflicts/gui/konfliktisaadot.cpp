/*
 * Mirrors the front conflict window's boxes in one shared tool window: the constructor copies the
 * ticks in, and later toggles are written to whichever window instanssi returns at that moment.
 */
#include "conflicts/gui/konfliktisaadot.h"

#include "conflicts/gui/konfliktiikkuna.h"
#include "shell/virheraportit.h"

#include <QCheckBox>
#include <QPointer>

konfliktisaadot* konfliktisaadot::instanssi()
{
    // The pointer turns null if the drawer is deleted, and the next call then builds a new one.
    static QPointer<konfliktisaadot> laatikko;
    if (!laatikko)
        laatikko = new konfliktisaadot;
    return laatikko;
}

konfliktisaadot::konfliktisaadot() : QWidget(nullptr, Qt::Tool)
{
    setFixedSize(192, 123);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(konfliktiLajinOtsikko(i), this);
        box->setGeometry(20, 10 + 25 * i, 160, 20);
        connect(box, &QCheckBox::toggled, this, [this, i] { CBsaato_Action(i); });
        CBsaato_[static_cast<size_t>(i)] = box;
    }
    // Opening: the ticks of the front conflict window, passed on to nobody.
    if (konfliktiikkuna* ikkuna = konfliktiikkuna::instanssi())
        for (int i = 0; i < 4; ++i)
            CBsaato(i)->setChecked(ikkuna->CBsaato(i)->isChecked());
    onkokonaanavattu_ = true;
}

void konfliktisaadot::naytaVieressa(konfliktiikkuna* ikkuna)
{
    if (ikkuna)
        move(ikkuna->frameGeometry().topRight() + QPoint(1, 20));
    show();
    raise();
}

void konfliktisaadot::CBsaato_Action(int indeksi)
{
    // setChecked in the constructor also emits toggled; until the flag is set, those calls end
    // here.
    if (!onkokonaanavattu_)
        return;
    suojaa("mmn", [&] {
        konfliktiikkuna::instanssi()->CBsaato(indeksi)->setChecked(CBsaato(indeksi)->isChecked());
    });
}
