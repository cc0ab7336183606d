/*
 * Rebuilds a menu's window entries each time it is about to show, and carries out the minimize,
 * zoom and bring-all commands. Both sides work from the shared IkkunaJarjestys: entries follow its
 * opening order, and the commands ask it for the front window. A window raised here is also passed
 * to its tuoEteen. Entries, minimizing and zooming are limited to windows that agree to be listed;
 * bringing all to front takes every visible one.
 */
#include "shell/ikkunavalikko.h"

#include "shell/ikkunajarjestys.h"
#include "shell/komennot.h"
#include "shell/komentonimet.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace
{
constexpr char ikkunaMerkki[] = "tk_ikkunakohta";

// The window when the Window menu lists it, else null.
QWidget* listattu(QWidget* w)
{
    auto* jasen = dynamic_cast<IkkunavalikonJasen*>(w);
    return (jasen && jasen->listataanIkkunavalikkoon()) ? w : nullptr;
}

void taytaIkkunakohdat(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->property(ikkunaMerkki).toBool()) {
            // Only marked entries go, so the menu's fixed items stay. removeAction merely detaches
            // the action; deleteLater then frees it from the event loop, not in the middle of a
            // signal it may still be sending.
            menu->removeAction(a);
            a->deleteLater();
        }
    for (QWidget* w : IkkunaJarjestys::instanssi().avausjarjestyksessa()) {
        QWidget* ikkuna = listattu(w);
        if (!ikkuna)
            continue;
        auto* a = menu->addAction(ikkunavalikonOtsikko(ikkuna->windowTitle()));
        // The address keeps object names apart even when two open windows have the same title.
        a->setObjectName(QStringLiteral("Window") +
                         QString::number(reinterpret_cast<quintptr>(ikkuna)));
        a->setProperty(ikkunaMerkki, true);
        a->setVisible(ikkuna->isVisible());
        a->setEnabled(ikkuna->isVisible());
        // The entry can outlive its window until the menu is next filled; the QPointer turns null
        // then and the click does nothing.
        QPointer<QWidget> kohde(ikkuna);
        QObject::connect(a, &QAction::triggered, a, [kohde] {
            if (!kohde)
                return;
            kohde->show();
            kohde->raise();
            kohde->activateWindow();
            IkkunaJarjestys::instanssi().tuoEteen(kohde);
        });
    }
}
} // namespace

QString ikkunavalikonOtsikko(const QString& otsikko)
{
    return otsikko.left(31);
}

void liitaIkkunavalikko(QWidget* ikkuna, QMenu* menu)
{
    // With the window as context object, the connection ends when the window is destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, ikkuna, [menu] { taytaIkkunakohdat(menu); });
}

namespace
{

class Ikkunavalikko : public KomentoKohde
{
  public:
    void paivitaKomennot(KomentoTila& tila) override
    {
        auto& jarjestys = IkkunaJarjestys::instanssi();
        // Minimize and zoom ask for the front window in different ways. kasitteleKomento repeats
        // the same two lookups, and they must agree, or an enabled item would do nothing.
        tila.salli(QLatin1String(komento::WindowMinimizeWindow),
                   listattu(jarjestys.etuikkunaIlmanKelluvia()) != nullptr);
        tila.salli(QLatin1String(komento::WindowZoomWindow),
                   listattu(jarjestys.etuikkuna()) != nullptr);
        tila.salli(QLatin1String(komento::WindowBringAllToFront), jarjestys.maara() > 0);
    }

    bool kasitteleKomento(const QString& kohdeNimi) override
    {
        auto& jarjestys = IkkunaJarjestys::instanssi();
        if (kohdeNimi == QLatin1String(komento::WindowMinimizeWindow)) {
            if (QWidget* w = listattu(jarjestys.etuikkunaIlmanKelluvia()))
                w->showMinimized();
            // True even when there was no window to minimize: the command belongs here, so the
            // routing must not offer it to the application.
            return true;
        }
        if (kohdeNimi == QLatin1String(komento::WindowZoomWindow)) {
            // listattu has already made this cast successfully, so the one below cannot give null.
            if (QWidget* w = listattu(jarjestys.etuikkuna()))
                dynamic_cast<IkkunavalikonJasen*>(w)->vaihdaZoomaus();
            return true;
        }
        if (kohdeNimi == QLatin1String(komento::WindowBringAllToFront)) {
            tuoKaikkiEteen();
            return true;
        }
        return false;
    }
};

} // namespace

KomentoKohde& ikkunavalikonKomennot()
{
    static Ikkunavalikko valikko;
    return valikko;
}

void tuoKaikkiEteen()
{
    auto& jarjestys = IkkunaJarjestys::instanssi();
    QList<QWidget*> nakyvat;
    for (QWidget* w : jarjestys.ikkunat())
        if (w->isVisible())
            nakyvat.append(w);
    // Raised back to front, so the first ends in front and the rest follow
    // one behind the other in their former order.
    for (qsizetype i = nakyvat.size() - 1; i >= 0; --i) {
        nakyvat[i]->raise();
        jarjestys.tuoEteen(nakyvat[i]);
    }
    if (!nakyvat.isEmpty())
        nakyvat.first()->activateWindow();
}
