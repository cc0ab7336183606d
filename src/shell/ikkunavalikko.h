// The Window menu: Minimize Window, Zoom Window, Bring All To Front, About,
// and one entry per open listed window (its title, first 31 characters),
// in the order the windows were opened.
#pragma once

#include <QRect>
#include <QString>

class KomentoTila;
class QMenu;
class tkIkkuna;

// Fills the window's Window menu with the window entries each time it opens.
void liitaIkkunavalikko(tkIkkuna* ikkuna, QMenu* menu);

// The Window menu's own commands: enabling and carrying out.
void paivitaIkkunavalikonKomennot(KomentoTila& tila);
bool kasitteleIkkunavalikonKomento(const QString& kohdeNimi);

// Brings every visible window to the front, keeping their order.
void tuoKaikkiEteen();

// The main screen's available area (the zoomed frame is computed from it).
QRect ikkunavalikonNayttoalue();

// A window's entry caption: the first 31 characters of its title.
QString ikkunavalikonOtsikko(const QString& otsikko);
