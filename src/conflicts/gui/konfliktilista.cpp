// The conflict window's list: refresh requests, the rebuild from a result,
// the one-second timer and the user's sort.
#include "conflicts/gui/konfliktiikkuna.h"

#include "conflicts/gui/konfliktimalli.h"
#include "conflicts/gui/konfliktisaadot.h"
#include "model/appdata.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>

#include <algorithm>

void konfliktiikkuna::paivitakonfliktit()
{
    paivitys_->paivitakonfliktit(App(), kruksit());
}

void konfliktiikkuna::paivitakonfliktitsuoraan()
{
    paivitys_->paivitakonfliktitsuoraan(App(), kruksit());
}

bool konfliktiikkuna::onPaivitysTarve() const
{
    return paivitys_->onPaivitysTarve;
}

void konfliktiikkuna::asetaPaivitysTarve()
{
    paivitys_->keskeyta();
    paivitys_->onPaivitysTarve = true;
}

bool konfliktiikkuna::paivitysthreadiOnKaynnissa() const
{
    return paivitys_->paivitysthreadiOnKaynnissa();
}

void konfliktiikkuna::Timer1_Action()
{
    suojaa("mmn", [&] { paivitys_->ajastinTikki(App(), kruksit()); });
}

void konfliktiikkuna::tulosSaapui(quint64 tyo, const std::shared_ptr<const KonfliktiTulos>& tulos)
{
    auto it = odottavat_.find(tyo);
    if (it == odottavat_.end())
        return; // another window's job
    auto valmis = std::move(it->second);
    odottavat_.erase(it);
    suojaa("mmn", [&] { valmis(*tulos); });
}

void konfliktiikkuna::naytaTulos(const KonfliktiTulos& tulos)
{
    // Filled while hidden from painting, so no half list is ever drawn.
    ListBox1_->setUpdatesEnabled(false);
    malli_->asetaRivit(tulos.rivit, tulos.muita());
    // The note on conflicts left out reads across the whole row.
    if (malli_->muitaRivi() >= 0)
        ListBox1_->setFirstColumnSpanned(malli_->muitaRivi(), QModelIndex(), true);
    sovitaSarakkeet(true);
    StaticText1_->setText(QString::number(tulos.kaikkiaan));
    if (kayttajaSortannut_) {
        const auto suunta = static_cast<Qt::SortOrder>(sorttaustieto_[1]);
        ListBox1_->header()->setSortIndicator(sorttaustieto_[0], suunta);
        malli_->sort(sorttaustieto_[0], suunta);
    }
    if (tulos.ilmanAikaa > 0) {
        EditField1_->setText(
            QStringLiteral("     ") + QString::number(tulos.ilmanAikaa) + QLatin1Char(' ') +
            QString::fromStdString(tk_kielet::konflikti_ikkuna_ei_aika_asetuksia()));
        // setText leaves the view at the end; a note wider than its field
        // would lose its count.
        EditField1_->setCursorPosition(0);
        EditField1_->show();
        EditField1_->raise();
    } else {
        EditField1_->hide();
    }
    ListBox1_->setUpdatesEnabled(true);
    if (!tulos.virhe.empty())
        QMessageBox::warning(this, QString(), QString::fromStdString(tulos.virhe));
}

// Each column as wide as its heading and rows, measured when the rows
// change (mittaa); the last one also fills the room the others leave, but
// never shrinks below its need: with less room the list scrolls sideways.
// A width the user dragged lasts until the rows change.
void konfliktiikkuna::sovitaSarakkeet(bool mittaa)
{
    QHeaderView* otsake = ListBox1_->header();
    const int viimeinen = int(sarakkeidenTarve_.size()) - 1;
    if (mittaa) {
        const QAbstractItemView* lista = ListBox1_;
        for (int s = 0; s <= viimeinen; ++s)
            sarakkeidenTarve_[size_t(s)] =
                std::max(otsake->sectionSizeHint(s), lista->sizeHintForColumn(s));
    }
    int yhteensa = 0;
    for (int tarve : sarakkeidenTarve_)
        yhteensa += tarve;
    const bool venyta = yhteensa <= ListBox1_->viewport()->width();
    otsake->setStretchLastSection(venyta);
    if (mittaa)
        for (int s = 0; s < viimeinen; ++s)
            otsake->resizeSection(s, sarakkeidenTarve_[size_t(s)]);
    if (!venyta)
        otsake->resizeSection(viimeinen, sarakkeidenTarve_[size_t(viimeinen)]);
}

void konfliktiikkuna::ListBox1_HeaderPressed(int sarake)
{
    // A second click on the same heading turns the order round.
    Qt::SortOrder suunta = Qt::AscendingOrder;
    if (kayttajaSortannut_ && sorttaustieto_[0] == sarake &&
        sorttaustieto_[1] == Qt::AscendingOrder)
        suunta = Qt::DescendingOrder;
    kayttajaSortannut_ = true;
    sorttaustieto_ = {sarake, suunta};
    ListBox1_->header()->setSortIndicatorShown(true);
    ListBox1_->header()->setSortIndicator(sarake, suunta);
    malli_->sort(sarake, suunta);
    sovitaSarakkeet(true); // the heading now has its arrow beside it
}

void konfliktiikkuna::BevelButton1_Action()
{
    konfliktisaadot* laatikko = konfliktisaadot::instanssi();
    if (saadotnakyy_) {
        laatikko->hide();
        saadotnakyy_ = false;
    } else {
        laatikko->naytaVieressa(konfliktiikkuna::instanssi());
        saadotnakyy_ = true;
    }
}
