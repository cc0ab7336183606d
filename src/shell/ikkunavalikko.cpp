#include "shell/ikkunavalikko.h"

#include "shell/ikkunajarjestys.h"
#include "shell/komennot.h"
#include "shell/tkikkuna.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace
{
constexpr char ikkunaMerkki[] = "tk_ikkunakohta";

tkIkkuna* listattu(QWidget* w)
{
    auto* ikkuna = qobject_cast<tkIkkuna*>(w);
    return (ikkuna && ikkuna->listataanIkkunavalikkoon()) ? ikkuna : nullptr;
}

void taytaIkkunakohdat(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->property(ikkunaMerkki).toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    for (QWidget* w : IkkunaJarjestys::instanssi().avausjarjestyksessa()) {
        tkIkkuna* ikkuna = listattu(w);
        if (!ikkuna)
            continue;
        auto* a = menu->addAction(ikkunavalikonOtsikko(ikkuna->windowTitle()));
        a->setObjectName(QStringLiteral("Window") +
                         QString::number(reinterpret_cast<quintptr>(ikkuna)));
        a->setProperty(ikkunaMerkki, true);
        a->setVisible(ikkuna->isVisible());
        a->setEnabled(ikkuna->isVisible());
        QPointer<tkIkkuna> kohde(ikkuna);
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

QRect ikkunavalikonNayttoalue()
{
    QScreen* naytto = QGuiApplication::primaryScreen();
    return naytto ? naytto->availableGeometry() : QRect(0, 0, 1024, 768);
}

void liitaIkkunavalikko(tkIkkuna* ikkuna, QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, ikkuna, [menu] { taytaIkkunakohdat(menu); });
}

void paivitaIkkunavalikonKomennot(KomentoTila& tila)
{
    auto& jarjestys = IkkunaJarjestys::instanssi();
    tila.salli(QStringLiteral("WindowMinimizeWindow"),
               listattu(jarjestys.etuikkunaIlmanKelluvia()) != nullptr);
    tila.salli(QStringLiteral("WindowZoomWindow"), listattu(jarjestys.etuikkuna()) != nullptr);
    tila.salli(QStringLiteral("WindowBringAllToFront"), jarjestys.maara() > 0);
}

bool kasitteleIkkunavalikonKomento(const QString& kohdeNimi)
{
    auto& jarjestys = IkkunaJarjestys::instanssi();
    if (kohdeNimi == QLatin1String("WindowMinimizeWindow")) {
        if (tkIkkuna* w = listattu(jarjestys.etuikkunaIlmanKelluvia()))
            w->showMinimized();
        return true;
    }
    if (kohdeNimi == QLatin1String("WindowZoomWindow")) {
        if (tkIkkuna* w = listattu(jarjestys.etuikkuna()))
            w->vaihdaZoomaus();
        return true;
    }
    if (kohdeNimi == QLatin1String("WindowBringAllToFront")) {
        tuoKaikkiEteen();
        return true;
    }
    return false;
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
