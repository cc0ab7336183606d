// The focus drawn where a control's own look hides it: a list, a grid or a
// text area shows nothing of its focus until a row is current, and a small
// flat button shows hardly any. A ring in the highlight colour stands over
// the control's edge while it has the focus, however it got it.
#pragma once

class QWidget;

// The ring follows the control for the rest of its life.
void naytaFokus(QWidget* saadin);
