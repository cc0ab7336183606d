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

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace
{

int32_t kokonaisluvuksi(double arvo)
{
    return int32_t(std::clamp(arvo, double(INT32_MIN), double(INT32_MAX)));
}

// setText leaves the cursor, and so the view, at the end: a value wider than
// its field would show its tail.
void naytaAlusta(QLineEdit* kentta, const QString& teksti)
{
    kentta->setText(teksti);
    kentta->setCursorPosition(0);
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
    sovitaSarakkeet();
    listaVanhentunut_ = false;
    jarjestysSarake_ = -1;
    ListBox1_->horizontalHeader()->setSortIndicatorShown(false);
    naytaSummat();
    if (valittu >= 0) {
        const int r = malli_->riviTunnukselle(valittu);
        if (r >= 0)
            ListBox1_->selectRow(r);
    }
}

void lukkarinLuonti::naytaSummat()
{
    const auto& osut = App().osut;
    if (osut.empty())
        return; // the sums of the last listing stay
    const ListausSummat s = laskeListaus(osut, tila_.terveysraja);
    naytaAlusta(hyvyysluku_[0], QString::number(s.summa, 'f', 0));
    naytaAlusta(hyvyysluku_[1], QString::number(s.keskiarvo, 'f', 3));
    mitta_->maara = kokonaisluvuksi(s.keskiarvo * 10.0);
    mitta_->terveysraja = kokonaisluvuksi(tila_.terveysraja * 10.0);
    mitta_->update();
    tila_.hyvyyslukema = s.keskiarvo;
    tila_.listattu = true;
    rajatieto_->setText(QString::number(s.alleRajan) + QLatin1Char(' ') +
                        QString::fromStdString(tk_kielet::muuOhjeTekstiAlleRajan()));
}

// Each column as wide as its heading and its widest cell; the last one also
// fills the room the others leave, but never shrinks below that: with less
// room the list scrolls sideways instead. The cells are measured through the
// model's widest texts, so a long list costs no more than a short one.
void lukkarinLuonti::sovitaSarakkeet()
{
    QHeaderView* otsake = ListBox1_->horizontalHeader();
    const QFontMetrics mitat(ListBox1_->font());
    // The item delegate's margin on each side of a cell's text.
    const int reunat =
        2 * (ListBox1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListBox1_) + 1);
    std::array<int, listanSarakkeita> leveydet{};
    int yhteensa = 0;
    for (int s = 0; s < listanSarakkeita; ++s) {
        const QString& levein = malli_->levein(s);
        const int solu = levein.isEmpty() ? 0 : mitat.horizontalAdvance(levein) + reunat;
        leveydet[size_t(s)] = std::max(otsake->sectionSizeHint(s), solu);
        yhteensa += leveydet[size_t(s)];
    }
    const bool venyta = yhteensa <= ListBox1_->viewport()->width();
    otsake->setStretchLastSection(venyta);
    for (int s = 0; s < listanSarakkeita; ++s)
        if (!venyta || s + 1 < listanSarakkeita)
            otsake->resizeSection(s, leveydet[size_t(s)]);
}

void lukkarinLuonti::laskeTerveysluvut()
{
    Projektidokumentti::instanssi().pisteytaOsut(tila_, this);
    listaa();
}

void lukkarinLuonti::listaa()
{
    naytaRivit(teeListaRivit(App().osut));
    tila_.listattu = true;
    tila_.listausvalmis = true;
    tila_.tyoKaynnissa = false;
}

void lukkarinLuonti::listaayksirivi(int rivi, int32_t id)
{
    if (const osuma* o = osumaIdlla(App().osut, id)) {
        malli_->asetaRivi(rivi, teeListaRivi(listausRivi(*o)));
        sovitaSarakkeet();
    }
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
            naytaAlusta(naytto_[size_t(kentta)], QString::fromStdString(nimi));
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
    sovitaSarakkeet(); // the heading now has its arrow beside it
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
        if (Projektidokumentti::instanssi().asetaOsumanAika(id, aika, this)) {
            listaayksirivi(rivi, id);
            // Counted and named afresh, as after another window's change.
            huomiotMuutoksenJalkeen(Muutos{});
        }
    });
}
