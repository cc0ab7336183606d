/*
 * Builds each dialog on the stack, runs it modally and returns the answer, unless a hook is set:
 * then the hook is asked before any widget is made. The dialogs are shown through a subclass that
 * positions them in the show event. The hooks are shared state of this file and stay set until
 * replaced or cleared, so a test that sets one affects later calls too.
 */
#include "shell/dialogit.h"

#include "shell/ruudulle.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace dialogit
{
namespace
{
std::function<void(const QString&)> viestiKoukku;
std::function<bool(const QString&)> kysymysKoukku;
TiedostoKoukku tiedostoKoukku;

QWidget* emo()
{
    // Null when no window of the program is active; the dialog then has no parent and
    // sijoitaDialogi centres it on its own screen.
    return QApplication::activeWindow();
}

// Qt places a dialog in its show event, and a message box works its size out
// there first, so ours comes right after.
template <class Dialogi> class Sijoitettu : public Dialogi
{
  public:
    using Dialogi::Dialogi;

  protected:
    void showEvent(QShowEvent* tapahtuma) override
    {
        Dialogi::showEvent(tapahtuma);
        sijoitaDialogi(this);
    }
};
using Viestilaatikko = Sijoitettu<QMessageBox>;

// Made here rather than by Qt's static helpers, which could not be placed.
QString valitseTiedosto(const QString& otsikko, const QString& polku, const QString& suodatin,
                        bool tallennus)
{
    Sijoitettu<QFileDialog> dialogi(emo(), otsikko, polku, suodatin);
    // Opening accepts only a file that exists; saving keeps Qt's default mode, so a new name can
    // be typed.
    if (tallennus)
        dialogi.setAcceptMode(QFileDialog::AcceptSave);
    else
        dialogi.setFileMode(QFileDialog::ExistingFile);
    if (dialogi.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty text for an empty list, which reads as a cancel.
    return dialogi.selectedFiles().value(0);
}
} // namespace

QRect keskitettyAlue(const QSize& koko, const QRect& alue)
{
    QRect paikka(QPoint(0, 0), koko);
    // A dialog 1200 wide on an area from 0 to 999 is centred with its left edge at -100, then
    // moved to 0, so the excess runs off the right side. The top edge is handled likewise.
    paikka.moveCenter(alue.center());
    if (paikka.left() < alue.left())
        paikka.moveLeft(alue.left());
    if (paikka.top() < alue.top())
        paikka.moveTop(alue.top());
    return paikka;
}

void sijoitaDialogi(QWidget* dialogi)
{
    // A child widget's geometry is relative to its parent, so the screen coordinates used below
    // fit only a window.
    if (!dialogi || !dialogi->isWindow())
        return;
    const QWidget* emoIkkuna =
        dialogi->parentWidget() ? dialogi->parentWidget()->window() : nullptr;
    if (emoIkkuna && emoIkkuna->isVisible() && emoIkkuna != paletti())
        return;
    // A hidden parent or the palette still decides the screen. Without a parent the dialog's own
    // screen counts, then the primary one; with no screen at all the dialog stays where it is.
    QScreen* naytto = emoIkkuna ? emoIkkuna->screen() : dialogi->screen();
    if (!naytto)
        naytto = QGuiApplication::primaryScreen();
    if (!naytto)
        return;
    // Placed by its content, as the palette is; the frame adds its title bar.
    dialogi->setGeometry(keskitettyAlue(dialogi->size(), naytto->availableGeometry()));
}

void naytaViesti(const QString& teksti)
{
    if (viestiKoukku) {
        viestiKoukku(teksti);
        return;
    }
    Viestilaatikko laatikko(QMessageBox::NoIcon, QString(), teksti, QMessageBox::Ok, emo());
    laatikko.exec();
}

void asetaViestiKoukku(std::function<void(const QString&)> koukku)
{
    viestiKoukku = std::move(koukku);
}

bool kysy(const QString& teksti)
{
    if (kysymysKoukku)
        return kysymysKoukku(teksti);
    Viestilaatikko laatikko(QMessageBox::Question, QString(), teksti,
                            QMessageBox::Yes | QMessageBox::No, emo());
    // Pressing Enter at once declines.
    laatikko.setDefaultButton(QMessageBox::No);
    return laatikko.exec() == QMessageBox::Yes;
}

bool kysyVaihtoehdoin(const QString& viesti, const QString& selitys, const QString& vaihtoehto,
                      const QString& oletus)
{
    if (kysymysKoukku)
        return kysymysKoukku(viesti);
    Viestilaatikko laatikko(QMessageBox::Warning, QString(), viesti, QMessageBox::NoButton, emo());
    laatikko.setInformativeText(selitys);
    QPushButton* kylla = laatikko.addButton(vaihtoehto, QMessageBox::AcceptRole);
    QPushButton* ei = laatikko.addButton(oletus, QMessageBox::RejectRole);
    laatikko.setDefaultButton(ei);
    // Buttons added with a text of their own get no automatic Esc role to rely on here, so closing
    // the box is tied to ei and counts as a refusal.
    laatikko.setEscapeButton(ei);
    laatikko.exec();
    // With custom buttons the value of exec() is opaque, so the clicked button is compared
    // instead.
    return laatikko.clickedButton() == kylla;
}

void asetaKysymysKoukku(std::function<bool(const QString&)> koukku)
{
    kysymysKoukku = std::move(koukku);
}

QString valitseAvattava(const QString& otsikko, const QString& kansio, const QString& suodatin)
{
    if (tiedostoKoukku)
        return tiedostoKoukku(false, suodatin);
    return valitseTiedosto(otsikko, kansio, suodatin, false);
}

QString valitseTallennettava(const QString& otsikko, const QString& ehdotus,
                             const QString& suodatin)
{
    if (tiedostoKoukku)
        return tiedostoKoukku(true, suodatin);
    return valitseTiedosto(otsikko, ehdotus, suodatin, true);
}

void asetaTiedostoKoukku(TiedostoKoukku koukku)
{
    tiedostoKoukku = std::move(koukku);
}

void poistaKoukut()
{
    viestiKoukku = nullptr;
    kysymysKoukku = nullptr;
    tiedostoKoukku = nullptr;
}

} // namespace dialogit
