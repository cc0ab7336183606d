// The Window menu: Minimize Window, Zoom Window, Bring All To Front, About,
// and one entry per open listed window (its title, first 31 characters),
// in the order the windows were opened.
#pragma once

#include "shell/ruudulle.h"

#include <QRect>
#include <QString>

class KomentoKohde;
class QMenu;
class QWidget;

// What the Window menu asks of a window it may list; the base window has it.
class IkkunavalikonJasen
{
  public:
    virtual ~IkkunavalikonJasen() = default;
    virtual bool listataanIkkunavalikkoon() const = 0;
    // Zoom Window: toggles between the zoomed frame and the one before.
    virtual void vaihdaZoomaus() = 0;
};

// Fills the window's Window menu with the window entries each time it opens.
void liitaIkkunavalikko(QWidget* ikkuna, QMenu* menu);

// The Window menu's own commands (Minimize, Zoom, Bring All To Front) as a
// target of the command routing.
KomentoKohde& ikkunavalikonKomennot();

// Brings every visible window to the front, keeping their order.
void tuoKaikkiEteen();

// A window's entry caption: the first 31 characters of its title.
QString ikkunavalikonOtsikko(const QString& otsikko);
