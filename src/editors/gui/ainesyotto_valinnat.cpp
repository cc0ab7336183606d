// The course editor's pickers of classes, teachers, classrooms and lesson
// blocks, its icon buttons (add, delete, empty the fields) with their hidden
// twins, and the editing lock.
#include "editors/gui/ainesyotto.h"

#include "editors/kurssilomake.h"
#include "editors/kurssimuokkaus.h"
#include "model/appdata.h"
#include "model/luvut.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace aine
{

void PopVali::keyPressEvent(QKeyEvent* tapahtuma)
{
    const Qt::KeyboardModifiers muut =
        tapahtuma->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int n = tapahtuma->key();
    const bool siirto = n == Qt::Key_Up || n == Qt::Key_Down || n == Qt::Key_PageUp ||
                        n == Qt::Key_PageDown || n == Qt::Key_Home || n == Qt::Key_End;
    const QString t = tapahtuma->text();
    const bool kirjain = !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isSpace();
    if (muut == Qt::NoModifier && (siirto || kirjain) && count() > 0) {
        if (!view()->isVisible())
            showPopup();
        if (kirjain)
            view()->keyboardSearch(t);
        return;
    }
    QComboBox::keyPressEvent(tapahtuma);
}

void PopVali::showPopup()
{
    QComboBox::showPopup();
    if (count() == 0)
        return;
    int rivi = avausRivi ? avausRivi() : -1;
    const auto kaytettava = [this](int r) {
        return r >= 0 && r < count() &&
               (model()->flags(model()->index(r, modelColumn(), rootModelIndex())) &
                Qt::ItemIsEnabled);
    };
    if (!kaytettava(rivi))
        rivi = 0;
    const QModelIndex kohta = model()->index(rivi, modelColumn(), rootModelIndex());
    // Selected as well as current, so that the row Return takes is drawn.
    view()->selectionModel()->setCurrentIndex(kohta, QItemSelectionModel::ClearAndSelect);
    view()->scrollTo(kohta, QAbstractItemView::PositionAtCenter);
}

void PopVali::wheelEvent(QWheelEvent* tapahtuma)
{
    tapahtuma->ignore();
}

} // namespace aine

namespace
{

// The rows of a picker, each name also kept as the row's data; the list as
// wide as its longest name.
void taytaPoiminta(QComboBox* p, const QStringList& nimet, bool erotin)
{
    const QSignalBlocker esto(p);
    p->clear();
    if (nimet.isEmpty())
        return;
    const QFontMetrics fm(p->view()->font());
    int leveys = 0;
    for (const QString& nimi : nimet) {
        p->addItem(nimi, nimi);
        leveys = std::max(leveys, fm.horizontalAdvance(nimi));
    }
    if (erotin)
        p->insertSeparator(p->count());
    const QString tyhjenna = teksti(tk_kielet::yleinen_popvalikko_tyhjenna_kentat());
    p->addItem(tyhjenna);
    leveys = std::max(leveys, fm.horizontalAdvance(tyhjenna));
    const int vieritys = p->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    p->view()->setMinimumWidth(std::min(leveys + vieritys + 4 * fm.averageCharWidth(), 400));
    p->setCurrentIndex(-1);
}

} // namespace

void ainesyotto::taytaPopValikot(const std::vector<resurssi>& lista, int i)
{
    std::vector<int32_t>* varasto = i == 2   ? &pop2idVarasto_
                                    : i == 3 ? &pop3idVarasto_
                                    : i == 5 ? &pop5idVarasto_
                                             : nullptr;
    // With no resource left the picker offers none: a deleted one can
    // never be chosen.
    QStringList nimet;
    std::vector<int32_t> idt;
    for (const resurssi& r : lista) {
        nimet << teksti(r.nimi);
        idt.push_back(r.idnro);
    }
    taytaPoiminta(PopVali_.at(size_t(i)), nimet, true);
    if (i == 3)
        taytaPoiminta(PopVali_[4], nimet, true); // the optional teachers, row for row
    if (varasto)
        *varasto = std::move(idt);
}

int ainesyotto::avausRivi(int i) const
{
    const std::vector<int32_t>* varasto = i == 2             ? &pop2idVarasto_
                                          : i == 3 || i == 4 ? &pop3idVarasto_
                                          : i == 5           ? &pop5idVarasto_
                                                             : nullptr;
    if (!varasto)
        return PopVali_.at(size_t(i))->findData(askentta_.at(size_t(i))->text());
    // The classes open at the one named last, beside which the next one
    // usually stands.
    const std::string tunniste = idnumerot_.at(size_t(i))->text().toStdString();
    const std::vector<int32_t> idt =
        i == 2 ? lueRyhmaTunnisteet(tunniste) : std::vector<int32_t>{lueInt32(tunniste)};
    if (idt.empty() || idt.back() <= 0)
        return -1;
    const auto kohta = std::find(varasto->begin(), varasto->end(), idt.back());
    return kohta == varasto->end() ? -1 : int(kohta - varasto->begin());
}

void ainesyotto::paivitaPopVali9()
{
    QStringList valinnat;
    for (const std::string& t : jaksoValinnat(lomake()))
        valinnat << teksti(t);
    taytaPoiminta(PopVali_[9], valinnat, false);
    if (valinnat.isEmpty())
        PopVali_[9]->addItem(teksti(tk_kielet::yleinen_popvalikko_tyhjenna_kentat()));
}

void ainesyotto::PopVali_Change(QObject* lahettaja, int rivi)
{
    const int i = aine::indeksi<aine::PopVali>(lahettaja);
    const aine::PopVali* p = PopVali_.at(size_t(i));
    const int riveja = p->count();
    if (rivi < 0 || rivi >= riveja || App().laadintaOnMenossa)
        return;
    // The choice can be taken back like a typed edit.
    const int valittu = valittuRivi();
    undoluokka kentta, tunniste;
    kentta.setkenttatieto(static_cast<QObject*>(askentta_[size_t(i)]),
                          askentta_[size_t(i)]->text().toStdString(), valittu, i);
    tunniste.setkenttatietoTeksti(static_cast<QObject*>(idnumerot_[size_t(i)]),
                                  idnumerot_[size_t(i)]->text().toStdString(), valittu, i);
    poistettu_ = {kentta, tunniste};
    poistettuAine_ = lahde_.id;

    KurssiLomake l = lomake();
    // The last row clears: known by its place, so a resource that happens to
    // bear its name is still that resource.
    if (rivi == riveja - 1) {
        tyhjennaLomakkeenKentta(l, i);
    } else {
        const std::vector<int32_t>* varasto = i == 2             ? &pop2idVarasto_
                                              : i == 3 || i == 4 ? &pop3idVarasto_
                                              : i == 5           ? &pop5idVarasto_
                                                                 : nullptr;
        int32_t id = 0;
        if (varasto) {
            if (size_t(rivi) >= varasto->size())
                return; // the separator
            id = (*varasto)[size_t(rivi)];
        }
        valitseLomakkeelle(l, i, p->itemData(rivi).toString().toStdString(), id);
    }
    naytaLomake(l);
    paivita();
}

void ainesyotto::BevBut_Action(QObject* lahettaja)
{
    suoritaPainike(aine::indeksi<aine::BevBut>(lahettaja));
}

void ainesyotto::Painike_Action(QObject* lahettaja)
{
    // The hidden twins: add, store, empty the fields, delete.
    static constexpr int komennot[4] = {0, -1, 2, 1};
    const int i = aine::indeksi<aine::Painike>(lahettaja);
    if (komennot[i] < 0)
        paivita();
    else
        suoritaPainike(komennot[i]);
}

void ainesyotto::suoritaPainike(int painike)
{
    if (painike == 0)
        lisaa();
    else if (painike == 1)
        poista();
    else if (painike == 2)
        tyhjennaKentat();
}

void ainesyotto::lisaa()
{
    // Like the fields, add waits while a build runs.
    if (App().laadintaOnMenossa || askentta_[0]->text().isEmpty())
        return;
    const bool valittuna = valittuRivi() >= 0;
    const int32_t id = Projektidokumentti::instanssi().lisaaAine(kurssiLomakkeesta(lomake()), this);
    if (id == 0)
        return;
    // With a course shown, the copy just made is shown; else the fields
    // wait empty for the next course.
    taytaKentat(listaaAineet(valittuna ? id : 0));
}

void ainesyotto::poista()
{
    const int rivi = valittuRivi();
    if (App().laadintaOnMenossa || rivi < 0)
        return;
    const QTreeWidgetItem* r = kirjatut_->topLevelItem(rivi);
    const int32_t id = lueInt32(r->text(3).toStdString());
    const int32_t vihje = lueInt32(r->text(2).toStdString());
    const int32_t i = etsiAine(App().aineet, id, vihje);
    if (i < 0 || !vahvistaPoisto(App().aineet[size_t(i)].nimi, lajiAine, id, vihje))
        return;
    Projektidokumentti::instanssi().poistaAine(id, vihje, this);
    listaaAineet();
    taytaKentat(-1);
}

void ainesyotto::tyhjennaKentat()
{
    luovutaFokus(); // an edit in progress reaches its course first
    {
        const bool ennen = listataan_;
        listataan_ = true;
        valitseRivi(-1);
        listataan_ = ennen;
    }
    taytaKentat(-1);
    paivitaPoistoPainike();
    // Emptied for the next course, whose name is typed first.
    askentta_[0]->setFocus(Qt::OtherFocusReason);
}

void ainesyotto::paivitaKayttoRajoitus()
{
    const bool lukossa = App().laadintaOnMenossa;
    GBox_->setEnabled(!lukossa);
    kirjatut_->setEnabled(!lukossa);
    BevBut_[0]->setEnabled(!lukossa && !askentta_[0]->text().isEmpty());
    paivitaPoistoPainike();
}
