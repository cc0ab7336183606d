// The two steps every fixed-place form repeats: putting a control at its
// place given in the form's own coordinates, and giving it a point size.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace lomake
{

// At (x, y) of the parent, l wide and k high.
void paikka(QWidget* w, int x, int y, int l, int k);
// (x, y) in form coordinates, the parent's corner standing at kulma of the
// form (a page of a panel, a frame).
void paikka(QWidget* w, QPoint kulma, int x, int y, int l, int k);
// (x, y) in the coordinates of pohja, an ancestor of w: the places of the
// parents between them (group boxes, frames) are taken off, so they must
// stand at their own places already.
void paikka(QWidget* w, const QWidget* pohja, int x, int y, int l, int k);

// The largest value a number field of a project holds: the largest Int32.
QString suurinLuku();
// Widens e, in its own font, until it shows `suurin` whole with its frame
// and margins (a field already wide enough keeps its width). Returns how
// many pixels it grew. Call after the font is set.
int sovitaLeveys(QLineEdit* e, const QString& suurin);

// A number field: a key or a paste that would put anything but digits into
// it is refused.
void vainNumerot(QLineEdit* e);

// Tab goes through the controls in this order; hidden or disabled ones are
// passed over as Tab passes them.
void sarkainJarjestys(const QList<QWidget*>& ketju);

// The point size; the weight stays as inherited.
void kirjasin(QWidget* w, int koko);
// The point size and the weight.
void kirjasin(QWidget* w, int koko, bool lihava);

} // namespace lomake
