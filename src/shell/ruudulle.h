// Where a main window opens: its remembered place, or the default place
// beside the button palette, kept on some screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

#include <array>
#include <cstdint>
#include <functional>

// The main screen's available area (the zoomed frame is computed from it).
QRect ikkunavalikonNayttoalue();

// The top-left corner for a window of the given size: the same point when
// the window's top strip lies on some screen, else the nearest place on the
// screen closest to it.
QPoint siirraRuudulle(QPoint kohta, QSize koko);

// The place for a window whose kind remembers {top, left}: that place when
// its top is 1 or more, else the default beside the palette; either way on
// a screen.
QPoint avausPaikka(const std::array<int32_t, 2>& muistettu, QSize koko);

// Where a main window opens when no position is remembered for its kind:
// beside the open palette (below a horizontal one, right of a vertical one),
// else near the top left of the screen.
QPoint oletusIkkunanPaikka();

// The button palette, which windows open beside and dialogs never hang on.
// The application tells where it is; null while there is none.
void asetaPaletinHaku(std::function<QWidget*()> haku);
QWidget* paletti();
