/*
 * Shows the save-changes question as a fixed-size modal dialog and turns the pressed button into a
 * TallennusVastaus. The constructor lays out labels and buttons and nimea fills in their texts; a
 * click or Escape leaves a number in mitapainettu and closes the dialog, and kysy then reads that
 * number. A function set with asetaVastausKoukku answers in place of the dialog.
 */
#include "shell/tallevaroitus.h"

#include "shell/dialogit.h"
#include "shell/kuvat.h"
#include "texts/tk_kielet.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace
{
std::function<TallennusVastaus(TiedostoLaji)>& vastausKoukku()
{
    static std::function<TallennusVastaus(TiedostoLaji)> koukku;
    return koukku;
}

QLabel* teksti(QWidget* emo, const QRect& alue, int koko)
{
    auto* l = new QLabel(emo);
    l->setGeometry(alue);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = l->font();
    f.setPointSize(koko);
    l->setFont(f);
    return l;
}
} // namespace

tallevaroitus::tallevaroitus(TiedostoLaji laji, QWidget* parent) : QDialog(parent), laji_(laji)
{
    setModal(true);
    setFixedSize(426, 175);
    // Three lines of the question: the Finnish one about a timetable needs them.
    StaticText1_ = teksti(this, QRect(92, 14, 313, 68), 13);
    StaticText2_ = teksti(this, QRect(92, 94, 313, 31), 10);
    // The index fixes the meaning of each button: 0 is Save at the right, 1 Cancel in the middle,
    // 2 Don't Save at the left.
    const QRect paikat[3] = {QRect(308, 137, 100, 20), QRect(196, 137, 100, 20),
                             QRect(19, 137, 130, 20)};
    for (int i = 0; i < 3; ++i) {
        auto* p = new QPushButton(this);
        p->setGeometry(paikat[i]);
        // Return gives Save, whichever button has the focus; Escape cancels
        // (reject below). Space presses the focused button.
        p->setAutoDefault(false);
        p->setDefault(i == 0);
        connect(p, &QPushButton::clicked, this, [this, i] { Painike_Action(i); });
        painikkeet_[i] = p;
    }
    // Must follow the loop: nimea writes through the label and button pointers set above.
    nimea();
}

void tallevaroitus::nimea()
{
    painikkeet_[0]->setText(QString::fromStdString(tk_kielet::tallennusvaroituspainike6()));
    painikkeet_[1]->setText(QString::fromStdString(tk_kielet::tallennusvaroituspainike4()));
    painikkeet_[2]->setText(QString::fromStdString(tk_kielet::tallennusvaroituspainike5()));
    StaticText1_->setText(kysymys());
    StaticText2_->setText(QString::fromStdString(tk_kielet::tallennusvaroitusteksti3()));
}

QString tallevaroitus::kysymys() const
{
    const std::string tiedosto = laji_ == TiedostoLaji::projekti
                                     ? tk_kielet::tallennusvaroitusteksti4()
                                     : tk_kielet::tallennusvaroitusteksti5();
    // The three parts are joined with nothing between them, so the texts have to bring their own
    // spaces.
    return QString::fromStdString(tk_kielet::tallennusvaroitusteksti1() + tiedosto +
                                  tk_kielet::tallennusvaroitusteksti2());
}

void tallevaroitus::Painike_Action(int indeksi)
{
    // Index 2 gives 3, which kysy reads as Don't Save. The Cancel button accepts as well, so this
    // number and not the result of exec tells the answer.
    mitapainettu = indeksi + 1;
    accept();
}

void tallevaroitus::reject()
{
    // Escape counts as the Cancel button, whose index 1 gives the same 2.
    mitapainettu = 2;
    QDialog::reject();
}

void tallevaroitus::paintEvent(QPaintEvent* tapahtuma)
{
    QDialog::paintEvent(tapahtuma);
    const QPixmap* kuva = laji_ == TiedostoLaji::projekti ? varoPRkuva64() : varoLJkuva64();
    if (!kuva)
        return;
    QPainter maalari(this);
    maalari.drawPixmap(20, 14, *kuva);
}

TallennusVastaus tallevaroitus::kysy(TiedostoLaji laji)
{
    if (vastausKoukku())
        return vastausKoukku()(laji);
    // Over the window that asks; its size is fixed, so it is placed here.
    tallevaroitus dialogi(laji, QApplication::activeWindow());
    dialogit::sijoitaDialogi(&dialogi);
    dialogi.exec();
    switch (dialogi.mitapainettu) {
    case 1:
        return TallennusVastaus::tallenna;
    case 3:
        return TallennusVastaus::alaTallenna;
    default:
        return TallennusVastaus::peruuta;
    }
}

void tallevaroitus::asetaVastausKoukku(std::function<TallennusVastaus(TiedostoLaji)> koukku)
{
    vastausKoukku() = std::move(koukku);
}
