// Every message box and file dialog of the shell goes through here, so that
// tests answer them without a modal window: set a hook and the dialog is not
// shown; the hook gives the answer. Windows of other areas may use these too.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace dialogit
{

// A plain message box with one button.
void naytaViesti(const QString& teksti);
void asetaViestiKoukku(std::function<void(const QString& teksti)> koukku);

// A yes/no question; true for yes.
bool kysy(const QString& teksti);
void asetaKysymysKoukku(std::function<bool(const QString& teksti)> koukku);

// A question with an action button (vaihtoehto, e.g. "Open after all") and a
// default button (oletus, e.g. "Don't open"); true for the action button.
// Answered by the same hook as kysy (given the message).
bool kysyVaihtoehdoin(const QString& viesti, const QString& selitys, const QString& vaihtoehto,
                      const QString& oletus);

// Open and save dialogs; an empty path means the user cancelled.
// suodatin is a Qt name filter such as "Tuntikaari project (*.ljpr)".
QString valitseAvattava(const QString& otsikko, const QString& kansio, const QString& suodatin);
QString valitseTallennettava(const QString& otsikko, const QString& ehdotus,
                             const QString& suodatin);
using TiedostoKoukku = std::function<QString(bool tallennus, const QString& suodatin)>;
void asetaTiedostoKoukku(TiedostoKoukku koukku);

// Clears every hook (real dialogs again).
void poistaKoukut();

// A dialog of size koko centred on alue (a screen's usable area); one larger
// than alue keeps its top left corner on it.
QRect keskitettyAlue(const QSize& koko, const QRect& alue);

// Centres a top-level dialog on its screen's usable area when its parent is
// no window to stand over: none, hidden, or the button palette, a strip at
// the top of the screen that would push it into the corner over the
// palette's menus. Other dialogs are left where Qt centred them. Call when
// its size is final, after Qt's own placement (at its show).
void sijoitaDialogi(QWidget* dialogi);

} // namespace dialogit
