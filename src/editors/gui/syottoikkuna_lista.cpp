// The resource editor's lists and fields: listing a kind, filling and
// emptying the fields, writing them back, the required-field colouring and
// the one undo record of a field edit.
#include "editors/gui/syottoikkuna.h"

#include "editors/resurssilomake.h"
#include "editors/resurssimuokkaus.h"
#include "model/appdata.h"
#include "model/luvut.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>

namespace
{
const QColor pakollinen(190, 0, 0);
}

int syottoIkkuna::valittuRivi(int k) const
{
    const QList<QTreeWidgetItem*> valitut = kirjatut(k)->selectedItems();
    return valitut.isEmpty() ? -1 : kirjatut(k)->indexOfTopLevelItem(valitut.front());
}

// A row chosen by code: whoever chooses it fills or empties the fields.
void syottoIkkuna::valitseRivi(int k, int rivi)
{
    const bool ennen = listataan_;
    listataan_ = true;
    const auto palauta = qScopeGuard([&] { listataan_ = ennen; });
    QTreeWidget* lista = kirjatut(k);
    if (rivi < 0 || rivi >= lista->topLevelItemCount()) {
        lista->clearSelection();
        lista->setCurrentItem(nullptr);
        return;
    }
    lista->setCurrentItem(lista->topLevelItem(rivi));
}

syottoIkkuna::Lahde syottoIkkuna::rivinTietue(int k, int rivi) const
{
    const QTreeWidgetItem* r = kirjatut(k)->topLevelItem(rivi);
    if (!r)
        return {};
    return {lueInt32(r->text(3).toStdString()), lueInt32(r->text(2).toStdString())};
}

const resurssi* syottoIkkuna::tietue(int32_t laji, Lahde lahde) const
{
    const std::vector<resurssi>* lista = App().resurssitLajille(laji);
    if (!lista)
        return nullptr;
    const int32_t i = etsiResurssi(*lista, lahde.id, lahde.vihje);
    return i < 0 ? nullptr : &(*lista)[size_t(i)];
}

ResurssiLomake syottoIkkuna::lueLomake(int k) const
{
    const Sivu& s = sivut_.at(size_t(k));
    return {s.nimiketta->text().toStdString(), s.apunimi->text().toStdString(),
            s.idnumero->text().toStdString(), s.maarakentta->text().toStdString(),
            s.kuvauskentta->toPlainText().toStdString()};
}

bool syottoIkkuna::onLomakkeenKentta(int k, const QObject* kohde) const
{
    const Sivu& s = sivut_.at(size_t(k));
    return kohde == s.nimiketta || kohde == s.apunimi || kohde == s.maarakentta ||
           kohde == s.kuvauskentta;
}

resurssi syottoIkkuna::kenttienTietue(int k, const resurssi& pohja) const
{
    return resurssiLomakkeesta(lueLomake(k), pohja);
}

void syottoIkkuna::naytaLomake(int k, const ResurssiLomake& lomake)
{
    Sivu& s = sivut_.at(size_t(k));
    s.nimiketta->setText(teksti(lomake.nimi));
    s.apunimi->setText(teksti(lomake.apunimi));
    s.idnumero->setText(teksti(lomake.idnumero));
    s.maarakentta->setText(teksti(lomake.koko));
    s.kuvauskentta->setPlainText(teksti(lomake.kuvaus));
}

void syottoIkkuna::listaaResurssi(int32_t laji)
{
    const std::vector<resurssi>* lista = App().resurssitLajille(laji);
    if (!lista)
        return; // the fifth page lists nothing
    QTreeWidget* l = kirjatut(laji);
    const int valittu = valittuRivi(laji);
    const int32_t muistettu = valittu >= 0 ? rivinTietue(laji, valittu).id : 0;
    {
        const bool ennen = listataan_;
        listataan_ = true;
        const auto palauta = qScopeGuard([&] { listataan_ = ennen; });
        l->clear();
        QList<QTreeWidgetItem*> rivit;
        for (size_t i = 0; i < lista->size(); ++i) {
            const resurssi& r = (*lista)[i];
            rivit.append(new QTreeWidgetItem(
                {teksti(r.nimi), teksti(r.apunimi), QString::number(i), QString::number(r.idnro)}));
        }
        l->addTopLevelItems(rivit);
        if (muistettu > 0)
            for (int i = 0; i < rivit.size(); ++i)
                if (rivinTietue(laji, i).id == muistettu) {
                    valitseRivi(laji, i);
                    break;
                }
    }
    paivitaPoistoPainike();
}

void syottoIkkuna::PopupMenu1_Change(int rivi)
{
    if (rivi < 0 || rivi > 3)
        return;
    PagePanel1_->setCurrentIndex(rivi); // a new page runs PagePanel1_Change now
    tyhjennaKruksit();
    tyhjennaAineet();
    aikaTaulukko_->setEnabled(false);
    const QString nimi = PopupMenu1_->itemText(rivi);
    listaotsi(rivi)->setText(nimi);
    kirjatut(rivi)->setHeaderLabels({nimi});
    paivitaPoistoPainike();
}

void syottoIkkuna::PagePanel1_Change(int uusiSivu)
{
    if (uusiSivu < 0 || uusiSivu > 4)
        return;
    listaaResurssi(uusiSivu);
    // The fields start empty, so no row of the list stays chosen.
    valitseRivi(uusiSivu, -1);
    tyhjennaKentat(uusiSivu);
    poistettu_.clear();
    paivitaPoistoPainike();
}

void syottoIkkuna::taytaKentat(int32_t laji)
{
    if (laji < 0 || laji > 3)
        return;
    const int r = valittuRivi(laji);
    if (r < 0)
        return;
    suojaa("sitke", [&] {
        const Lahde l = rivinTietue(laji, r);
        const resurssi* t = tietue(laji, l);
        if (!t) {
            tyhjennaKentat(laji); // gone since the list was drawn
            return;
        }
        const std::vector<resurssi>& lista = *App().resurssitLajille(laji);
        sivut_[size_t(laji)].lahde = {t->idnro, int32_t(t - lista.data())};
        naytaLomake(laji, lomakeResurssista(*t));
        tyhjennaKruksit();
        if (onMuokattavaLaji(laji))
            taytaKruksit();
    });
}

void syottoIkkuna::tyhjennaKentat(int32_t laji)
{
    Sivu& s = sivut_.at(size_t(laji));
    s.lahde = {};
    s.nimiketta->clear();
    s.apunimi->clear();
    s.idnumero->clear();
    s.kuvauskentta->clear();
    s.maarakentta->clear();
    tyhjennaKruksit();
}

bool syottoIkkuna::paivitaKenttaTiedot(int32_t laji)
{
    // A write may ask first (a period's new week), and the question takes
    // the focus and is answered by a press or a key: each of these hands
    // the fields over again, and they still hold the edit being asked about.
    if (luovutetaan_)
        return false;
    luovutetaan_ = true;
    const auto palauta = qScopeGuard([&] { luovutetaan_ = false; });
    if (laji == lajiTuntiaika)
        return paivitaJakso();
    if (!onMuokattavaLaji(laji))
        return false;
    const Sivu& s = sivut_[size_t(laji)];
    const resurssi* t = s.lahde.id > 0 ? tietue(laji, s.lahde) : nullptr;
    if (!t)
        return false;
    const resurssi uusi = kenttienTietue(laji, *t);
    // Leaving a field unchanged is no change of the project.
    if (uusi == *t)
        return false;
    return Projektidokumentti::instanssi().paivitaResurssi(laji, s.lahde.id, s.lahde.vihje, uusi,
                                                           this);
}

bool syottoIkkuna::paivitaJakso()
{
    const Sivu& s = sivut_[size_t(lajiTuntiaika)];
    const resurssi* t = s.lahde.id > 0 ? tietue(lajiTuntiaika, s.lahde) : nullptr;
    if (!t)
        return false;
    const resurssi uusi = kenttienTietue(lajiTuntiaika, *t);
    if (uusi.nimi == t->nimi && uusi.apunimi == t->apunimi)
        return false;
    const int32_t vanhaId = s.lahde.id;
    const int32_t id =
        Projektidokumentti::instanssi().paivitaJakso(vanhaId, s.lahde.vihje, uusi, this);
    // Renamed, the period stands at its weekday and start's place and is
    // chosen there; refused, the fields show it as it is.
    listaaResurssi(lajiTuntiaika);
    for (int i = 0; id > 0 && i < kirjatut(lajiTuntiaika)->topLevelItemCount(); ++i)
        if (rivinTietue(lajiTuntiaika, i).id == id) {
            valitseRivi(lajiTuntiaika, i);
            break;
        }
    if (valittuRivi(lajiTuntiaika) >= 0)
        taytaKentat(lajiTuntiaika);
    else
        tyhjennaKentat(lajiTuntiaika);
    if (id > 0 && id != vanhaId) {
        // The rows moved: a press already on its way when they did (the
        // one whose focus change wrote the period) is dropped.
        jaksotSiirtyivat_ = true;
        QMetaObject::invokeMethod(
            this, [this] { jaksotSiirtyivat_ = false; }, Qt::QueuedConnection);
    }
    return id > 0;
}

void syottoIkkuna::virkista()
{
    listaaResurssi(sivu());
    listaaAjat();
}

void syottoIkkuna::paivitaNakyvaPaneli()
{
    const int k = sivu();
    const int ennen = valittuRivi(k);
    listaaResurssi(k); // selects the same record again, by its id
    if (ennen < 0)
        return;
    if (valittuRivi(k) < 0) {
        tyhjennaKentat(k);
        aikaTaulukko_->setEnabled(false);
        tyhjennaAineet();
        return;
    }
    taytaKentat(k);
    aikaTaulukko_->setEnabled(onMuokattavaLaji(k));
    taytaAineet();
}

void syottoIkkuna::kirjatut_Change(QObject* lahettaja)
{
    if (listataan_)
        return;
    // The user chose the row, by key or by a press, in a window in front or
    // behind: the fields follow it (code that chooses a row fills them itself).
    const int k = jasenenIndeksi<syotto::kirjatut>(lahettaja);
    // An edit still in the fields belongs to the record they showed.
    if (k == sivu())
        luovutaMuokkaus();
    naytaValittu(k);
    paivitaPoistoPainike();
}

void syottoIkkuna::naytaValittu(int k)
{
    if (valittuRivi(k) >= 0) {
        taytaKentat(k);
        if (k != lajiTuntiaika)
            aikaTaulukko_->setEnabled(true);
        taytaAineet();
    } else {
        tyhjennaKentat(k);
        aikaTaulukko_->setEnabled(false);
        tyhjennaAineet();
    }
}

void syottoIkkuna::paivitaPoistoPainike()
{
    const int p = sivu();
    const bool sallittu = onMuokattavaLaji(p) && valittuRivi(p) >= 0 && !App().laadintaOnMenossa;
    BevBut(1)->setEnabled(sallittu);
    Bpoisto_->setEnabled(sallittu);
}

void syottoIkkuna::asetaPakollisuusVari(QLabel* otsikko, bool tyhja)
{
    QPalette p = otsikko->palette();
    p.setColor(QPalette::WindowText, tyhja ? pakollinen : QColor(0, 0, 0));
    otsikko->setPalette(p);
}

void syottoIkkuna::nimiketta_TextChange(int k)
{
    const bool tyhja = nimiketta(k)->text().isEmpty();
    if (!tyhja || k != lajiTuntiaika)
        asetaPakollisuusVari(Otsinimi(k), tyhja);
}

void syottoIkkuna::maarakentta_TextChange(int k)
{
    if (k == lajiRyhma || k == lajiTila)
        asetaPakollisuusVari(Otsimaara(k), maarakentta(k)->text().isEmpty());
}

// Before a key changes a name, full-name or size field: keep the text the
// field had when this run of typing began. The key always goes on. Keys on
// the grid move its cursor and mark its cells.
bool syottoIkkuna::kentanNappain(QObject* kohde, const QKeyEvent& nappain)
{
    if (kohde == aikaTaulukko_)
        return aikaTaulukko_KeyDown(nappain);
    for (int k = 0; k < 5; ++k) {
        QLineEdit* kentta = nullptr;
        if (kohde == nimiketta(k) || kohde == apunimi(k))
            kentta = static_cast<QLineEdit*>(kohde);
        else if (kohde == maarakentta(k)) {
            kentta = maarakentta(k);
            maarakentta_TextChange(k);
        }
        if (!kentta)
            continue;
        const int rivi = valittuRivi(k);
        if (!poistettu_.empty() && poistettu_.front().kenttatieto<QLineEdit>() == kentta &&
            poistettu_.front().rivitieto() == rivi)
            return false;
        undoluokka u;
        u.setkenttatieto(kentta, kentta->text().toStdString(), rivi, sivut_[size_t(k)].lahde.id);
        poistettu_ = {u};
        return false;
    }
    return false;
}

bool syottoIkkuna::_EditUndo_Action()
{
    if (poistettu_.empty() || poistettu_.front().palautustyyppi() != 1)
        return false;
    const undoluokka u = poistettu_.front();
    const int k = sivu();
    auto* kentta = u.kenttatieto<QLineEdit>();
    const int rivi = u.rivitieto();
    const bool sivun = kentta == nimiketta(k) || kentta == apunimi(k) || kentta == maarakentta(k);
    // A row that no longer holds the record the edit was made on (a delete
    // moved the rows) takes no text back.
    if (!sivun || (rivi >= 0 && rivinTietue(k, rivi).id != u.osumannumero())) {
        poistettu_.clear();
        return false;
    }
    valitseRivi(k, rivi);
    taytaKentat(k); // the other fields show that record, not a later one
    undoluokka uusi;
    uusi.setkenttatieto(kentta, kentta->text().toStdString(), rivi, u.osumannumero());
    kentta->setText(teksti(u.tekstitieto()));
    if (rivi >= 0)
        paivitaKenttaTiedot(k);
    if (kentta == nimiketta(k))
        listaaResurssi(k);
    poistettu_ = {uusi};
    return false;
}
