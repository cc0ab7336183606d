/*
 * Builds a modal dialog of fixed layout with four check boxes, a print button and a cancel button.
 * Printing passes the four choices to a canvas fetched at that moment, keeps the page count it
 * returns and closes the dialog. A running timetable build blocks printing twice: by the disabled
 * button and by a test at the press.
 */
#include "display/gui/ryhmaprinttiwindow.h"

#include "display/gui/lukkarikangas.h"
#include "model/appdata.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

ryhmaprinttiwindow::ryhmaprinttiwindow(std::function<lukkarikangas*()> kangas, QWidget* parent)
    : QDialog(parent), kangas_(std::move(kangas))
{
    setModal(true);
    resize(346, 176);

    grBox_ = new QGroupBox(teksti(tk_kielet::htmllukkari_tee_ryhmille()), this);
    grBox_->setGeometry(33, 44, 280, 80);
    const std::array<std::string, 4> nimet{tk_kielet::kaikki_resurssimenuvalinnat_item_1(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_2(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_4(),
                                           tk_kielet::kaikki_resurssimenuvalinnat_item_5()};
    const std::array<QPoint, 4> paikat{QPoint(16, 23), QPoint(16, 49), QPoint(151, 23),
                                       QPoint(151, 49)};
    // The index ties text, place and meaning together: Painike_Action passes the boxes on in this
    // order, so reordering the texts alone would print the wrong kinds. Boxes 0 and 1 form the
    // left column, 2 and 3 the right.
    for (size_t i = 0; i < 4; ++i) {
        valinnat_[i] = new QCheckBox(teksti(nimet[i]), grBox_);
        valinnat_[i]->setGeometry(QRect(paikat[i], QSize(120, 20)));
    }

    otsikko_ = new QLabel(teksti(tk_kielet::tulostajoukko_otsikko()), this);
    otsikko_->setGeometry(33, 12, 302, 20);
    QFont f = otsikko_->font();
    f.setPointSize(12);
    otsikko_->setFont(f);

    painikkeet_[0] = new QPushButton(teksti(tk_kielet::Menu_FilePrint_ItemText()), this);
    painikkeet_[0]->setGeometry(184, 136, 120, 20);
    painikkeet_[1] = new QPushButton(teksti(tk_kielet::tallennusvaroituspainike4()), this);
    painikkeet_[1]->setGeometry(33, 136, 100, 20);
    for (int i = 0; i < 2; ++i) {
        // Without this, Enter in the dialog could press a button by itself.
        painikkeet_[static_cast<size_t>(i)]->setAutoDefault(false);
        connect(painikkeet_[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Painike_Action(i); });
    }
    setTabOrder(painikkeet_[0], painikkeet_[1]);
    paivitaKayttoRajoitus();
}

void ryhmaprinttiwindow::paivitaKayttoRajoitus()
{
    painikkeet_[0]->setEnabled(!App().laadintaOnMenossa);
}

void ryhmaprinttiwindow::changeEvent(QEvent* tapahtuma)
{
    QDialog::changeEvent(tapahtuma);
    // A build may start or end while another window is active, so the button is brought up to date
    // on return.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        paivitaKayttoRajoitus();
}

void ryhmaprinttiwindow::Painike_Action(int indeksi)
{
    // The flag is read again because the button's state dates from the last refresh.
    if (indeksi == 0 && !App().laadintaOnMenossa) {
        lukkarikangas* kangas = kangas_ ? kangas_() : nullptr;
        if (kangas)
            sivuja_ = kangas->tulostaKaikkiLukkarit(
                App(), valinnat_[0]->isChecked(), valinnat_[1]->isChecked(),
                valinnat_[2]->isChecked(), valinnat_[3]->isChecked());
    }
    // Both buttons end in accept, so the dialog's result does not tell a print from a cancel; the
    // page count does.
    accept();
}
