#include "editors/gui/editoriikkuna.h"

#include "shell/virheraportit.h"

#include <QEvent>
#include <QKeyEvent>

bool editoriIkkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    switch (tapahtuma->type()) {
    case QEvent::FocusIn:
        kenttaTuli(kohde);
        break;
    case QEvent::FocusOut:
        poistui(kohde);
        break;
    case QEvent::KeyPress: {
        bool niele = false;
        suojaa("mmn", [&] { niele = kentanNappain(kohde, static_cast<QKeyEvent&>(*tapahtuma)); });
        if (niele)
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        suojaa("mmn", [&] { painettiin(); });
        break;
    case QEvent::Resize:
        if (kohde == centralWidget() && avattu_)
            suojaa("mmn", [&] { sisaltoMuuttui(); });
        break;
    default:
        break;
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}

void editoriIkkuna::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        suojaa("mmn", [&] { paivitaKayttoRajoitus(); });
}

void editoriIkkuna::poistui(QObject* kohde)
{
    ++fokusPoistumisia_;
    suojaa("mmn", [&] { kenttaPoistui(kohde); });
}

void editoriIkkuna::luovutaFokus()
{
    ::luovutaFokus(this, fokusPoistumisia_, [this](QObject* kentta) { poistui(kentta); });
}
