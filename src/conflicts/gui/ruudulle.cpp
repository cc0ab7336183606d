/*
 * Measures the gap from a 20-pixel strip at the window's top to each screen's available area and,
 * if none overlaps, clamps the window into the nearest.
 */
#include "conflicts/gui/ruudulle.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <climits>

QPoint siirraRuudulle(QPoint kohta, QSize koko)
{
    const QList<QScreen*> ruudut = QGuiApplication::screens();
    if (ruudut.isEmpty())
        return kohta;
    // The title bar is what the user needs to reach to move the window.
    const QRect ylareuna(kohta, QSize(std::max(koko.width(), 1), 20));
    const QRect* lahin = nullptr;
    QList<QRect> alueet;
    for (const QScreen* r : ruudut)
        alueet.append(r->availableGeometry());
    long long paras = LLONG_MAX;
    for (const QRect& alue : alueet) {
        if (alue.intersects(ylareuna))
            return kohta;
        // Zero where the spans overlap; an area spanning 0 to 1919 and a strip starting at 2000
        // give 81.
        const long long dx =
            std::max({alue.left() - ylareuna.right(), 0, ylareuna.left() - alue.right()});
        const long long dy =
            std::max({alue.top() - ylareuna.bottom(), 0, ylareuna.top() - alue.bottom()});
        if (dx * dx + dy * dy < paras) {
            paras = dx * dx + dy * dy;
            lahin = &alue;
        }
    }
    // The inner max keeps the upper limit from falling below the lower, as clamp requires; a
    // window too wide starts at the left edge.
    const int x = std::clamp(kohta.x(), lahin->left(),
                             std::max(lahin->left(), lahin->right() + 1 - koko.width()));
    const int y = std::clamp(kohta.y(), lahin->top(),
                             std::max(lahin->top(), lahin->bottom() + 1 - koko.height()));
    return {x, y};
}
