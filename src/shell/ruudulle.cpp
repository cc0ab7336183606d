#include "shell/ruudulle.h"

#include "model/ikkunapaikka.h"
#include "shell/painikeikkuna.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

QPoint siirraRuudulle(QPoint kohta, QSize koko)
{
    std::vector<Suorakaide> naytot;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        naytot.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    const Suorakaide paikka =
        siirraNaytolle({kohta.x(), kohta.y(), koko.width(), koko.height()}, naytot);
    return {paikka.vasen, paikka.yla};
}

QPoint avausPaikka(const std::array<int32_t, 2>& muistettu, QSize koko)
{
    const QPoint kohta =
        muistettu[0] >= 1 ? QPoint(muistettu[1], muistettu[0]) : oletusIkkunanPaikka();
    return siirraRuudulle(kohta, koko);
}
