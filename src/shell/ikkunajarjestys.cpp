/*
 * Watches the whole application's events and keeps two lists: edestaTaakse_ is reordered whenever
 * a window is shown or activated, while avatut_ keeps the order of first entry. The queries filter
 * these lists by what counts as open, and destroying a window takes it out of both.
 */
#include "shell/ikkunajarjestys.h"

#include <QApplication>
#include <QEvent>

IkkunaJarjestys& IkkunaJarjestys::instanssi()
{
    static IkkunaJarjestys* jarjestys = new IkkunaJarjestys; // lives with the process
    return *jarjestys;
}

IkkunaJarjestys::IkkunaJarjestys()
{
    // Tried only once, in the constructor, so instanssi() must first be called after the
    // application object exists; otherwise no events are tracked.
    if (qApp)
        qApp->installEventFilter(this);
}

bool IkkunaJarjestys::onSeurattavaIkkuna(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    // Menus, tooltips and splash screens are windows to Qt too. They fall to the default, so
    // opening a menu does not change which window is in front.
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

static bool onAuki(const QWidget* w)
{
    return w && (w->isVisible() || w->inherits("tkIkkuna"));
}

QList<QWidget*> IkkunaJarjestys::ikkunat() const
{
    QList<QWidget*> tulos;
    for (const auto& w : edestaTaakse_)
        if (onAuki(w))
            tulos.append(w);
    return tulos;
}

QList<QWidget*> IkkunaJarjestys::avausjarjestyksessa() const
{
    QList<QWidget*> tulos;
    // A window registered by avattu but not yet shown is in avatut_ alone, so the second test
    // leaves it out.
    for (const auto& w : avatut_)
        if (onAuki(w) && edestaTaakse_.contains(w))
            tulos.append(w);
    return tulos;
}

QWidget* IkkunaJarjestys::etuikkuna() const
{
    const auto lista = ikkunat();
    return lista.isEmpty() ? nullptr : lista.first();
}

QWidget* IkkunaJarjestys::etuikkunaIlmanKelluvia() const
{
    for (QWidget* w : ikkunat())
        if (w->windowType() != Qt::Tool)
            return w;
    return nullptr;
}

void IkkunaJarjestys::lisaa(QWidget* w)
{
    // A QPointer turns null when its widget dies; such entries are swept out here.
    edestaTaakse_.removeAll(nullptr);
    avatut_.removeAll(nullptr);
    if (!avatut_.contains(w))
        avatut_.append(w);
    // Showing A, then B, then activating A gives A, B here, and avatut_ stays A, B because A was
    // already in it.
    edestaTaakse_.removeAll(w);
    edestaTaakse_.prepend(w);
}

void IkkunaJarjestys::avattu(QWidget* w)
{
    avatut_.removeAll(nullptr);
    if (w && !avatut_.contains(w))
        avatut_.append(w);
}

void IkkunaJarjestys::tuoEteen(QWidget* w)
{
    if (onSeurattavaIkkuna(w))
        lisaa(w);
}

void IkkunaJarjestys::poista(QWidget* w)
{
    edestaTaakse_.removeAll(w);
    avatut_.removeAll(w);
    edestaTaakse_.removeAll(nullptr);
    avatut_.removeAll(nullptr);
}

bool IkkunaJarjestys::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The filter sees events of non-widget objects as well, and the static_cast below is valid
    // only for widgets.
    if (!kohde->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(kohde);
    switch (tapahtuma->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (onSeurattavaIkkuna(w))
            lisaa(w);
        break;
    case QEvent::Destroy:
        poista(w);
        break;
    case QEvent::Hide:
        // A plain window (a message box, a file dialog) is gone once hidden;
        // a tkIkkuna may be hidden and still open.
        if (!w->inherits("tkIkkuna") && w->isWindow())
            poista(w);
        break;
    default:
        break;
    }
    // Returning false lets the event go on to its receiver.
    return false;
}
