// The resource editor's life: opening and closing, the menu commands, the
// editing lock, the focus that writes edits back, and how the window follows
// the project document.
#include "editors/gui/syottoikkuna.h"

#include "editors/resurssilomake.h"
#include "editors/resurssimuokkaus.h"
#include "model/appdata.h"
#include "model/jaksonaika.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "texts/tk_kielet.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace
{

constexpr size_t ikkunaRivi = 0; // the editor's row of the position and size tables

// Where the period at `vanha` of the week `ennen` stands in the week `nyt`:
// at its weekday and start, which its lessons and unavailable times follow
// too, else under the same names (a period with no start to read, or read
// anew with the week's other day words); -1 when the week lacks it.
int32_t jaksonUusiPaikka(const std::vector<resurssi>& ennen, size_t vanha,
                         const std::vector<resurssi>& nyt)
{
    const std::vector<std::string> paivalistat = tunnetutPaivalistat(App());
    const JaksonAika aika = jaksojenAjat(ennen, paivalistat)[vanha];
    if (aika.kello()) {
        const std::vector<JaksonAika> ajat = jaksojenAjat(nyt, paivalistat);
        const auto l = std::find_if(ajat.begin(), ajat.end(), [&](const JaksonAika& a) {
            return aikaAvain(a) == aikaAvain(aika);
        });
        if (l != ajat.end())
            return int32_t(l - ajat.begin());
    }
    const resurssi& r = ennen[vanha];
    const auto l = std::find_if(nyt.begin(), nyt.end(), [&](const resurssi& j) {
        return j.nimi == r.nimi && j.apunimi == r.apunimi;
    });
    return l == nyt.end() ? -1 : int32_t(l - nyt.begin());
}

void naytaJosMuuttui(QLineEdit* kentta, const std::string& t)
{
    if (kentta->text() != teksti(t))
        kentta->setText(teksti(t));
}

} // namespace

syottoIkkuna::syottoIkkuna(QWidget* parent) : editoriIkkuna(parent)
{
    CreateControls();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    Event_Open();
}

syottoIkkuna::~syottoIkkuna() = default;

QList<syottoIkkuna*> syottoIkkuna::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<syottoIkkuna>();
}

syottoIkkuna* syottoIkkuna::instanssi()
{
    if (syottoIkkuna* etu = IkkunaJarjestys::instanssi().etuinen<syottoIkkuna>())
        return etu;
    auto* uusi = new syottoIkkuna;
    uusi->show();
    return uusi;
}

int32_t syottoIkkuna::sivu() const
{
    return PagePanel1_->currentIndex();
}

void syottoIkkuna::Event_Open()
{
    setWindowTitle(teksti(tk_kielet::syottoIkkuna_Title()));
    ainevalikoima_->setHeaderLabels({teksti(tk_kielet::syotto_aine_otsi_aine()),
                                     teksti(tk_kielet::syotto_aine_otsi_vkotunti())});
    // Column 1 is as wide as its caption and figures, so that it shows whole
    // however narrow the window; column 0 takes the rest of the list.
    ainevalikoima_->header()->setMinimumSectionSize(20);
    ainevalikoima_->header()->setStretchLastSection(false);
    ainevalikoima_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ainevalikoima_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ainevalikoima_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    alustaAikaTaulukko();
    listaaResurssi(sivu());
    PopupMenu1_Change(0); // the captions read "Teachers" from the start
    viikko_ = App().tuntiajat;

    const auto& koko = App().ikkunoidenkoot[ikkunaRivi];
    QSize sisaltoKoko(665, 438);
    if (koko[0] > 0 && koko[1] > 0)
        sisaltoKoko = QSize(koko[0], koko[1]);
    const QWidget* valikko = menuWidget();
    const int valikonKorkeus = valikko && !valikko->isHidden() ? valikko->sizeHint().height() : 0;
    resize(sisaltoKoko.width(), sisaltoKoko.height() + valikonKorkeus);
    move(avausPaikka(App().ikkunoidenpaikat[ikkunaRivi], size()));

    for (int k = 0; k < 5; ++k) {
        jakaja1(k)->minX = 100 - PagePanel1_->x();
        jakaja1(k)->maxX = PagePanel1_->width() - 100 - PagePanel1_->x();
    }
    jakaja2_->minX = 404;
    jakaja2_->maxX = edellinenKoko_.width() - 12;
    jakaja3_->minY = 236;
    jakaja3_->maxY = edellinenKoko_.height() - 12;
    const auto& jakajat = App().resurssijakajat;
    for (int i = 0; i < 7; ++i) {
        const int32_t v = jakajat[size_t(i)];
        if (v <= 0)
            continue;
        if (i == 5)
            saadaJakaja2(v - 403, true);
        else if (i == 6)
            saadaJakaja3(v - 236, true);
        else
            saadaJakaja1(i, v - 136, true);
    }
    paivitaKayttoRajoitus();
    merkitseAvatuksi();
}

void syottoIkkuna::ikkunaSuljetaan()
{
    Projektidokumentti::instanssi().muistaIkkunanPaikka(ikkunaRivi, y(), x());
}

bool syottoIkkuna::kasitteleKomento(const QString& kohdeNimi)
{
    if (kohdeNimi == QLatin1String(komento::EditUndo)) {
        _EditUndo_Action();
        return true;
    }
    return tkIkkuna::kasitteleKomento(kohdeNimi);
}

void syottoIkkuna::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
    tila.salli(QLatin1String(komento::EditUndo), false);
}

bool syottoIkkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // A press on the Periods list whose focus change renamed a period was
    // aimed at a row that has moved since: the renamed period stays chosen.
    if (tapahtuma->type() == QEvent::MouseButtonPress && jaksotSiirtyivat_ &&
        kohde == kirjatut(lajiTuntiaika)->viewport()) {
        jaksotSiirtyivat_ = false;
        return true;
    }
    return editoriIkkuna::eventFilter(kohde, tapahtuma);
}

void syottoIkkuna::kenttaTuli(QObject* kohde)
{
    // The grid's cursor stands on a day cell whenever the grid has the focus.
    if (kohde == aikaTaulukko_)
        asetaRuudukonKohdistin(0, 0);
    for (int k = 0; k < 5; ++k)
        if (kohde == kirjatut(k))
            listaAktiivinen_[size_t(k)] = true;
}

void syottoIkkuna::kenttaPoistui(QObject* kohde)
{
    if (kohde == aikaTaulukko_) {
        paivitaVaratutTunnit();
        return;
    }
    for (int k = 0; k < 5; ++k) {
        if (kohde == kirjatut(k)) {
            listaAktiivinen_[size_t(k)] = false;
        } else if (kohde == nimiketta(k)) {
            paivitaKenttaTiedot(k);
            listaaResurssi(k);
        } else if (onLomakkeenKentta(k, kohde)) {
            paivitaKenttaTiedot(k);
        }
    }
}

void syottoIkkuna::painettiin()
{
    // In a window in the background a press moves the focus without a
    // focus-out: the edit in progress goes to its record before the press
    // can choose another.
    luovutaMuokkaus();
}

void syottoIkkuna::luovutaMuokkaus()
{
    // Only the page shown: another page may show a record as it was before
    // another window changed it.
    const int k = sivu();
    if (paivitaKenttaTiedot(k))
        listaaResurssi(k); // a new name shows in the list
    paivitaVaratutTunnit();
}

void syottoIkkuna::paivitaKayttoRajoitus()
{
    const bool lukossa = App().laadintaOnMenossa;
    PagePanel1_->setEnabled(!lukossa);
    for (int i : {0, 2})
        BevBut(i)->setEnabled(!lukossa);
    PBlisaa_->setEnabled(!lukossa);
    PBclear_->setEnabled(!lukossa);
    paivitaPoistoPainike();
}

void syottoIkkuna::projektiMuuttui(const Muutos& m)
{
    const int p = sivu();
    switch (m.laji) {
    case MuutosLaji::lukitus:
        paivitaKayttoRajoitus();
        break;
    case MuutosLaji::projekti:
        // Every record is new: nothing shown so far belongs to one.
        for (int k = 0; k < 5; ++k) {
            valitseRivi(k, -1);
            tyhjennaKentat(k);
        }
        alustaAikaTaulukko();
        aikaTaulukko_->setEnabled(false);
        tyhjennaAineet();
        listaaResurssi(p);
        viikko_ = App().tuntiajat;
        break;
    case MuutosLaji::tuntiajat:
        if (m.tietue < 0 && !seuraaJaksoa())
            unohdaKorvatut(lajiTuntiaika, lajiTuntiaika);
        viikko_ = App().tuntiajat;
        alustaAikaTaulukko();
        if (p == lajiTuntiaika)
            listaaResurssi(p);
        unohdaPoistuneet();
        taytaKruksit();
        break;
    case MuutosLaji::resurssit:
        if (m.tietue < 0)
            unohdaKorvatut(lajiOpettaja, lajiTila);
        listaaResurssi(p);
        unohdaPoistuneet();
        // Another window changed the record shown here: show it as it is now.
        if (m.lahettaja != this && m.tietuelaji == p && m.tietue > 0 &&
            sivut_[size_t(p)].lahde.id == m.tietue)
            taytaKentat(p);
        if (m.korvattu && sivut_[size_t(p)].lahde.id > 0)
            taytaAineet(); // the courses lost the deleted resource
        break;
    case MuutosLaji::aineet:
        paivitaNakyvaPaneli();
        break;
    default:
        break;
    }
}

// A whole list was replaced (periods made anew, a list imported): a shown
// id may now name another record, so the pages from ensin to viimeinen show
// nothing rather than write the old values into the new record.
void syottoIkkuna::unohdaKorvatut(int ensin, int viimeinen)
{
    for (int k = ensin; k <= viimeinen; ++k) {
        if (sivut_[size_t(k)].lahde.id <= 0)
            continue;
        valitseRivi(k, -1);
        tyhjennaKentat(k);
        if (k == sivu()) {
            aikaTaulukko_->setEnabled(false);
            tyhjennaAineet();
        }
    }
}

// The week was put in a new order (a period renamed or added in another
// window, a generated or imported week), and the ids follow the places. The
// period the Periods page shows stays chosen under the id it has now, and
// its fields keep what was typed into them and not yet written; the rest
// they show as the period is now.
bool syottoIkkuna::seuraaJaksoa()
{
    constexpr int k = lajiTuntiaika;
    Sivu& s = sivut_[size_t(k)];
    if (sivu() != k || s.lahde.id <= 0)
        return false;
    const int32_t vanha = etsiResurssi(viikko_, s.lahde.id, s.lahde.vihje);
    if (vanha < 0)
        return false;
    const std::vector<resurssi>& jaksot = App().tuntiajat;
    const int32_t i = jaksonUusiPaikka(viikko_, size_t(vanha), jaksot);
    if (i < 0)
        return false;
    const ResurssiLomake ennen = lomakeResurssista(viikko_[size_t(vanha)]);
    const ResurssiLomake naytetty = lueLomake(k);
    ResurssiLomake lomake = lomakeResurssista(jaksot[size_t(i)]);
    if (naytetty.nimi != ennen.nimi)
        lomake.nimi = naytetty.nimi;
    if (naytetty.apunimi != ennen.apunimi)
        lomake.apunimi = naytetty.apunimi;
    if (naytetty.koko != ennen.koko)
        lomake.koko = naytetty.koko;
    s.lahde = {jaksot[size_t(i)].idnro, i};
    listaaResurssi(k);
    for (int r = 0; r < kirjatut(k)->topLevelItemCount(); ++r)
        if (rivinTietue(k, r).id == s.lahde.id) {
            valitseRivi(k, r);
            break;
        }
    // Only what changes is written: the field being typed in keeps its
    // cursor.
    naytaJosMuuttui(s.nimiketta, lomake.nimi);
    naytaJosMuuttui(s.apunimi, lomake.apunimi);
    naytaJosMuuttui(s.idnumero, lomake.idnumero);
    naytaJosMuuttui(s.maarakentta, lomake.koko);
    if (s.kuvauskentta->toPlainText() != teksti(lomake.kuvaus))
        s.kuvauskentta->setPlainText(teksti(lomake.kuvaus));
    return true;
}

// Fields and marks whose record is gone show nothing and write nowhere.
void syottoIkkuna::unohdaPoistuneet()
{
    for (int k = 0; k < 4; ++k) {
        const Lahde l = sivut_[size_t(k)].lahde;
        if (l.id > 0 && !tietue(k, l)) {
            tyhjennaKentat(k);
            if (k == sivu()) {
                aikaTaulukko_->setEnabled(false);
                tyhjennaAineet();
            }
        }
    }
    if (merkkienLahde_.id > 0 && !tietue(merkkienLaji_, merkkienLahde_))
        tyhjennaKruksit();
}

void rekisteroiResurssiIkkuna()
{
    rekisteroiIkkunatehdas(QLatin1String(komento::ExtraSyotto), [] { (new syottoIkkuna)->show(); });
}
