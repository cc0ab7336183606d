// Run control of the builder window: the two buttons, the 500 ms tick, the
// steps on the worker and the closing sequence.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "builder/gui/mittakangas.h"
#include "shell/qteksti.h"

#include "builder/ajonohjaus.h"
#include "conflicts/gui/konfliktiikkuna.h"
#include "model/appdata.h"
#include "shell/sovellustapahtumat.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QToolButton>

#include <chrono>
#include <random>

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

QString tilaSanaksi(TilaSana sana)
{
    switch (sana) {
    case TilaSana::tyhja:
        return {};
    case TilaSana::luon:
        return teksti(tk_kielet::lukkarinLuonti_tiedote_luon());
    case TilaSana::ajoitan:
        return teksti(tk_kielet::lukkarinLuonti_tiedote_ajoitan());
    case TilaSana::onnistui:
        return teksti(tk_kielet::ohjetekstiOnnistui());
    case TilaSana::epaonnistui:
        return teksti(tk_kielet::ohjetekstiEpaOnnistui());
    case TilaSana::optimoin:
        return teksti(tk_kielet::lukkarinLuonti_tiedote_optimoin());
    case TilaSana::valmis:
        return teksti(tk_kielet::yleinen_valmis_done());
    }
    return {};
}

QString ohitusSyyksi(AineenOhitus syy)
{
    switch (syy) {
    case AineenOhitus::eiRyhmaa:
        return teksti(tk_kielet::laadinta_ohitus_eiryhmaa());
    case AineenOhitus::tuntimaaraEiTasan:
        return teksti(tk_kielet::laadinta_ohitus_eitasan());
    case AineenOhitus::alleKerranViikossa:
        return teksti(tk_kielet::laadinta_ohitus_allekerran());
    case AineenOhitus::kerratKatkaistu:
        return teksti(tk_kielet::laadinta_ohitus_katkaistu());
    }
    return {};
}

// A message that must not stop the build or a test: shown without blocking.
void naytaIlmoitus(QWidget* isanta, const QString& viesti)
{
    auto* laatikko =
        new QMessageBox(QMessageBox::Information, QString(), viesti, QMessageBox::Ok, isanta);
    laatikko->setAttribute(Qt::WA_DeleteOnClose);
    laatikko->setModal(false);
    laatikko->setObjectName(QStringLiteral("laadintaIlmoitus"));
    laatikko->show();
}

} // namespace

void lukkarinLuonti::asetaMuidenKayttoOikeudet(bool arvo)
{
    lukitsi_ = arvo;
    SovellusTapahtumat::instanssi().asetaLaadinta(arvo);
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
        // A stop still waiting for its tick is finished before anything starts.
        if (lopeta_ && (indeksi == 1 || !lukkarilooppikaynnissa_))
            sulkemisjakso(false);
        if (indeksi == 0 && !lukkarilooppikaynnissa_) {
            aloitaAjo();
        } else if (indeksi == 0) {
            asetaMuidenKayttoOikeudet(false);
            asetaLopetusLippuPaalle(true);
            // The step in flight works on a copy: dropping it leaves the
            // placements as the last applied step left them.
            hylkaaTyo();
            BevBut_[1]->setEnabled(true);
            lukkarilooppikaynnissa_ = false;
            BevBut_[0]->setToolTip(teksti(tk_kielet::painiketekstiKaynnista()));
            asetaKaynnistysKuva(false);
            listaa();
            ProgressBar1_->hide();
        } else if (indeksi == 1 && !tyoKaynnissa()) {
            aloitaAjo();
            aloitaTyo(TyonLaji::alusta);
        }
    });
}

// Start and New Timetable begin a run alike; New also starts its first step
// at once instead of waiting for the tick.
void lukkarinLuonti::aloitaAjo()
{
    asetaMuidenKayttoOikeudet(true);
    alkuaika_ = kello();
    tila_.siemen = uusiSiemen();
    lukkarilooppikaynnissa_ = true;
    ilmoitaSeuraavassa_ = true;
    naytetytVirheet_.clear();
    BevBut_[0]->setToolTip(teksti(tk_kielet::painiketekstiKeskeyta()));
    asetaKaynnistysKuva(true);
    BevBut_[1]->setEnabled(false);
}

void lukkarinLuonti::lukkarilooppi_Action()
{
    suojaa("tick", [&] {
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
        case TikinToimi::uusiSukupolvi: {
            ProgressBar1_->setRange(0, 0);
            ProgressBar1_->show();
            ++laskurikierros_;
            sukupolvi_->setText(QString::number(laskurikierros_));
            const bool alusta = toimi == TikinToimi::aloitaAlusta;
            aloitaTyo(alusta ? TyonLaji::alusta : TyonLaji::sukupolvi);
            break;
        }
        case TikinToimi::loppurutistus:
            aloitaTyo(TyonLaji::loppurutistus);
            break;
        }
    });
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

void lukkarinLuonti::tyoEdistyi(quint64 tyo)
{
    if (tyo == 0 || tyo != tyo_ || !tyonEdistyminen_)
        return;
    TyonEdistyminen& e = *tyonEdistyminen_;
    std::lock_guard<std::mutex> lukko(e.lukko);
    e.ilmoitusJonossa = false;
    if (e.tilaUusi)
        menossa_->setText(tilaSanaksi(e.sana) + teksti(e.jalkiliite));
    if (e.edistyminenUusi) {
        ProgressBar1_->setRange(0, std::max(0, e.maksimi));
        ProgressBar1_->setValue(std::clamp(e.arvo, 0, std::max(0, e.maksimi)));
    }
    e.tilaUusi = e.edistyminenUusi = false;
}

void lukkarinLuonti::tyoValmis(quint64 tyo, const std::shared_ptr<TyonTulos>& tulos)
{
    if (tyo == 0 || tyo != tyo_ || !tulos)
        return;
    suojaa("tyovalmis", [&] {
        tyoEdistyi(tyo);
        tyo_ = 0;
        tyonLopetus_.reset();
        tyonEdistyminen_.reset();
        const double raja = tila_.terveysraja; // the user may have moved it meanwhile
        if (!tulos->poikkeus.empty()) {
            // Nothing of a step that broke off is used; the tick ends the run.
            tila_.virheessa = true;
            tila_.tyoKaynnissa = false;
            menossa_->setText(teksti(tk_kielet::ohjetekstiEpaOnnistui()) + QStringLiteral(": ") +
                              teksti(tulos->poikkeus));
            return;
        }
        tila_ = tulos->tila;
        tila_.terveysraja = raja;
        App().osut = std::move(tulos->osut);
        App().tietojamuutettuLJ = true;
        naytaRivit(std::move(tulos->rivit));
        if (tila_.tyoKaynnissa) {
            // A routine that ended early left its work marked as running:
            // no later tick would act, so the run ends here.
            tila_.tyoKaynnissa = false;
            tila_.virheessa = true;
        }
        if (tila_.virheessa) {
            QString viesti = teksti(tk_kielet::ohjetekstiEpaOnnistui());
            if (!tulos->virheet.empty())
                viesti += QStringLiteral(": ") + teksti(tulos->virheet.back());
            menossa_->setText(viesti);
        }
        if (tulos->laji == TyonLaji::loppurutistus)
            naytaKulunutAika();
        naytaAlkuilmoitukset(*tulos);
    });
}

void lukkarinLuonti::naytaAlkuilmoitukset(const TyonTulos& tulos)
{
    QStringList rivit;
    for (const auto& [nimi, syy] : tulos.ohitetut)
        rivit << teksti(nimi) + QStringLiteral(": ") + ohitusSyyksi(syy);
    for (const auto& [laji, luku] : tulos.varoitukset)
        if (laji == LaadintaVaroitus::liikaaPaivia)
            rivit << QString::number(luku) + teksti(tk_kielet::laadinta_liikaa_paivia());
    for (const std::string& v : tulos.virheet)
        if (naytetytVirheet_.insert(v).second)
            rivit << teksti(v);
    if (!rivit.isEmpty())
        naytaIlmoitus(this, rivit.join(QLatin1Char('\n')));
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

void lukkarinLuonti::sulkemisjakso(bool valmiina)
{
    const bool virheessa = tila_.virheessa;
    hylkaaTyo();
    ProgressBar1_->hide();
    lopeta_ = false;
    BevBut_[1]->setEnabled(true);
    laskurikierros_ = 0;
    lukkarilooppikaynnissa_ = false;
    tila_.virheessa = false;
    tila_.tyoKaynnissa = false;
    if (!virheessa)
        menossa_->setText(teksti(tk_kielet::yleinen_valmis_done()));
    BevBut_[0]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption_b()));
    asetaKaynnistysKuva(false);
    App().tietojamuutettuLJ = true;
    asetaMuidenKayttoOikeudet(false);
    naytaKulunutAika();
    if (virheessa)
        listaa();
    // Display and conflict windows and the palette follow the placements
    // through the hub.
    (void)valmiina;
    omaIlmoitus_ = true;
    emit SovellusTapahtumat::instanssi().osutMuuttuivat();
    omaIlmoitus_ = false;
    konfliktiikkuna::paivitaKaikki();
}

void lukkarinLuonti::nollaa()
{
    hylkaaTyo();
    tila_.lukkarinLuontiEpaOnnistui = false;
    tila_.hyvyyslukema = 0.0;
    tila_.listausvalmis = false;
    tila_.listattu = false;
    tila_.tyoKaynnissa = false;
    lukkarilooppikaynnissa_ = false;
    BevBut_[0]->setToolTip(teksti(tk_kielet::lukkarinLuonti_ButtonKaynnista_Caption()));
    malli_->tyhjenna();
    ProgressBar1_->hide();
    hyvyysluku_[0]->clear();
    hyvyysluku_[1]->clear();
    mitta_->maara = 0;
    update();
    mitta_->update();
}
