// The cell border row and the three text rows: the border popup and width
// kept together, the font, size and format fields with the popups that fill
// the row holding the focus, and the font list popup.
#include "html/gui/htmlteko.h"

#include "html/gui/htmlkentat.h"
#include "html/gui/muokkaahtmlfontteja.h"
#include "html/htmlasetukset.h"
#include "html/htmlasetukset_fontit.h"
#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{

enum class Kenttalaji { fontti, koko, formaatti };

// A field's text becomes the setting of its kind for its row.
void tallenna(const QLineEdit* kentta, Kenttalaji laji, size_t rivi, const QObject* lahettaja)
{
    const std::string arvo = kentta->text().toStdString();
    Projektidokumentti& dokumentti = Projektidokumentti::instanssi();
    switch (laji) {
    case Kenttalaji::fontti:
        dokumentti.asetaHtmlFontti(rivi, arvo, lahettaja);
        break;
    case Kenttalaji::koko:
        dokumentti.asetaHtmlFonttikoko(rivi, arvo, lahettaja);
        break;
    case Kenttalaji::formaatti:
        dokumentti.asetaHtmlFormaatti(rivi, arvo, lahettaja);
        break;
    }
}

// A popup's choice goes into the field and is kept at once: the field it
// fills need not be the one with the focus, which alone would store it.
void valitseKenttaan(QLineEdit* kentta, const QString& teksti, Kenttalaji laji, int rivi,
                     const QObject* lahettaja)
{
    kentta->setText(teksti);
    tallenna(kentta, laji, size_t(rivi), lahettaja);
}

} // namespace

// The fields' own open step: each shows its stored text, and the font popup
// gets its rows.
void htmlteko::fonttienAvaus()
{
    const AppData& app = App();
    for (size_t i = 0; i < 3; ++i) {
        fonttikentta_[i]->setText(teksti(app.htmlfonttikentta[i]));
        teksikokokentta_[i]->setText(teksti(app.htmlfonttikokokentta[i]));
        formaattikentta_[i]->setText(teksti(app.htmlformatkentta[i]));
    }
    paivitafonttilista();
    paivitaPopupit();
}

void htmlteko::paivitafonttilista()
{
    valikkoAsetetaan_ = true;
    fonttilista_->clear();
    for (const std::string& rivi : fonttilistanRivit(App().htmlfonttilista))
        fonttilista_->addItem(teksti(rivi));
    fonttilista_->addItem(teksti(tk_kielet::htmlfontinmuokkaus_title()));
    fonttilista_->setCurrentIndex(-1);
    valikkoAsetetaan_ = false;
}

void htmlteko::tallennaKehys(int32_t tapa, bool leveysMukaan)
{
    const int32_t leveys = luePaksuus(kehyspaksuus_->text().toStdString());
    Projektidokumentti::instanssi().asetaHtmlKehys(
        tapa, leveysMukaan ? std::optional<int32_t>(leveys) : std::nullopt, this);
}

void htmlteko::solurajapop_Change(int rivi)
{
    if (!onKokonaanAuki_ || valikkoAsetetaan_ || rivi < 0)
        return;
    suojaa("mmn", [&] {
        if (rivi == 0 || rivi == 1) {
            tallennaKehys(rivi, true);
            return;
        }
        // "Neither" drops the width with the mode.
        kehyspaksuus_->clear();
        valikkoAsetetaan_ = true;
        solurajapop_->setCurrentIndex(-1);
        valikkoAsetetaan_ = false;
        tallennaKehys(-1, false);
    });
}

void htmlteko::kehyspaksuus_LostFocus()
{
    if (!onKokonaanAuki_)
        return;
    const int rivi = solurajapop_->currentIndex();
    if (rivi == 0 || rivi == 1) {
        tallennaKehys(rivi, true);
        return;
    }
    // A width counts only with a mode.
    kehyspaksuus_->clear();
    valikkoAsetetaan_ = true;
    solurajapop_->setCurrentIndex(-1);
    valikkoAsetetaan_ = false;
    tallennaKehys(-1, false);
}

void htmlteko::kenttaSaiFokuksen(QObject* kentta)
{
    for (size_t i = 0; i < 3; ++i)
        if (kentta == fonttikentta_[i] || kentta == teksikokokentta_[i] ||
            kentta == formaattikentta_[i])
            fonttikentallaonfocus_[i] = true;
    paivitaPopupit();
}

void htmlteko::kenttaMenettiFokuksen(QObject* kentta)
{
    for (size_t i = 0; i < 3; ++i) {
        Kenttalaji laji;
        QLineEdit* e = nullptr;
        if (kentta == fonttikentta_[i]) {
            laji = Kenttalaji::fontti;
            e = fonttikentta_[i];
        } else if (kentta == teksikokokentta_[i]) {
            laji = Kenttalaji::koko;
            e = teksikokokentta_[i];
        } else if (kentta == formaattikentta_[i]) {
            laji = Kenttalaji::formaatti;
            e = formaattikentta_[i];
        } else {
            continue;
        }
        fonttikentallaonfocus_[i] = false;
        tallenna(e, laji, i, this);
    }
    paivitaPopupit();
}

// The popups are for the row with the focus: the one-second poll keeps
// them so, and every focus change of a row's field applies it at once.
void htmlteko::paivitaPopupit()
{
    const bool rivi = kohderivi() >= 0;
    fonttilista_->setEnabled(rivi);
    PopupMenu1_->setEnabled(rivi);
    PopupMenu2_->setEnabled(rivi);
}

int htmlteko::kohderivi() const
{
    for (int i = 0; i < 3; ++i)
        if (fonttikentallaonfocus_[size_t(i)])
            return i;
    return -1;
}

// The font, size and format popups: a choice goes into the field of its kind
// in the row holding the focus, and the popup goes back to no selection.
void htmlteko::valikko_Change(QComboBox* valikko, int rivi)
{
    if (valikkoAsetetaan_ || rivi < 0)
        return;
    struct Kohde {
        const QComboBox* valikko;
        const std::array<QLineEdit*, 3>& kentat;
        Kenttalaji laji;
        QString arvo;
    };
    // Row 0 of the size and format popups is "None": the field is emptied.
    const QString valittu = valikko->itemText(rivi);
    const Kohde kohteet[] = {
        {fonttilista_, fonttikentta_, Kenttalaji::fontti, valittu},
        {PopupMenu2_, teksikokokentta_, Kenttalaji::koko, rivi == 0 ? QString() : valittu},
        {PopupMenu1_, formaattikentta_, Kenttalaji::formaatti,
         rivi == 0 ? QString() : QStringLiteral("h%1").arg(rivi)},
    };
    suojaa("mmn", [&] {
        const bool muokkaus = valikko == fonttilista_ && rivi == fonttilista_->count() - 1 &&
                              valittu == teksti(tk_kielet::htmlfontinmuokkaus_title());
        if (muokkaus) {
            muokkaaHTMLfontteja::avaa();
            return;
        }
        const int kohde = kohderivi();
        if (kohde < 0) {
            dialogit::naytaViesti(
                teksti(tk_kielet::htmllukkari_tee_ryhmille_muotoilu_valitse_varoitus()));
            return;
        }
        for (const Kohde& k : kohteet)
            if (k.valikko == valikko)
                valitseKenttaan(k.kentat[size_t(kohde)], k.arvo, k.laji, kohde, this);
    });
    valikkoAsetetaan_ = true;
    valikko->setCurrentIndex(-1);
    valikkoAsetetaan_ = false;
}
