// The field rows: a record of the loaded text or an object of the chosen
// kind shown one field a row, stepping, the target menus and the icon
// buttons.
#include "exchange/gui/tuonti.h"

#include "exchange/kurssitoistot.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "exchange/tuontiviestit.h"
#include "model/viikonjarjestys.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

#include <algorithm>
#include <limits>

namespace
{

// A field as a row shows it: a label holding megabytes would take the
// machine's memory to lay out, so a long one is cut.
QString naytettava(std::string_view kentta)
{
    constexpr qsizetype enintaan = 200;
    const QString t =
        QString::fromUtf8(kentta.data(), qsizetype(std::min<size_t>(kentta.size(), 4 * enintaan)));
    return t.size() > enintaan ? t.left(enintaan) + QStringLiteral("...") : t;
}

} // namespace

void tuonti::asetaTuontiteksti(std::string teksti)
{
    tietueet_ = Listatietueet();
    // The second half of reading a file: the first is reading its bytes.
    tietueet_ = Listatietueet(std::move(teksti), edistyminen(tk_kielet::tuonti_luetaan, 50, 100));
    helppi_->clear();
}

// The status line shows each whole percent as it is reached. It is painted
// at once, with no event handled, so nothing can reach the half-done work.
Edistyminen tuonti::edistyminen(std::string (*otsikko)(), int alku, int loppu)
{
    return [this, otsikko, alku, loppu, naytetty = -1](size_t tehty, size_t kaikki) mutable {
        const double osuus = kaikki > 0 ? double(tehty) / double(kaikki) : 1.0;
        const int prosentti = alku + int(osuus * (loppu - alku));
        if (prosentti == naytetty)
            return;
        naytetty = prosentti;
        helppi_->setText(teksti(taytaTeksti(otsikko(), {std::to_string(prosentti)})));
        helppi_->repaint();
    };
}

void tuonti::sivunkoko(int rivit)
{
    sisallonKorkeus_ = rivit * 30 + 75;
    const QWidget* valikko = menuWidget();
    const int valikonKorkeus = valikko && !valikko->isHidden() ? valikko->sizeHint().height() : 0;
    centralWidget()->setFixedSize(540, sisallonKorkeus_);
    setFixedSize(540, sisallonKorkeus_ + valikonKorkeus);
}

void tuonti::naytaTietue(int32_t n)
{
    if (sivu() != 0) {
        menossa_ = n;
        naytaVientiRivit(true);
        return;
    }
    // A number past either end shows the empty record.
    const std::string_view tietue = n >= 1 ? tietueet_.tietue(size_t(n - 1)) : std::string_view();
    const std::vector<std::string_view> kentat = tietueenKentat(tietue, kenttarivit);
    const int maara = int(kentat.size());
    for (int i = 0; i < std::max(maara, 1); ++i) {
        kentta(i)->setText(naytettava(maara < 2 ? tietue : kentat[size_t(i)]));
        kentta(i)->show();
        valintapop(i)->show();
    }
    menossa_ = n;
    sivunkoko(maara);
    viimeinenIndeksi_ = maara - 1;
}

// The export page: object menossa of the kind chosen, every box cleared
// first when tyhjenna; a number out of range shows the first object.
void tuonti::naytaVientiRivit(bool tyhjenna)
{
    const int32_t laji = resurssivalinta(1)->currentIndex();
    const auto& kentat = vientiKentat(laji);
    const size_t maara = tietueita(App(), laji);
    if (!kentat.empty() && (menossa_ < 0 || size_t(menossa_) >= maara))
        menossa_ = 0;
    for (int i = 0; i < kenttarivit; ++i) {
        const bool naytetaan = maara > 0 && size_t(i) < kentat.size();
        if (tyhjenna)
            vientikruksi(i)->setChecked(false);
        vientikruksi(i)->setVisible(naytetaan);
        kentta(i)->setVisible(naytetaan);
        if (naytetaan)
            kentta(i)->setText(
                teksti(kentanArvo(App(), laji, size_t(menossa_), kentat[size_t(i)].kohde) + " [" +
                       kentat[size_t(i)].teksti() + "]"));
    }
    if (maara > 0 && !kentat.empty())
        sivunkoko(int(kentat.size()));
}

void tuonti::nollaaKentat()
{
    tayttaa_ = true;
    for (int i = 0; i < kenttarivit; ++i) {
        kentta(i)->clear();
        kentta(i)->hide();
        vientikruksi(i)->setChecked(false);
        vientikruksi(i)->hide();
        valintapop(i)->setCurrentIndex(-1);
        valintapop(i)->hide();
    }
    tayttaa_ = false;
}

bool tuonti::onkoSamoja(int rivi) const
{
    return ::onkoSamoja(kartta(), rivi, viimeinenIndeksi_);
}

Kartta tuonti::kartta() const
{
    Kartta k = tyhjaKartta();
    for (int i = 0; i < kenttarivit; ++i)
        k[size_t(i)] = valintapop(i)->currentIndex();
    return k;
}

void tuonti::valintapop_Change(int rivi)
{
    helppi_->clear();
    QComboBox* p = valintapop(rivi);
    // "Item will not be selected", or a target another row has: the row
    // just changed gives way.
    const bool viimeinen = p->count() > 0 && p->currentIndex() == p->count() - 1;
    if (viimeinen || onkoSamoja(rivi)) {
        tayttaa_ = true;
        p->setCurrentIndex(-1);
        tayttaa_ = false;
    }
}

void tuonti::resurssivalinta_Change(int s)
{
    helppi_->clear();
    if (s == 1) {
        naytaTietue(0);
        return;
    }
    QStringList kohteet;
    for (const Kenttavalinta& k : tuontiKohteet(resurssivalinta(0)->currentIndex()))
        kohteet << teksti(k.teksti());
    tayttaa_ = true;
    for (int i = 0; i < kenttarivit; ++i) {
        valintapop(i)->clear();
        valintapop(i)->addItems(kohteet);
        valintapop(i)->setCurrentIndex(-1); // no row starts with a target
    }
    tayttaa_ = false;
}

void tuonti::BevBut_Action(int i)
{
    helppi_->clear();
    switch (i) {
    case 0:
        if (std::optional<std::string> t = lueTekstiTiedosto())
            otaTeksti(std::move(*t));
        break;
    case 1:
        tuo();
        break;
    case 2:
        if (tallennaVientiTiedostoksi())
            helppi_->setText(teksti(tk_kielet::yleinen_valmis_done()));
        break;
    case 3:
        suunta_Action(0);
        break;
    case 4:
        suunta_Action(1);
        break;
    default:
        break;
    }
}

void tuonti::suunta_Action(int i)
{
    if (i == 0) {
        if (menossa_ > 0)
            naytaTietue(menossa_ - 1);
    } else if (menossa_ < std::numeric_limits<int32_t>::max()) {
        naytaTietue(menossa_ + 1);
    }
}

namespace
{

// A list replaced leaves the courses and lessons that named its records
// pointing at none, records of the same name aside: the planner sees how
// many first and may keep the list.
bool vahvistaKorvaus(const Tuontiera& era)
{
    const ViiteKorjaus k = korvauksenKorjaus(App(), era);
    if (k.tyhja())
        return true;
    const std::string kysymys =
        korvauksenKysymys(k) + "\n\n" + tk_kielet::tuonti_korvaus_vahvistus();
    return dialogit::kysy(teksti(kysymys));
}

// Periods follow by weekday and start time: the planner is asked first, as
// every change of the week asks, when the new periods leave lessons or
// unavailable times without theirs. jaksot gets what the import would do.
bool vahvistaJaksot(const Tuontiera& era, ViikonVaihto& jaksot)
{
    jaksot = tuotujenJaksojenVaihto(App(), era);
    return Projektidokumentti::instanssi().kysyViikonVaihto(jaksot);
}

} // namespace

void tuonti::tuo()
{
    const int32_t laji = resurssivalinta(sivu())->currentIndex();
    if (laji < 0)
        return;
    Tuontiera era = teeTuontiera(laji, tietueet_, kartta(), uudeksi_->isChecked(), &App(),
                                 edistyminen(tk_kielet::tuonti_tuodaan));
    helppi_->clear();
    if (era.liianMonta) {
        dialogit::naytaViesti(teksti(liianMontaTietuetta()));
        helppi_->setText(teksti(tk_kielet::tuonti_ei_tuotu()));
        return;
    }
    // Values that are no numbers, or name nothing, are shown before anything
    // is stored; the planner may still take the records without them.
    if (era.vikoja > 0 && !dialogit::kysy(teksti(arvovikojenKysymys(era)))) {
        helppi_->setText(teksti(tk_kielet::tuonti_ei_tuotu()));
        return;
    }
    ViikonVaihto jaksot;
    const bool vahvistettu = laji == lajiTuntiaika
                                 ? vahvistaJaksot(era, jaksot)
                                 : !era.uudeksi || era.koko() == 0 || vahvistaKorvaus(era);
    if (!vahvistettu) {
        helppi_->setText(teksti(tk_kielet::tuonti_ei_tuotu()));
        return;
    }
    const size_t maara = era.koko();
    // Periods whose weekday and start the week has already are left out.
    const size_t pois = std::min(size_t(std::max(jaksot.pois, 0)), maara);
    const bool uudeksi = era.uudeksi;
    // Told after the import, as the batch goes into the project whole.
    const std::string huomiot = jaksojenHuomiot(tuonninHuomiot(kahdestiNimet(App(), era), era,
                                                               kurssejaIlmanTunteja(App(), era),
                                                               projektinKurssit(App(), era)),
                                                jaksot);
    if (maara == 0) {
        const bool tyhjaKartta = tietueet_.koko() > 0 && onTyhjaKartta(laji, kartta());
        helppi_->setText(teksti(tuonninTulos(0, uudeksi, tyhjaKartta)));
    } else if (pois == maara && !uudeksi) {
        helppi_->setText(teksti(jaksojaPois(pois)));
    } else if (Projektidokumentti::instanssi().tuoListasta(std::move(era), this)) {
        const std::string tulos = tuonninTulos(maara - pois, uudeksi) + jaksojaPois(pois, " ");
        helppi_->setText(teksti(tulos));
        // Names that the lists will show alike and counts left at 0 are
        // worth a look, so they are told where the planner must read them.
        if (!huomiot.empty())
            dialogit::naytaViesti(teksti(tulos + "\n\n" + huomiot));
    } else {
        helppi_->setText(teksti(tk_kielet::tuonti_ei_tuotu()));
    }
}

// The older routine: its own course mapping, no "Done!". No control shows
// its button.
void tuonti::Btuo_Action()
{
    const int32_t laji = resurssivalinta(sivu())->currentIndex();
    if (laji < 0)
        return;
    Projektidokumentti::instanssi().tuoListasta(
        teeVanhaTuontiera(laji, listanTietueet(tietueet_.teksti()), kartta(),
                          uudeksi_->isChecked()),
        this);
}
