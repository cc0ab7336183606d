/*
 * Paints the gauge in layers that cover each other in turn: the tick scale, a grey track over its
 * top quarter, then the bar or mark, so the order of the fills matters.
 */
#include "builder/gui/mittakangas.h"

#include <QPainter>

mittakangas::mittakangas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void mittakangas::piirra(QPainter& g, int leveys, int korkeus) const
{
    // Lines are drawn one pixel wide on whole pixels, as a canvas would.
    g.setRenderHint(QPainter::Antialiasing, false);
    auto viiva = [&](int x, int y1, int y2, const QColor& vari) {
        g.fillRect(x, y1, 1, y2 - y1 + 1, vari);
    };
    const int nelj = korkeus / 4;
    // Zero of the scale lies 6 pixels in, which leaves columns 0 to 5 for the mark of a mean at or
    // below zero.
    for (int k = 0, x = 0; x <= leveys; ++k, x += 10)
        viiva(6 + x, 0, k % 5 == 0 ? korkeus : korkeus / 2, QColor(0, 0, 0));
    g.fillRect(6, 0, 401, nelj, QColor(180, 180, 180));

    QColor vari;
    if (maara <= 0)
        vari = QColor(255, 0, 180);
    else if (maara < terveysraja)
        vari = QColor(255, 0, 0);
    else
        vari = QColor(0, 255, 0);

    if (maara == 0) {
        viiva(4, 0, nelj, vari);
    } else if (maara < 0) {
        for (int x : {0, 2, 4})
            viiva(x, 0, nelj, vari);
        for (int x : {1, 3, 5})
            viiva(x, 0, nelj, QColor(255, 255, 0));
    } else {
        // A mean of 12.5 gives maara 125, so the bar covers x 6 to 130.
        g.fillRect(6, 0, maara, nelj, vari);
    }
}

void mittakangas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    piirra(g, width(), height());
}
