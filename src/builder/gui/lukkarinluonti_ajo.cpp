// Run control of the builder window: the two buttons, the steps on the
// worker, each started as soon as the one before is applied, the kept best
// timetable and the closing sequence.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/mittakangas.h"
#include "shell/qteksti.h"

#include "builder/ajonohjaus.h"
#include "model/appdata.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace
{

double kello()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Every build draws its own times, as a new random generator would.
uint64_t uusiSiemen()
{
    std::random_device laite;
    return (uint64_t(laite()) << 32) ^ laite();
}

// A new build throws the timetable away; moves by hand and improvements not
// yet saved go only when the user says so.
bool saakoKorvata()
{
    if (!App().tietojamuutettuLJ || App().osut.empty())
        return true;
    return dialogit::kysyVaihtoehdoin(
        teksti(tk_kielet::lukkarinLuonti_uusi_tallentamatta()), QString(),
        teksti(tk_kielet::lukkarinLuonti_ButtonTeeLukujarjestys_Caption()),
        teksti(tk_kielet::tallennusvaroituspainike4()));
}

} // namespace

void lukkarinLuonti::asetaMuidenKayttoOikeudet(bool arvo)
{
    lukitsi_ = arvo;
    Projektidokumentti::instanssi().asetaLaadinta(arvo, this);
}

void lukkarinLuonti::asetaLopetusLippuPaalle(bool arvo)
{
    lopeta_ = arvo;
    if (arvo && tyonLopetus_)
        tyonLopetus_->store(true);
}

void lukkarinLuonti::BevBut_Action(int indeksi)
{
    suojaa("bevbut", [&] {
        if (indeksi == 1 && !tyoKaynnissa() && !saakoKorvata())
            return;
        // A click takes no focus from the limit field, so a limit still
        // being typed is taken here.
        otaRajaKentasta();
        // A stop still waiting for its tick is finished before anything starts.
        if (lopeta_ && (indeksi == 1 || !lukkarilooppikaynnissa_))
            sulkemisjakso(false);
        if (indeksi == 0 && !lukkarilooppikaynnissa_) {
            aloitaAjo(false);
        } else if (indeksi == 0) {
            asetaMuidenKayttoOikeudet(false);
            asetaLopetusLippuPaalle(true);
            // The step in flight works on a copy: dropping it leaves the
            // placements as the last applied step left them, or as the
            // run's best when that was better.
            hylkaaTyo();
            if (palautaAjonParas())
                menossa_->setText(teksti(tk_kielet::lukkarinLuonti_tiedote_paras()));
            salliUusi();
            lukkarilooppikaynnissa_ = false;
            BevBut_[0]->setToolTip(teksti(tk_kielet::painiketekstiKaynnista()));
            asetaKaynnistysKuva(false);
            listaa();
            naytaEdistymispalkki(false);
        } else if (indeksi == 1 && !tyoKaynnissa()) {
            aloitaAjo(true);
            aloitaTyo(TyonLaji::alusta);
        }
    });
}

// Start and New Timetable begin a run alike; New also starts its first step
// at once, Start on the next tick.
void lukkarinLuonti::aloitaAjo(bool uusi)
{
    asetaMuidenKayttoOikeudet(true);
    alkuaika_ = kello();
    tila_.siemen = uusiSiemen();
    // As tuntikaari-bench build runs it: Start improves the timetable it has
    // when that is complete, and otherwise warms up as New Timetable does.
    aloitaAjonTila(tila_, App(), uusi);
    parasPalautettu_ = false;
    lukkarilooppikaynnissa_ = true;
    ilmoitaSeuraavassa_ = true;
    naytetytVirheet_.clear();
    huomiotAvattu_ = false;
    lopputilaNakyvissa_ = jaaneitaNakyvissa_ = false;
    BevBut_[0]->setToolTip(teksti(tk_kielet::painiketekstiKeskeyta()));
    asetaKaynnistysKuva(true);
    // New Timetable is grey while the run goes on; a focus it had waits
    // on Start / Stop, where Space stops the run, not on the limit's
    // slider, where a key would move the limit, and comes back at the end.
    uudenFokus_ = focusWidget() == BevBut_[1];
    if (uudenFokus_)
        BevBut_[0]->setFocus(Qt::OtherFocusReason);
    BevBut_[1]->setEnabled(false);
    ProgressBar1_->setRange(0, 0);
    naytaEdistymispalkki(true);
}

void lukkarinLuonti::salliUusi()
{
    BevBut_[1]->setEnabled(true);
    if (std::exchange(uudenFokus_, false) && focusWidget() == BevBut_[0])
        BevBut_[1]->setFocus(Qt::OtherFocusReason);
}

void lukkarinLuonti::lukkarilooppi_Action()
{
    suojaa("tick", [&] {
        paivitaNakyma();
        jatkaAjoa();
    });
}

// The tick and every applied step decide alike; while a step is on the
// worker only a stop or a fault acts.
void lukkarinLuonti::jatkaAjoa()
{
    TikinTiedot t;
    t.lopeta = lopeta_;
    t.looppiKaynnissa = lukkarilooppikaynnissa_;
    t.osujaOn = !App().osut.empty();
    t.tila = tila_;
    t.tila.tyoKaynnissa = tila_.tyoKaynnissa || tyoKaynnissa();
    const TikinToimi toimi = paataTikki(t);
    switch (toimi) {
    case TikinToimi::eiMitaan:
        break;
    case TikinToimi::lopetaPysaytettyna:
        sulkemisjakso(false);
        break;
    case TikinToimi::lopetaValmiina:
        sulkemisjakso(true);
        break;
    case TikinToimi::aloitaAlusta:
    case TikinToimi::uusiSukupolvi:
        ++laskurikierros_;
        aloitaTyo(toimi == TikinToimi::aloitaAlusta ? TyonLaji::alusta : TyonLaji::sukupolvi);
        break;
    case TikinToimi::loppurutistus:
        aloitaTyo(TyonLaji::loppurutistus);
        break;
    }
}

void lukkarinLuonti::aloitaTyo(TyonLaji laji)
{
    hylkaaTyo();
    TyonPyynto p;
    p.laji = laji;
    p.kopio = App();
    p.tila = tila_;
    p.tila.tyoKaynnissa = false;
    p.ilmoitaAlussa = ilmoitaSeuraavassa_;
    ilmoitaSeuraavassa_ = false;
    p.lopeta = tyonLopetus_ = std::make_shared<std::atomic<bool>>(false);
    p.edistyminen = tyonEdistyminen_ = std::make_shared<TyonEdistyminen>();
    tyo_ = LaadintaValitys::instanssi().aloita(std::move(p));
}

void lukkarinLuonti::hylkaaTyo()
{
    if (tyonLopetus_)
        tyonLopetus_->store(true);
    tyo_ = 0;
    tyonLopetus_.reset();
    tyonEdistyminen_.reset();
}

void lukkarinLuonti::tyoValmis(quint64 tyo, const std::shared_ptr<TyonTulos>& tulos)
{
    if (tyo == 0 || tyo != tyo_ || !tulos)
        return;
    suojaa("tyovalmis", [&] {
        tyo_ = 0;
        tyonLopetus_.reset();
        const double raja = tila_.terveysraja; // the user may have moved it meanwhile
        if (!tulos->poikkeus.empty()) {
            // Nothing of a step that broke off is used; the run ends.
            tila_.virheessa = true;
            tila_.tyoKaynnissa = false;
            menossa_->setText(teksti(tk_kielet::ohjetekstiEpaOnnistui()) + QStringLiteral(": ") +
                              teksti(tulos->poikkeus));
        } else {
            tila_ = std::move(tulos->tila);
            tila_.terveysraja = raja;
            // Other windows are locked while the run goes on; the conflict
            // lists wait for its end.
            Projektidokumentti::instanssi().korvaaOsut(std::move(tulos->osut), this, false);
            // The list follows on the tick: refilling it for every
            // generation would keep the main thread busy.
            listaVanhentunut_ = true;
            if (tila_.tyoKaynnissa) {
                // A routine that ended early left its work marked as running:
                // no later step would start, so the run ends here.
                tila_.tyoKaynnissa = false;
                tila_.virheessa = true;
            }
            if (tila_.virheessa) {
                QString viesti = teksti(tk_kielet::ohjetekstiEpaOnnistui());
                // The routine's own code is for the console; the planner
                // reads what to do.
                if (!tulos->virheet.empty())
                    viesti += QStringLiteral(": ") + teksti(tk_kielet::laadinta_sisainen_virhe());
                menossa_->setText(viesti);
            }
            if (tulos->laji == TyonLaji::loppurutistus)
                naytaKulunutAika();
            otaHuomiot(*tulos);
        }
        jatkaAjoa();
    });
}

void lukkarinLuonti::naytaKulunutAika()
{
    // At most six decimals, no trailing zeros.
    QString t = QString::number(kello() - alkuaika_, 'f', 6);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    aika_->setText(t);
}

// Puts the run's kept best back when the placements are worse; true when it
// did, and the list is then due.
bool lukkarinLuonti::palautaAjonParas()
{
    if (!Projektidokumentti::instanssi().palautaParasLukkari(tila_, this))
        return false;
    parasPalautettu_ = true;
    listaVanhentunut_ = true;
    return true;
}

void lukkarinLuonti::sulkemisjakso(bool valmiina)
{
    const bool virheessa = tila_.virheessa;
    hylkaaTyo();
    palautaAjonParas();
    naytaEdistymispalkki(false);
    lopeta_ = false;
    salliUusi();
    sukupolvi_->setText(QString::number(laskurikierros_));
    laskurikierros_ = 0;
    lukkarilooppikaynnissa_ = false;
    tila_.virheessa = false;
    tila_.tyoKaynnissa = false;
    // Courses left out and lessons without a time are never reported as done.
    if (!virheessa)
        naytaLopputila();
    BevBut_[0]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption_b()));
    asetaKaynnistysKuva(false);
    asetaMuidenKayttoOikeudet(false);
    naytaKulunutAika();
    if (virheessa || listaVanhentunut_)
        listaa();
    (void)valmiina;
    Projektidokumentti::instanssi().laadintaPaattyi(this);
}

void lukkarinLuonti::nollaa()
{
    // A run on placements that are gone ends here, and lifts its lock.
    if (lukkarilooppikaynnissa_ || lopeta_ || lukitsi_) {
        lopeta_ = false;
        salliUusi();
        asetaKaynnistysKuva(false);
        asetaMuidenKayttoOikeudet(false);
    }
    hylkaaTyo();
    tila_.lukkarinLuontiEpaOnnistui = false;
    tila_.hyvyyslukema = 0.0;
    tila_.listausvalmis = false;
    tila_.listattu = false;
    tila_.tyoKaynnissa = false;
    tila_.paras = {}; // it names positions of the placements that are gone
    lukkarilooppikaynnissa_ = false;
    listaVanhentunut_ = false;
    BevBut_[0]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption()));
    malli_->tyhjenna();
    // What the last run said of itself is over: the window shows what a
    // new one does before its first build.
    laskurikierros_ = 0;
    menossa_->clear();
    lopputilaNakyvissa_ = jaaneitaNakyvissa_ = false;
    huomiotTila_ = {};
    naytaHuomiot(false);
    sukupolvi_->clear();
    aika_->clear();
    ProgressBar1_->reset();
    naytaEdistymispalkki(false);
    for (QLineEdit* n : naytto_)
        n->clear();
    hyvyysluku_[0]->clear();
    hyvyysluku_[1]->clear();
    mitta_->maara = 0;
    update();
    mitta_->update();
}
