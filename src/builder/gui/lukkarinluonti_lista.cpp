// The placement list of the builder window: listing, the one-row refresh,
// the names behind the selected row and the contextual menu of candidate
// times.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/mittakangas.h"
#include "builder/gui/osumalistamalli.h"

#include "model/appdata.h"
#include "model/globaalit.h"
#include "shell/projektidokumentti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace
{

int32_t kokonaisluvuksi(double arvo)
{
    return int32_t(std::clamp(arvo, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

int32_t lukkarinLuonti::valittuTunnus() const
{
    const QModelIndexList valitut = ListBox1_->selectionModel()->selectedRows();
    if (valitut.isEmpty())
        return -1;
    return malli_->rivi(valitut.front().row()).osumaID();
}

void lukkarinLuonti::naytaRivit(std::vector<ListaRivi> rivit)
{
    const int32_t valittu = valittuTunnus();
    malli_->asetaRivit(std::move(rivit));
    listaVanhentunut_ = false;
    jarjestysSarake_ = -1;
    ListBox1_->horizontalHeader()->setSortIndicatorShown(false);
    const auto& osut = App().osut;
    if (osut.empty())
        return; // the sums of the last listing stay
    const ListausSummat s = laskeListaus(osut, tila_.terveysraja);
    hyvyysluku_[0]->setText(QString::number(s.summa, 'f', 0));
    hyvyysluku_[1]->setText(QString::number(s.keskiarvo, 'f', 3));
    mitta_->maara = kokonaisluvuksi(s.keskiarvo * 10.0);
    mitta_->terveysraja = kokonaisluvuksi(tila_.terveysraja * 10.0);
    mitta_->update();
    tila_.hyvyyslukema = s.keskiarvo;
    tila_.listattu = true;
    rajatieto_->setText(QString::number(s.alleRajan) + QLatin1Char(' ') +
                        QString::fromStdString(tk_kielet::muuOhjeTekstiAlleRajan()));
    if (valittu >= 0) {
        const int r = malli_->riviTunnukselle(valittu);
        if (r >= 0)
            ListBox1_->selectRow(r);
    }
}

void lukkarinLuonti::laskeTerveysluvut()
{
    Projektidokumentti::instanssi().osutKirjoitettu(
        [this](AppData& a) { Laadinta(a, tila_).annaTerveysLuvut(); }, false, this);
    listaa();
}

void lukkarinLuonti::listaa()
{
    naytaRivit(teeListaRivit(App().osut));
    tila_.listattu = true;
    tila_.listausvalmis = true;
    tila_.tyoKaynnissa = false;
}

void lukkarinLuonti::aktivointilistaus()
{
    naytaRivit(teeListaRivit(App().osut));
}

void lukkarinLuonti::listaayksirivi(int rivi, int32_t id)
{
    if (const osuma* o = osumaIdlla(App().osut, id))
        malli_->asetaRivi(rivi, teeListaRivi(listausRivi(*o)));
}

void lukkarinLuonti::ListBox1_Change()
{
    suojaa("lbchange", [&] {
        const QModelIndexList valitut = ListBox1_->selectionModel()->selectedRows();
        if (valitut.isEmpty()) {
            for (QLineEdit* n : naytto_)
                n->clear();
            return;
        }
        const ListaRivi& r = malli_->rivi(valitut.front().row());
        const AppData& app = App();
        auto id = [&](int sarake) { return kokonaisluvuksi(r.arvot[size_t(sarake)]); };
        auto nayta = [&](int kentta, const std::string& nimi) {
            naytto_[size_t(kentta)]->setText(QString::fromStdString(nimi));
        };
        nayta(1, palautaNimi(app.tuntiajat, id(1)));
        nayta(2, palautaNimi(app.ryh, id(2)));
        nayta(3, palautaNimi(app.opet, id(3)));
        nayta(4, palautaNimi(app.aineet, id(4)));
        nayta(5, palautaNimi(app.tilat, id(5)));
        nayta(9, palautaApuNimi(app.tuntiajat, id(1)));
    });
}

void lukkarinLuonti::jarjestaSarake(int sarake)
{
    jarjestys_ = sarake == jarjestysSarake_ && jarjestys_ == Qt::AscendingOrder
                     ? Qt::DescendingOrder
                     : Qt::AscendingOrder;
    jarjestysSarake_ = sarake;
    malli_->sort(sarake, jarjestys_);
    ListBox1_->horizontalHeader()->setSortIndicatorShown(true);
    ListBox1_->horizontalHeader()->setSortIndicator(sarake, jarjestys_);
}

QStringList lukkarinLuonti::ehdokasAjat() const
{
    const QString t = QString::fromStdString(annaAikaYksittaiselleOsumalle(App(), valittuTunnus()));
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char('\r'));
}

void lukkarinLuonti::ListBox1_ContextMenu(const QPoint& kohta)
{
    suojaa("lbmousedown", [&] {
        // A step on the worker would overwrite a time chosen now.
        if (tyoKaynnissa() || valittuTunnus() < 0)
            return;
        ContextualMenu1_->clear();
        for (const QString& rivi : ehdokasAjat())
            ContextualMenu1_->addAction(rivi);
        ContextualMenu1_->popup(ListBox1_->viewport()->mapToGlobal(kohta));
    });
}

void lukkarinLuonti::ContextualMenu1_Action(const QString& kohta)
{
    suojaa("cmaction", [&] {
        const QModelIndexList valitut = ListBox1_->selectionModel()->selectedRows();
        if (valitut.isEmpty() || tyoKaynnissa())
            return;
        const int rivi = valitut.front().row();
        const int32_t id = malli_->rivi(rivi).osumaID();
        const qsizetype erotin = kohta.indexOf(QStringLiteral(" |"));
        const int32_t aika = kokonaisluvuksi(alkuarvo(erotin < 0 ? kohta : kohta.left(erotin)));
        if (Projektidokumentti::instanssi().asetaOsumanAika(id, aika, this))
            listaayksirivi(rivi, id);
    });
}
