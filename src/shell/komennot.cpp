/*
 * Works out which commands are enabled and hands a chosen one to its handler. The state pass asks
 * the application, the shared commands and then the front window, so a later answer overrides an
 * earlier one; handling goes the opposite way and stops at the first taker. suoritaKomento frames
 * this by having windows write their edits first and refreshing all menus last. The two registered
 * targets are plain pointers that are not owned here, so they must outlive their use.
 */
#include "shell/komennot.h"

#include "model/appdata.h"
#include "shell/ikkunajarjestys.h"
#include "shell/komentonimet.h"
#include "shell/virheraportit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace
{
KomentoKohde* sovellus = nullptr;
KomentoKohde* yhteiset = nullptr;

// Inside a modal question, or inside a list or menu that drops down from one.
bool onModaalisessa(const QWidget* w)
{
    // A dropped-down list is a window of its own and need not be modal, so the walk goes on
    // through its parents to the question that owns it.
    for (; w; w = w->parentWidget())
        if (w->isWindow() && w->isModal())
            return true;
    return false;
}
} // namespace

void asetaYhteisetKomennot(KomentoKohde* kohde)
{
    yhteiset = kohde;
}

void KomentoTila::salli(const QString& kohdeNimi, bool sallittu)
{
    if (sallittu)
        sallitut_.insert(kohdeNimi);
    else
        sallitut_.remove(kohdeNimi);
}

bool KomentoTila::onSallittu(const QString& kohdeNimi) const
{
    return sallitut_.contains(kohdeNimi);
}

void asetaSovelluksenKomennot(KomentoKohde* kohde)
{
    sovellus = kohde;
}

KomentoKohde* sovelluksenKomennot()
{
    return sovellus;
}

bool onLukittuLaadinnanAjaksi(const QString& kohdeNimi)
{
    return kohdeNimi == QLatin1String(komento::FileUusiProje) ||
           kohdeNimi == QLatin1String(komento::FileOpen) ||
           kohdeNimi == QLatin1String(komento::FileImport) ||
           kohdeNimi == QLatin1String(komento::EditUndo);
}

KomentoTila laskeKomentotila(KomentoKohde* etuikkuna)
{
    KomentoTila tila;
    // One try covers all three targets: when one throws, those after it are not asked and their
    // items stay disabled unless already enabled. The lock below applies all the same.
    try {
        if (sovellus)
            sovellus->paivitaKomennot(tila);
        if (yhteiset)
            yhteiset->paivitaKomennot(tila);
        if (etuikkuna)
            etuikkuna->paivitaKomennot(tila);
    } catch (...) {
        naytaVirhe(std::current_exception(), QStringLiteral("mmn"));
    }
    // Comes last so that no target can enable these during a build. The four names are the same as
    // in onLukittuLaadinnanAjaksi; change both lists together.
    if (App().laadintaOnMenossa)
        for (const char* nimi :
             {komento::FileUusiProje, komento::FileOpen, komento::FileImport, komento::EditUndo})
            tila.salli(QLatin1String(nimi), false);
    return tila;
}

bool suoritaKomento(const QString& kohdeNimi, KomentoKohde* etuikkuna)
{
    // Must come before the state is computed, since a written edit can change what is enabled.
    luovutaMuokkaukset();
    // Stays null when there is no front window or it is not a KomentoKohde; then only the shared
    // and application commands are asked.
    if (!etuikkuna)
        etuikkuna = dynamic_cast<KomentoKohde*>(IkkunaJarjestys::instanssi().etuikkuna());
    // The state may have changed since the menu was last brought up to date
    // (a shortcut needs no open menu), so the pass runs again here.
    if (!laskeKomentotila(etuikkuna).onSallittu(kohdeNimi))
        return false;
    bool kasitelty = false;
    try {
        if (etuikkuna && etuikkuna->kasitteleKomento(kohdeNimi))
            kasitelty = true;
        else if (yhteiset && yhteiset->kasitteleKomento(kohdeNimi))
            kasitelty = true;
        else if (sovellus && sovellus->kasitteleKomento(kohdeNimi))
            kasitelty = true;
    } catch (...) {
        naytaVirhe(std::current_exception(), QStringLiteral("mmn"));
        // Counted as handled, because the command may have been partly carried out before it
        // threw.
        kasitelty = true;
    }
    paivitaKaikkiValikot();
    return kasitelty;
}

void paivitaKaikkiValikot()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* ikkuna = dynamic_cast<KomentoKohde*>(w))
            ikkuna->paivitaValikot();
}

void luovutaMuokkaukset(const QWidget* paitsi)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* ikkuna = dynamic_cast<KomentoKohde*>(w);
        if (!ikkuna || w == paitsi || !w->isVisible())
            continue;
        // Each window has its own try, so one that fails does not keep the rest from writing their
        // edits.
        try {
            ikkuna->luovutaMuokkaus();
        } catch (...) {
            naytaVirhe(std::current_exception(), QStringLiteral("mmn"));
        }
    }
}

bool MuokkaustenVahti::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    const QEvent::Type t = tapahtuma->type();
    // Qt also sends presses to objects that are not widgets, such as QWindow; the isWidgetType
    // test is what makes the cast below valid.
    if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && kohde->isWidgetType()) {
        // A press inside a modal question answers that question only: the
        // edits half made in the windows under it wait for the planner to
        // come back.
        const auto* w = static_cast<const QWidget*>(kohde);
        if (!onModaalisessa(w))
            luovutaMuokkaukset(w->window());
    }
    // The base filter returns false, so the press still reaches the widget it was meant for.
    return QObject::eventFilter(kohde, tapahtuma);
}
