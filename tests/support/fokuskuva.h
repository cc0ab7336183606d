// Whether a control's focus can be seen: the window drawn around the control
// with the focus on it and with the focus elsewhere.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace fokuskuva
{

// The control and a little around it, as its window draws them now.
inline QImage kuva(const QWidget* w)
{
    QWidget* pohja = w->window();
    const QRect alue(w->mapTo(pohja, QPoint(0, 0)), w->size());
    return pohja->grab(alue.adjusted(-2, -2, 2, 2)).toImage();
}

// The share of the pixels on the control's edge that have the highlight
// colour: a ring drawn around it gives nearly all.
inline double reunanKorostus(const QWidget* w)
{
    const QImage k = kuva(w).convertToFormat(QImage::Format_RGB32);
    const QRgb korostus = w->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRect reuna(2, 2, w->width(), w->height()); // the control within the picture
    int osumia = 0, kaikkiaan = 0;
    auto katso = [&](int x, int y) {
        ++kaikkiaan;
        osumia += k.pixel(x, y) == korostus ? 1 : 0;
    };
    for (int x = reuna.left(); x <= reuna.right(); ++x) {
        katso(x, reuna.top());
        katso(x, reuna.bottom());
    }
    for (int y = reuna.top() + 1; y < reuna.bottom(); ++y) {
        katso(reuna.left(), y);
        katso(reuna.right(), y);
    }
    return kaikkiaan ? double(osumia) / kaikkiaan : 0.0;
}

} // namespace fokuskuva
