// Keeps a window that opens at a remembered place reachable.
#pragma once

#include <QPoint>
#include <QSize>

// The top-left corner for a window of the given size: the same point when
// the window's top edge lies on some screen, else the nearest place on the
// screen closest to it.
QPoint siirraRuudulle(QPoint kohta, QSize koko);
