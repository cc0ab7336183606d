// Where a main window opens: its remembered place, or the default place
// beside the button palette, kept on some screen.
#pragma once

#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>

// The top-left corner for a window of the given size: the same point when
// the window's top strip lies on some screen, else the nearest place on the
// screen closest to it.
QPoint siirraRuudulle(QPoint kohta, QSize koko);

// The place for a window whose kind remembers {top, left}: that place when
// its top is 1 or more, else the default beside the palette; either way on
// a screen.
QPoint avausPaikka(const std::array<int32_t, 2>& muistettu, QSize koko);
