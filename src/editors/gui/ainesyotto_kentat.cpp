// The course editor's list and fields: listing the courses, showing one in
// the fields and emptying them, writing them back into the course they show,
// the caption colours, and the one undo record of a field edit.
#include "editors/gui/ainesyotto.h"

#include "editors/kurssilomake.h"
#include "editors/kurssimuokkaus.h"
#include "editors/resurssinaineet.h"
#include "model/appdata.h"
#include "model/luvut.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

namespace
{

void vari(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

int ainesyotto::valittuRivi() const
{
    const QList<QTreeWidgetItem*> valitut = kirjatut_->selectedItems();
    return valitut.isEmpty() ? -1 : kirjatut_->indexOfTopLevelItem(valitut.front());
}

void ainesyotto::valitseRivi(int rivi)
{
    if (rivi < 0 || rivi >= kirjatut_->topLevelItemCount()) {
        kirjatut_->clearSelection();
        kirjatut_->setCurrentItem(nullptr);
        return;
    }
    kirjatut_->setCurrentItem(kirjatut_->topLevelItem(rivi));
}

int ainesyotto::rivinAine(int32_t id) const
{
    if (id <= 0)
        return -1;
    for (int i = 0; i < kirjatut_->topLevelItemCount(); ++i)
        if (lueInt32(kirjatut_->topLevelItem(i)->text(3).toStdString()) == id)
            return i;
    return -1;
}

int ainesyotto::listaaAineet(int32_t valittava)
{
    int rivi = -1;
    {
        const bool ennen = listataan_;
        listataan_ = true;
        const auto palauta = qScopeGuard([&] { listataan_ = ennen; });
        kirjatut_->clear();
        QList<QTreeWidgetItem*> rivit;
        const std::vector<opetusaine>& aineet = App().aineet;
        for (size_t i = 0; i < aineet.size(); ++i)
            rivit.append(
                new QTreeWidgetItem({teksti(aineet[i].nimi), teksti(aineet[i].apunimi),
                                     QString::number(i), QString::number(aineet[i].idnro)}));
        kirjatut_->addTopLevelItems(rivit);
        rivi = rivinAine(valittava);
        valitseRivi(rivi);
    }
    paivitaPoistoPainike();
    return rivi;
}

KurssiLomake ainesyotto::lomake() const
{
    KurssiLomake l;
    for (int i = 0; i < 10; ++i) {
        l.kentat[size_t(i)] = askentta_[size_t(i)]->text().toStdString();
        l.idnumerot[size_t(i)] = idnumerot_[size_t(i)]->text().toStdString();
    }
    l.kentat[10] = askenttaA_->toPlainText().toStdString();
    return l;
}

void ainesyotto::naytaLomake(const KurssiLomake& l)
{
    const bool ennen = taytetaan_;
    taytetaan_ = true;
    const auto palauta = qScopeGuard([&] { taytetaan_ = ennen; });
    for (int i = 0; i < 10; ++i) {
        const QString t = teksti(l.kentat[size_t(i)]);
        if (askentta_[size_t(i)]->text() != t)
            askentta_[size_t(i)]->setText(t);
        idnumerot_[size_t(i)]->setText(teksti(l.idnumerot[size_t(i)]));
    }
    const QString alue = teksti(l.kentat[10]);
    if (askenttaA_->toPlainText() != alue)
        askenttaA_->setPlainText(alue);
}

void ainesyotto::naytaJohdetut(const opetusaine& aine)
{
    pituustieto_[0]->setText(teksti(viikkotuntiTeksti(aine.montaTuntiaKerralla())));
    pituustieto_[1]->setText(teksti(viikkotuntiTeksti(aine.montaKertaaViikossa())));
    laskeMaaraTieto(aine);
}

bool ainesyotto::laskeMaaraTieto(const opetusaine& aine)
{
    const MaaraTieto m = ::laskeMaaraTieto(App(), aine);
    vari(maaratieto_, m.mahtuu ? QColor(0, 0, 0) : QColor(180, 0, 0));
    maaratieto_->setText(teksti(m.teksti));
    return m.mahtuu;
}

void ainesyotto::taytaKentat(int rivi)
{
    const QTreeWidgetItem* r = rivi >= 0 ? kirjatut_->topLevelItem(rivi) : nullptr;
    const int32_t i = r ? etsiAine(App().aineet, lueInt32(r->text(3).toStdString()),
                                   lueInt32(r->text(2).toStdString()))
                        : -1;
    if (i < 0) {
        // No course, or one gone since the list was drawn: the next course.
        lahde_ = {};
        naytaLomake(tyhjaKurssiLomake());
        for (QLabel* l : {static_cast<QLabel*>(pituustieto_[0]),
                          static_cast<QLabel*>(pituustieto_[1]), maaratieto_})
            l->clear();
    } else {
        const opetusaine& aine = App().aineet[size_t(i)];
        lahde_ = {aine.idnro, i};
        naytaLomake(lomakeKurssista(App(), aine));
        naytaJohdetut(aine);
    }
    kenttaTiedotMuuttuneet_ = false;
}

void ainesyotto::paivita()
{
    // Like every change, a store waits while a build runs.
    if (lahde_.id <= 0 || App().laadintaOnMenossa)
        return;
    const opetusaine uusi = kurssiLomakkeesta(lomake());
    if (!Projektidokumentti::instanssi().paivitaAine(lahde_.id, lahde_.vihje, uusi, this))
        return; // gone: the document's signal has emptied the fields already
    kenttaTiedotMuuttuneet_ = false;
    lahde_.vihje = etsiAine(App().aineet, lahde_.id, lahde_.vihje);
    naytaJohdetut(uusi);
    // The row shows the stored names at once.
    if (QTreeWidgetItem* r = kirjatut_->topLevelItem(rivinAine(lahde_.id))) {
        r->setText(0, teksti(uusi.nimi));
        r->setText(1, teksti(uusi.apunimi));
    }
}

void ainesyotto::askentta_TextChange(int i)
{
    const bool tyhja = askentta_[size_t(i)]->text().isEmpty();
    if (i == 0)
        BevBut_[0]->setEnabled(!tyhja && !App().laadintaOnMenossa);
    if (i == 0 || i == 2 || i == 3 || i == 6 || i == 7 || i == 9)
        vari(StaticTeksti_[size_t(i)], tyhja ? QColor(190, 0, 0) : QColor(0, 0, 0));
    else if (i == 5)
        vari(StaticTeksti_[5], tyhja ? QColor(0, 0, 190) : QColor(0, 0, 0));
    if (i == 6 || i == 7)
        paivitaPopVali9();
    if (i == 6 || i == 9)
        naytaJako();
    if (!taytetaan_)
        kenttaTiedotMuuttuneet_ = true;
}

// Marked as the form is typed, not when a build leaves the course out.
void ainesyotto::naytaJako()
{
    const bool tasan = jakautuuKerroille(kurssiLomakkeesta(lomake()));
    jakotieto_->setText(tasan ? QString() : teksti(tk_kielet::ainesyotto_jako_ei_tasan()));
    vari(jakotieto_, QColor(180, 0, 0)); // the red of a full classroom
}

void ainesyotto::askentta_LostFocus(int i)
{
    if (lahde_.id > 0 && kenttaTiedotMuuttuneet_) {
        paivita();
        // A new display name: list again and show the course as stored.
        if (i == 0 && !kenttaTiedotMuuttuneet_)
            taytaKentat(listaaAineet(lahde_.id));
    }
    if (i == 6 || i == 7)
        paivitaPopVali9();
}

void ainesyotto::askenttaA_LostFocus()
{
    if (lahde_.id > 0 && kenttaTiedotMuuttuneet_)
        paivita();
}

void ainesyotto::kirjatut_Change()
{
    // The edit in progress belongs to the course it was typed for, whichever
    // of the field's leaving and the new selection Qt reports first.
    if (kenttaTiedotMuuttuneet_ && lahde_.id > 0)
        paivita();
    taytaKentat(valittuRivi());
    paivitaPoistoPainike();
}

void ainesyotto::paivitaPoistoPainike()
{
    BevBut_[1]->setEnabled(valittuRivi() >= 0 && !App().laadintaOnMenossa);
}

// Before a key acts on a field: keep the text the field had when this run of
// typing began, and for the classes, teachers and classroom its ids too. The
// key always goes on.
bool ainesyotto::kentanNappain(QObject* kohde, const QKeyEvent& /*nappain*/)
{
    int i = -1;
    for (int k = 0; k < 10; ++k)
        if (kohde == askentta_[size_t(k)])
            i = k;
    if (i < 0 && kohde != askenttaA_)
        return false;
    const int rivi = valittuRivi();
    if (!poistettu_.empty() && poistettu_.front().kenttatieto<QObject>() == kohde &&
        poistettu_.front().rivitieto() == rivi)
        return false;
    undoluokka u;
    if (i < 0) {
        u.setkenttatieto(static_cast<QObject*>(askenttaA_), askenttaA_->toPlainText().toStdString(),
                         rivi, 10);
        poistettu_ = {u};
    } else {
        u.setkenttatieto(static_cast<QObject*>(askentta_[size_t(i)]),
                         askentta_[size_t(i)]->text().toStdString(), rivi, i);
        poistettu_ = {u};
        if (i >= 2 && i <= 5) {
            undoluokka t;
            t.setkenttatietoTeksti(static_cast<QObject*>(idnumerot_[size_t(i)]),
                                   idnumerot_[size_t(i)]->text().toStdString(), rivi, i);
            poistettu_.push_back(t);
        }
    }
    poistettuAine_ = lahde_.id;
    return false;
}

bool ainesyotto::_EditUndo_Action()
{
    if (poistettu_.empty() || poistettu_.front().palautustyyppi() != 1 || App().laadintaOnMenossa)
        return false;
    const undoluokka f = poistettu_.front();
    const int k = f.osumannumero();
    // The record names its course by id: a row drawn since then, or a course
    // gone since, takes no text back.
    int rivi = -1;
    if (poistettuAine_ > 0) {
        rivi = rivinAine(poistettuAine_);
        if (rivi < 0) {
            poistettu_.clear();
            return false;
        }
        if (valittuRivi() != rivi)
            valitseRivi(rivi); // shows that course
    } else if (lahde_.id > 0) {
        poistettu_.clear(); // made on the fields of a new course, now gone
        return false;
    }
    QObject* kentta = f.kenttatieto<QObject>();
    auto* rivikentta = qobject_cast<QLineEdit*>(kentta);
    undoluokka r0;
    r0.setkenttatieto(kentta,
                      (rivikentta ? rivikentta->text() : askenttaA_->toPlainText()).toStdString(),
                      rivi, k);
    std::vector<undoluokka> uudet = {r0};
    if (k >= 2 && k <= 5 && poistettu_.size() > 1) {
        const undoluokka& b = poistettu_[1];
        auto* tunniste = qobject_cast<QLabel*>(b.kenttatietoTeksti<QObject>());
        if (!tunniste)
            throw NilObjectException();
        undoluokka r1;
        r1.setkenttatietoTeksti(static_cast<QObject*>(tunniste), tunniste->text().toStdString(),
                                rivi, k);
        uudet.push_back(r1);
        tunniste->setText(teksti(b.tekstitieto()));
    }
    if (k == 2 || k == 3 || k == 5) {
        // The field shows the names of the ids put back.
        KurssiLomake l = lomake();
        paivitaLomakkeenNimet(App(), l);
        naytaLomake(l);
        paivita();
    } else {
        if (rivikentta)
            rivikentta->setText(teksti(f.tekstitieto()));
        else
            askenttaA_->setPlainText(teksti(f.tekstitieto()));
        paivita();
    }
    if (k == 6 || k == 7)
        paivitaPopVali9();
    poistettu_ = std::move(uudet);
    poistettuAine_ = lahde_.id;
    return false;
}

void ainesyotto::haePaivitetytTiedotListaanJaKentille()
{
    const int rivi = listaaAineet(lahde_.id);
    if (lahde_.id > 0 && rivi >= 0 && !kenttaTiedotMuuttuneet_) {
        taytaKentat(rivi);
        return;
    }
    if (lahde_.id > 0 && rivi < 0) {
        taytaKentat(-1);
        return;
    }
    // Fields being typed keep their text; only the names of their ids follow.
    KurssiLomake l = lomake();
    paivitaLomakkeenNimet(App(), l);
    naytaLomake(l);
}
