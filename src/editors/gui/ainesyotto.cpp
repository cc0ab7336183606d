// The course editor's life: opening and closing, the menu commands, the
// focus that writes edits back, and how the window follows the project
// document.
#include "editors/gui/ainesyotto.h"

#include "editors/kurssimuokkaus.h"
#include "model/appdata.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "texts/tk_kielet.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace
{

constexpr size_t paikkaRivi = 2;   // the editor's row of the position table
constexpr size_t kokoRivi = 1;     // and of the size table
constexpr int jakajanPaikka = 202; // the splitter's first place

} // namespace

ainesyotto::ainesyotto(QWidget* parent) : editoriIkkuna(parent)
{
    CreateControls();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    Event_Open();
}

ainesyotto::~ainesyotto() = default;

QList<ainesyotto*> ainesyotto::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<ainesyotto>();
}

void ainesyotto::Event_Open()
{
    setWindowTitle(teksti(tk_kielet::ainesyotto_Title()));
    kirjatut_->setHeaderLabels({teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_5())});
    taytaPopValikot(App().ryh, 2);
    taytaPopValikot(App().opet, 3);
    taytaPopValikot(App().tilat, 5);
    paivitaPopVali9();

    const auto& koko = App().ikkunoidenkoot[kokoRivi];
    QSize sisaltoKoko(650, 460);
    if (koko[0] > 0 && koko[1] > 0)
        sisaltoKoko = QSize(koko[0], koko[1]).expandedTo(centralWidget()->minimumSize());
    const QWidget* valikko = menuWidget();
    const int valikonKorkeus = valikko && !valikko->isHidden() ? valikko->sizeHint().height() : 0;
    resize(sisaltoKoko.width(), sisaltoKoko.height() + valikonKorkeus);
    move(avausPaikka(App().ikkunoidenpaikat[paikkaRivi], size()));

    jakaja_->minX = 130;
    jakaja_->maxX = sisaltoKoko.width() - 404;
    if (App().ainejakaja > 0)
        saadaJakaja(App().ainejakaja - jakajanPaikka, true);
    listaaAineet();
    paivitaKayttoRajoitus();
    merkitseAvatuksi();
}

void ainesyotto::ikkunaSuljetaan()
{
    Projektidokumentti::instanssi().muistaIkkunanPaikka(paikkaRivi, y(), x());
}

bool ainesyotto::kasitteleKomento(const QString& kohdeNimi)
{
    if (kohdeNimi == QLatin1String(komento::EditUndo)) {
        _EditUndo_Action();
        return true;
    }
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void ainesyotto::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
    // Undo is offered while there is a field edit to take back.
    tila.salli(QLatin1String(komento::EditUndo), !poistettu_.empty());
}

void ainesyotto::kenttaPoistui(QObject* kohde)
{
    if (kohde == askenttaA_) {
        askenttaA_LostFocus();
        return;
    }
    for (int i = 0; i < 10; ++i)
        if (kohde == askentta_[size_t(i)])
            askentta_LostFocus(i);
}

void ainesyotto::luovutaMuokkaus()
{
    if (kenttaTiedotMuuttuneet_ && lahde_.id > 0)
        paivita();
}

void ainesyotto::projektiMuuttui(const Muutos& m)
{
    switch (m.laji) {
    case MuutosLaji::lukitus:
        paivitaKayttoRajoitus();
        break;
    case MuutosLaji::projekti:
        // Every record is new: nothing shown so far belongs to one.
        lahde_ = {};
        poistettu_.clear();
        listaaAineet();
        taytaKentat(-1);
        taytaPopValikot(App().ryh, 2);
        taytaPopValikot(App().opet, 3);
        taytaPopValikot(App().tilat, 5);
        break;
    case MuutosLaji::resurssit:
        taytaPopValikot(App().ryh, 2);
        taytaPopValikot(App().opet, 3);
        taytaPopValikot(App().tilat, 5);
        if (m.korvattu)
            poistettu_.clear(); // a kept label could bring the deleted resource back
        haePaivitetytTiedotListaanJaKentille();
        break;
    case MuutosLaji::aineet:
        if (m.lahettaja != this)
            muutkinAineet(m);
        break;
    default:
        break;
    }
}

// Another window added, changed or deleted a course: list again, keeping
// the course shown here; show it again when it was the one changed, and
// nothing when it is gone.
void ainesyotto::muutkinAineet(const Muutos& m)
{
    const int rivi = listaaAineet(lahde_.id);
    if (lahde_.id <= 0)
        return;
    if (rivi < 0) {
        poistettu_.clear();
        taytaKentat(-1);
        return;
    }
    lahde_.vihje = etsiAine(App().aineet, lahde_.id, lahde_.vihje);
    // This course changed, or courses did wholesale: show what is stored
    // now, unless an edit of its own waits here.
    if ((m.tietue == lahde_.id || m.tietue < 0) && !kenttaTiedotMuuttuneet_)
        taytaKentat(rivi);
}

void rekisteroiAineIkkuna()
{
    rekisteroiIkkunatehdas(QLatin1String(komento::ExtraAineSyotto),
                           [] { (new ainesyotto)->show(); });
}
