/*
 * Builds a window's menu actions from the shared menu table and takes the window through
 * activation, commands and closing. An action's object name ties these together: suoritaKomento()
 * receives it when the item is chosen, and paivitaValikot() looks it up in the state from
 * laskeKomentotila(). The constructor enters the window in IkkunaJarjestys before it builds the
 * menus. closeEvent() asks OhjelmanSulku whether the program or the user is closing, and takes the
 * window out of that order once the close is accepted.
 */
#include "shell/tkikkuna.h"

#include "shell/ikkunajarjestys.h"
#include "shell/ikkunavalikko.h"
#include "shell/komentonimet.h"
#include "shell/valikkomaaritys.h"
#include "shell/virheraportit.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace
{
// A count and not a flag, so that guards can nest: with two alive, the end of the inner one leaves
// 1 and kaynnissa() stays true.
int ohjelmanSulkuja = 0;
}

OhjelmanSulku::OhjelmanSulku()
{
    ++ohjelmanSulkuja;
}
OhjelmanSulku::~OhjelmanSulku()
{
    --ohjelmanSulkuja;
}
bool OhjelmanSulku::kaynnissa()
{
    return ohjelmanSulkuja > 0;
}

tkIkkuna::tkIkkuna(QWidget* parent, Qt::WindowFlags liput, bool valikkorivi)
    : QMainWindow(parent, liput)
{
    // Qt deletes the window after an accepted close, so it must be created with new, and pointers
    // to it go stale then.
    setAttribute(Qt::WA_DeleteOnClose);
    IkkunaJarjestys::instanssi().avattu(this); // also starts watching activation
    asetaYhteisetKomennot(&ikkunavalikonKomennot());
    rakennaValikot(valikkorivi);
}

tkIkkuna::~tkIkkuna()
{
    // A closed window was already taken out in closeEvent(); this covers one that is deleted
    // without being closed.
    IkkunaJarjestys::instanssi().poista(this);
}

// File > Close goes the same way in every window: a failure while closing
// is reported with the window's class as its place.
bool tkIkkuna::kasitteleKomento(const QString& kohdeNimi)
{
    if (kohdeNimi != QLatin1String(komento::FileClose))
        return false;
    try {
        close();
    } catch (...) {
        DBCModule::HandleException(std::current_exception(),
                                   QString::fromLatin1(metaObject()->className()) +
                                       QStringLiteral(".FileClose"));
    }
    // True even when the close was refused or failed: the command counts as handled and does not
    // go on to the application's handlers.
    return true;
}

void tkIkkuna::paivitaKomennot(KomentoTila&) {}

void tkIkkuna::rakennaValikot(bool nakyva)
{
    // QMainWindow::menuBar() creates a bar when there is none, so it is called only for a visible
    // one; a null valikkorivi_ steers the rest of the loop.
    if (nakyva)
        valikkorivi_ = menuBar();
    for (const auto& valikko : valikkoMaaritys()) {
        QMenu* menu = nullptr;
        if (valikkorivi_) {
            menu = valikkorivi_->addMenu(valikko.kuvateksti());
            menu->setObjectName(QString::fromLatin1(valikko.nimi));
            menu->menuAction()->setObjectName(QString::fromLatin1(valikko.nimi));
            kohdat_.append(menu->menuAction());
            connect(menu, &QMenu::aboutToShow, this, [this] { paivitaValikot(); });
        }
        for (const auto& kohta : valikko.kohdat) {
            // A separator with a text shows that text beside its line.
            auto* action = new QAction(kohta.erotin() ? QString() : kohta.kuvateksti(), this);
            const QString nimi = QString::fromLatin1(kohta.nimi);
            action->setObjectName(nimi);
            // Keeps Qt on macOS from moving items such as Quit into the application menu because
            // of their captions.
            action->setMenuRole(QAction::NoRole);
            if (kohta.erotin()) {
                action->setSeparator(true);
            } else {
                if (*kohta.pikanappain)
                    action->setShortcut(QKeySequence(QString::fromLatin1(kohta.pikanappain)));
                connect(action, &QAction::triggered, this,
                        [this, nimi] { suoritaKomento(nimi, this); });
            }
            if (menu)
                menu->addAction(action);
            else
                addAction(action); // no menu bar: the shortcuts still work
            kohdat_.append(action);
        }
        if (menu && QLatin1String(valikko.nimi) == QLatin1String("WindowMenu"))
            liitaIkkunavalikko(this, menu);
    }
    // In the constructor a virtual call still ends in tkIkkuna's own version, so what a subclass
    // enables in paivitaKomennot() shows only after a later pass.
    paivitaValikot();
}

QAction* tkIkkuna::valikkoKohta(const QString& kohdeNimi) const
{
    for (QAction* a : kohdat_)
        if (a->objectName() == kohdeNimi)
            return a;
    return nullptr;
}

void tkIkkuna::paivitaValikot()
{
    const KomentoTila tila = laskeKomentotila(this);
    for (QAction* a : kohdat_) {
        // Menu titles carry names too, but those are not commands; looking them up could disable a
        // whole menu.
        if (a->isSeparator() || (a->menu() != nullptr))
            continue;
        a->setEnabled(tila.onSallittu(a->objectName()));
    }
}

void tkIkkuna::vaihdaZoomaus()
{
    if (!zoomattu_) {
        ennenZoomausta_ = geometry();
        const QRect alue = ikkunavalikonNayttoalue();
        // For an area of 1440 by 900 this gives a frame at 5,45 of 1432 by 855, ending at 1437 and
        // 900.
        setGeometry(5, 45, alue.width() - 8, alue.height() - 45);
    } else {
        setGeometry(ennenZoomausta_);
    }
    zoomattu_ = !zoomattu_;
}

void tkIkkuna::closeEvent(QCloseEvent* tapahtuma)
{
    if (!OhjelmanSulku::kaynnissa()) {
        // An edit typed here, or in a window behind, is kept whether the
        // close goes through or turns into Quit.
        luovutaMuokkaukset();
        // Closing the last window by hand would leave nothing to reach the
        // program by, so it quits the program (asking about unsaved changes).
        bool muitaAuki = false;
        // Hidden windows do not count as open, but minimized ones do, since Qt still calls them
        // visible.
        for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat())
            if (w != this && w->isVisible())
                muitaAuki = true;
        if (!muitaAuki) {
            // This close ends here whatever the user answers; if the quit goes on, it closes the
            // windows itself.
            tapahtuma->ignore();
            suoritaKomento(QLatin1String(komento::FileQuit), this);
            return;
        }
    }
    QMainWindow::closeEvent(tapahtuma);
    if (tapahtuma->isAccepted()) {
        IkkunaJarjestys::instanssi().poista(this);
        try {
            ikkunaSuljetaan();
        } catch (...) {
            // Caught here so that the accepted close still reaches the menu update below.
            naytaVirhe(std::current_exception(), QStringLiteral("mmn"));
        }
        paivitaKaikkiValikot();
    }
}

void tkIkkuna::changeEvent(QEvent* tapahtuma)
{
    QMainWindow::changeEvent(tapahtuma);
    // The event also comes when the window loses activation; only the gain brings it to the front
    // of the order.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow()) {
        IkkunaJarjestys::instanssi().tuoEteen(this);
        paivitaKaikkiValikot();
    }
}

void luovutaFokus(QWidget* ikkuna, const int& poistumisia,
                  const std::function<void(QObject*)>& poistui)
{
    QWidget* fokus = ikkuna ? ikkuna->focusWidget() : nullptr;
    if (!fokus)
        return;
    // poistumisia is a reference to the window's live counter. If it goes from 3 to 4 during
    // clearFocus(), the field's focus-out was handled; if it is still 3, poistui has to do that
    // work.
    const int ennen = poistumisia;
    fokus->clearFocus();
    if (poistumisia == ennen && poistui)
        poistui(fokus);
}
