// The five colour rows (field and swatch) and the colour mixer: a colour is
// completed and stored when its field is left, the swatch follows the field,
// and a mixed colour is dragged from the mixer onto a row.
#include "html/gui/htmlteko.h"

#include "html/gui/htmlkentat.h"
#include "html/htmlasetukset.h"
#include "model/appdata.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"

#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QSlider>

#include <array>

namespace
{

std::function<void(const QString&)> vetoKoukku;

QColor qvari(const HtmlRgb& v)
{
    return {v.punainen, v.vihrea, v.sininen};
}

// The release point counts inside a control only past its left column and
// top row, as the mixer has always tested it.
bool sisalla(const QRect& r, const QPoint& p)
{
    return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
           p.y() < r.top() + r.height();
}

// What the project keeps for colour row i.
std::string tallennettuVari(int i)
{
    const AppData& app = App();
    const std::array<const std::string*, 5> varit{
        &app.htmltaustavari, &app.htmltekstivari, &app.htmltaustaviikonpaiva,
        &app.htmltaustaaikaotsikot, &app.htmltaustaopptunnit};
    return i >= 0 && i < 5 ? *varit[size_t(i)] : std::string();
}

} // namespace

void htmlteko::asetaVetoKoukku(std::function<void(const QString& teksti)> koukku)
{
    vetoKoukku = std::move(koukku);
}

void htmlteko::asetaSwatch(varikangasluokka* kangas, const QColor& vari)
{
    kangas->tayttovari = vari;
    kangas->update();
}

void htmlteko::varikentta_TextChange(int i)
{
    // The swatch shows the colour in force: a colour being typed, or one the
    // field refuses, leaves the stored one there. An empty cell colour is no
    // colour: the swatch shows nothing, also when it is repainted later.
    const htmlvarikentta* kentta = varikentta_.at(size_t(i));
    const std::string t = kentta->kelpaa() ? kentta->text().toStdString() : tallennettuVari(i);
    asetaSwatch(varikangas_.at(size_t(i)),
                t.empty() ? QColor(Qt::transparent) : qvari(variTekstista(t)));
}

void htmlteko::varikentta_LostFocus(int i)
{
    htmlvarikentta* kentta = varikentta_.at(size_t(i));
    const std::string t = kentta->text().toStdString();
    if (t.empty()) {
        const std::string korvaus = tyhjanVarinKorvaus(i);
        if (korvaus.empty()) {
            varikangas_[size_t(i)]->tyhjenna = true;
            varikangas_[size_t(i)]->update();
        } else {
            kentta->setText(teksti(korvaus));
        }
    } else if (!kentta->kelpaa()) {
        // The field stays marked and the colour stored before stays in force.
        return;
    }
    tallennaVari(i);
}

void htmlteko::tallennaVari(int i)
{
    if (!onKokonaanAuki_)
        return;
    const std::string arvo = varikentta_.at(size_t(i))->text().toStdString();
    Projektidokumentti::instanssi().asetaHtmlVari(size_t(i), arvo, this);
}

void htmlteko::varikangas_DropObject(int i, bool onTeksti, const QString& teksti)
{
    if (!onTeksti)
        return;
    asetaSwatch(varikangas_.at(size_t(i)), qvari(vetoVari(teksti.toStdString())));
}

void htmlteko::variliuku_ValueChanged(int n)
{
    variliukukentta_.at(size_t(n))->setText(teksti(liukuPari(variliuku_[size_t(n)]->value())));
    asetaSwatch(variliukukangas_, qvari(liukuVari(variliuku_[0]->value(), variliuku_[1]->value(),
                                                  variliuku_[2]->value())));
}

void htmlteko::variliukukentta_TextChange(int n)
{
    const int k = pariLiukuun(variliukukentta_.at(size_t(n))->text().toStdString());
    if (k >= 0)
        variliuku_[size_t(n)]->setValue(k);
}

void htmlteko::variliukukangas_MouseDrag(int, int)
{
    suojaa("mmn", [&] {
        if (vedetaan_)
            return;
        vedetaan_ = true;
        const HtmlRgb vari =
            liukuVari(variliuku_[0]->value(), variliuku_[1]->value(), variliuku_[2]->value());
        const QString veto = teksti(vetoTeksti(vari));
        if (vetoKoukku) {
            vetoKoukku(veto);
            return;
        }
        auto* tiedot = new QMimeData;
        tiedot->setText(veto);
        QPixmap kuva(variliukukangas_->size());
        kuva.fill(qvari(vari));
        QPointer<htmlteko> tama(this);
        auto* veto_ = new QDrag(variliukukangas_);
        veto_->setMimeData(tiedot);
        veto_->setPixmap(kuva);
        veto_->exec(Qt::CopyAction);
        // The drag swallowed the button's release: give it to the mixer
        // where the pointer is now, so the row under it takes the colour.
        if (!tama)
            return;
        const QPoint p = variliukukangas_->mapFromGlobal(QCursor::pos());
        variliukukangas_MouseUp(p.x(), p.y());
    });
}

void htmlteko::variliukukangas_MouseUp(int x, int y)
{
    vedetaan_ = false;
    const QPoint p = variliukukangas_->mapTo(this, QPoint(x, y));
    auto alue = [this](const QWidget* w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < 5; ++i) {
        if (sisalla(alue(varikentta_[size_t(i)]), p) || sisalla(alue(varikangas_[size_t(i)]), p)) {
            varikentta_[size_t(i)]->setText(variliukukentta_[0]->text() +
                                            variliukukentta_[1]->text() +
                                            variliukukentta_[2]->text());
            // A dropped colour is a choice like a typed one, whether or not
            // the field ever has the focus.
            tallennaVari(i);
            return;
        }
    }
}
