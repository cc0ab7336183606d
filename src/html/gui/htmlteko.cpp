// The sheet's life: opening from the stored settings, the build lock, the
// buttons and check boxes, the focus poll, the focus events that store the
// fields, and closing.
#include "html/gui/htmlteko.h"

#include "html/gui/htmlkentat.h"
#include "html/htmlasetukset.h"
#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

QPointer<htmlteko> avoinSivu; // the sheet the user sees; null once closed

} // namespace

htmlteko::htmlteko(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false); // deleted when the export has ended too
    CreateControls();
    Timer1_->start();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    avoinSivu = this;
    fonttienAvaus();
    Event_Open();
}

htmlteko* htmlteko::avoin()
{
    return avoinSivu.data();
}

htmlteko* htmlteko::avaa()
{
    if (htmlteko* w = avoin()) {
        w->raise();
        w->activateWindow();
        return w;
    }
    // A sheet over the window it was asked from: only that window waits
    // for it, so the Edit Font List dialog it opens stays usable.
    QWidget* yli = QApplication::activeWindow();
    auto* w = new htmlteko(yli && yli->isVisible() ? yli : nullptr);
    w->setWindowModality(w->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    w->show();
    dialogit::sijoitaDialogi(w);
    return w;
}

void htmlteko::Event_Open()
{
    Projektidokumentti::instanssi().asetaHtmlIkkunaAuki(true, this);
    const AppData& app = App();
    solurajapop_->clear();
    solurajapop_->addItems({teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilu_cellborder()),
                            teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilu_cellpad()),
                            teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilu_eirajaa())});
    // A stored mode the popup has no item for shows as none.
    const int32_t tapa = app.htmlkehys[0];
    if (tapa > -1 && tapa < solurajapop_->count()) {
        solurajapop_->setCurrentIndex(tapa);
        kehyspaksuus_->setText(QString::number(app.htmlkehys[1]));
    } else {
        solurajapop_->setCurrentIndex(-1);
        kehyspaksuus_->clear();
    }
    varikentta_[0]->setText(teksti(app.htmltaustavari));
    varikentta_[1]->setText(teksti(app.htmltekstivari));
    const std::array<const std::string*, 3> solut{
        &app.htmltaustaviikonpaiva, &app.htmltaustaaikaotsikot, &app.htmltaustaopptunnit};
    for (size_t i = 0; i < 3; ++i)
        if (!solut[i]->empty())
            varikentta_[i + 2]->setText(teksti(*solut[i]));
    for (int i = 0; i < 5; ++i)
        varikentta_TextChange(i);
    paivitaKayttoRajoitus();
    onKokonaanAuki_ = true;
}

void htmlteko::Event_Close()
{
    if (avoinSivu == this)
        avoinSivu = nullptr;
    if (App().htmltekoikkunaOnAuki)
        Projektidokumentti::instanssi().asetaHtmlIkkunaAuki(false, this);
}

void htmlteko::closeEvent(QCloseEvent* tapahtuma)
{
    tapahtuma->accept();
    if (suljettu_)
        return;
    suljettu_ = true;
    suojaa("mmn", [&] { Event_Close(); });
    Timer1_->stop();
    Timer2_->stop();
    // A running export is asked to stop; the object goes when it has.
    if (vientiKaynnissa())
        keskeytaVienti();
    else
        deleteLater();
}

void htmlteko::keyPressEvent(QKeyEvent* tapahtuma)
{
    // No button is the cancel button: Escape does not close the sheet.
    if (tapahtuma->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(tapahtuma);
}

void htmlteko::changeEvent(QEvent* tapahtuma)
{
    QDialog::changeEvent(tapahtuma);
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        suojaa("mmn", [&] { paivitaKayttoRajoitus(); });
}

void htmlteko::projektiMuuttui(const Muutos& m)
{
    if (m.laji == MuutosLaji::lukitus)
        paivitaKayttoRajoitus();
    // The Edit Font List dialog stores a new list through the document.
    if (m.laji == MuutosLaji::asetukset && m.lahettaja != this)
        paivitafonttilista();
}

void htmlteko::paivitaKayttoRajoitus()
{
    Painike_[0]->setEnabled(!App().laadintaOnMenossa);
}

void htmlteko::Painike_Action(int i)
{
    suojaa("mmn", [&] {
        if (i == 0 && !vientiKaynnissa() && !App().laadintaOnMenossa) {
            naytaKiireinen();
            aloitaVienti();
        } else if (i == 1 || i == 2) {
            close();
        }
    });
}

void htmlteko::naytaKiireinen()
{
    tilanneilmo_->show();
    Painike_[0]->hide();
    Painike_[1]->hide();
    Timer2_->start();
    ProgressBar1_->setRange(0, 0);
    ProgressBar1_->show();
    Painike_[2]->show();
    repaint();
}

void htmlteko::ChBoxValinta_Action(int i)
{
    if (i != 4)
        return;
    const bool paalla = ChBoxValinta_[4]->isChecked();
    GrBox_[1]->setEnabled(paalla);
    GrBox_[2]->setEnabled(paalla);
    Steksti_[12]->setEnabled(paalla);
    StaticText1_->setEnabled(paalla);
}

void htmlteko::Timer1_Action()
{
    paivitaPopupit();
}

bool htmlteko::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    switch (tapahtuma->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A popup opening or closing moves no focus as far as the sheet is
        // concerned: the field keeps its row and stores nothing. An opening
        // list takes Qt's focus into itself after the popup notice, with an
        // ordinary reason; its row must stay, or the list closes at once.
        const auto* f = static_cast<QFocusEvent*>(tapahtuma);
        const bool popupAuki = QApplication::activePopupWidget() != nullptr;
        if (f->reason() == Qt::PopupFocusReason || popupAuki || !onKokonaanAuki_ || suljettu_)
            break;
        if (tapahtuma->type() == QEvent::FocusIn) {
            suojaa("mmn", [&] { kenttaSaiFokuksen(kohde); });
            break;
        }
        suojaa("mmn", [&] {
            for (int i = 0; i < 5; ++i)
                if (kohde == varikentta_[size_t(i)])
                    varikentta_LostFocus(i);
            if (kohde == kehyspaksuus_)
                kehyspaksuus_LostFocus();
            kenttaMenettiFokuksen(kohde);
        });
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

HtmlVientiAsetukset htmlteko::lueAsetukset() const
{
    auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
    HtmlVientiAsetukset a;
    a.teeOpettajat = ChBoxValinta_[0]->isChecked();
    a.teeRyhmat = ChBoxValinta_[1]->isChecked();
    a.teeTilat = ChBoxValinta_[2]->isChecked();
    a.teeAineet = ChBoxValinta_[3]->isChecked();
    // A field still marked as no colour writes the colour stored before.
    const AppData& app = App();
    const std::array<const std::string*, 5> tallennetut{
        &app.htmltaustavari, &app.htmltekstivari, &app.htmltaustaviikonpaiva,
        &app.htmltaustaaikaotsikot, &app.htmltaustaopptunnit};
    auto vari = [&](size_t i) {
        return varikentta_[i]->kelpaa() ? t(varikentta_[i]) : *tallennetut[i];
    };
    a.taustavari = vari(0);
    a.tekstivari = vari(1);
    a.taustaviikonpaiva = vari(2);
    a.taustaaikaotsikot = vari(3);
    a.taustaopptunnit = vari(4);
    a.kehystapa = solurajapop_->currentIndex();
    a.kehysleveys = luePaksuus(t(kehyspaksuus_));
    a.otsifontti = t(fonttikentta_[0]);
    a.aikaotsifontti = t(fonttikentta_[1]);
    a.tuntifontti = t(fonttikentta_[2]);
    a.otsiformaatti = t(formaattikentta_[0]);
    a.aikaotsiformaatti = t(formaattikentta_[1]);
    a.tuntiformaatti = t(formaattikentta_[2]);
    a.otsikoko = t(teksikokokentta_[0]);
    a.aikaotsikoko = t(teksikokokentta_[1]);
    a.tuntikoko = t(teksikokokentta_[2]);
    a.teeCSS = ChBoxValinta_[4]->isChecked();
    return a;
}

void rekisteroiHtmlIkkuna()
{
    rekisteroiIkkunatehdas(QLatin1String(komento::TalleHTML), [] { htmlteko::avaa(); });
}
