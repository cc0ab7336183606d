/*
 * Sorts the events of watched objects into the hooks an editor overrides, and asks before a
 * delete. Real focus-outs and those luovutaFokus() reports through its callback both pass through
 * poistui(), so one counter covers both. Only a swallowed key stops before the base window's
 * filter.
 */
#include "editors/gui/editoriikkuna.h"

#include "editors/poisto.h"
#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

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
        // If the hook throws, niele stays false and the field still gets the key.
        suojaa("mmn", [&] { niele = kentanNappain(kohde, static_cast<QKeyEvent&>(*tapahtuma)); });
        if (niele)
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        suojaa("mmn", [&] { painettiin(); });
        break;
    case QEvent::Resize:
        // Watched fields send resizes here too; only the content area's counts.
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
    // The same event comes when the window is deactivated, hence the second test.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        suojaa("mmn", [&] { paivitaKayttoRajoitus(); });
}

void editoriIkkuna::poistui(QObject* kohde)
{
    // Counted before the hook, so a failing hand-over still counts.
    ++fokusPoistumisia_;
    suojaa("mmn", [&] { kenttaPoistui(kohde); });
}

void editoriIkkuna::luovutaFokus()
{
    ::luovutaFokus(this, fokusPoistumisia_, [this](QObject* kentta) { poistui(kentta); });
}

bool editoriIkkuna::vahvistaPoisto(const std::string& nimi, int32_t laji, int32_t id, int32_t vihje)
{
    const std::string kysymys = poistonKysymys(nimi, laji, poistonKorjaus(App(), laji, id, vihje));
    if (kysymys.empty())
        return true;
    // A closed editor may stand over another project now, where the id
    // names some other record.
    const QPointer<editoriIkkuna> ikkuna(this);
    // The QPointer turns null if the window is destroyed during the question, so it is tested
    // before isVisible().
    return dialogit::kysy(teksti(kysymys)) && ikkuna && ikkuna->isVisible() &&
           !App().laadintaOnMenossa;
}
