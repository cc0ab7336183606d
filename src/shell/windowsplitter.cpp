/*
 * Turns mouse drags and moves made by code into offsets that the owner carries out. A press stores
 * the grabbed point in the bar's own coordinates, and later mouse positions are measured from it.
 * Since the owner moves the bar at each windowSplit, the next offset starts from the bar's new
 * place.
 */
#include "shell/windowsplitter.h"

#include "shell/kuvat.h"

#include <QMouseEvent>
#include <QPainter>

int rajattuSiirto(int sijainti, int paikka, int viimeisin, int ala, int yla)
{
    const int siirto = paikka - viimeisin;
    // With the bar at 200, grabbed at 3, the mouse at 40 and yla 220, siirto is 37; 237 passes the
    // bound, so d becomes 20.
    int d = siirto;
    if (ala > 0 && sijainti + siirto <= ala)
        d = ala - sijainti;
    if (yla > 0 && sijainti + siirto >= yla)
        d = yla - sijainti;
    return d;
}

windowSplitter::windowSplitter(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

int windowSplitter::getX(int hiiriX) const
{
    return rajattuSiirto(x(), hiiriX, lastX, minX, maxX);
}

int windowSplitter::getY(int hiiriY) const
{
    return rajattuSiirto(y(), hiiriY, lastY, minY, maxY);
}

void windowSplitter::moveMe(int dx, int dy)
{
    move(x() + dx, y() + dy);
}

void windowSplitter::setTop(int uusiY)
{
    emit startSplit(true);
    // getY() subtracts lastY, which is 0 outside a drag, so going from 100 to 150 asks for 50
    // before the bounds apply.
    emit windowSplit(0, getY(uusiY - y()), true);
}

void windowSplitter::setLeft(int uusiX)
{
    emit startSplit(true);
    emit windowSplit(uusiX - x(), 0, true);
}

void windowSplitter::setLoc(int uusiX, int uusiY)
{
    emit startSplit(true);
    emit windowSplit(uusiX - x(), uusiY - y(), true);
}

void windowSplitter::paintEvent(QPaintEvent*)
{
    const QPixmap* kahva = selektori5();
    if (!kahva)
        return;
    QPainter maalari(this);
    if (isVerticle())
        maalari.drawPixmap(4, height() / 2 - 3, *kahva);
    else
        maalari.drawPixmap(width() / 2 - 3, 4, *kahva);
}

void windowSplitter::mousePressEvent(QMouseEvent* tapahtuma)
{
    emit startSplit(false);
    const QPoint p = tapahtuma->position().toPoint();
    lastX = p.x();
    lastY = p.y();
}

void windowSplitter::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    // Without liveSplit the release alone reports, giving the whole offset at once.
    if (!(tapahtuma->buttons() & Qt::LeftButton) || !liveSplit)
        return;
    const QPoint p = tapahtuma->position().toPoint();
    emit windowSplit(getX(p.x()), getY(p.y()), false);
}

void windowSplitter::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    setCursor(isVerticle() ? curErotin() : curErotinvaaka());
    const QPoint p = tapahtuma->position().toPoint();
    emit windowSplit(getX(p.x()), getY(p.y()), true);
    // Cleared so that a later setTop() is not measured from an old grab point.
    lastX = 0;
    lastY = 0;
}
