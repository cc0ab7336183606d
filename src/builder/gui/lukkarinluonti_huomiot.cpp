// The builder window's notes under the list: the courses a build leaves out,
// what keeps the school from being finished, the warnings, a fault, and the
// courses with lessons left without a time. They stay in the window rather
// than in a box that every build would bring up again, and they follow the
// project: a change made elsewhere counts them afresh. The status line at a
// run's end counts what is missing and says "Done!" only when nothing is.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"

#include "builder/jaaneet.h"
#include "model/appdata.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace
{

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
    case AineenOhitus::viikkoaPidempi:
        return teksti(tk_kielet::laadinta_ohitus_viikko());
    }
    return {};
}

// The heading over `maara` courses left out for `syy`.
QString poisjatettyjenOtsikko(AineenOhitus syy, qsizetype maara)
{
    std::string yksi, monta;
    switch (syy) {
    case AineenOhitus::eiRyhmaa:
        yksi = tk_kielet::laadinta_pois_eiryhmaa_yksi();
        monta = tk_kielet::laadinta_pois_eiryhmaa();
        break;
    case AineenOhitus::alleKerranViikossa:
        yksi = tk_kielet::laadinta_pois_allekerran_yksi();
        monta = tk_kielet::laadinta_pois_allekerran();
        break;
    default:
        yksi = tk_kielet::laadinta_pois_eitasan_yksi();
        monta = tk_kielet::laadinta_pois_eitasan();
        break;
    }
    return teksti(maara == 1 ? yksi : taytaTeksti(monta, {std::to_string(maara)}));
}

QString esteeksi(ValmistumisEste syy)
{
    switch (syy) {
    case ValmistumisEste::opettajallaLiikaa:
        return teksti(tk_kielet::laadinta_este_opettaja());
    case ValmistumisEste::ryhmallaLiikaa:
        return teksti(tk_kielet::laadinta_este_ryhma());
    case ValmistumisEste::tilallaLiikaa:
        return teksti(tk_kielet::laadinta_este_tila());
    case ValmistumisEste::liikaaKertoja:
        return teksti(tk_kielet::laadinta_este_kerrat());
    case ValmistumisEste::liianPitkaJakso:
        return teksti(tk_kielet::laadinta_este_jakso());
    }
    return {};
}

QString huomiotTekstiksi(const LaadinnanHuomiot& h)
{
    QStringList rivit;
    // The courses left out, each reason under a heading that says what is
    // wrong and what to do; those cut short name their reason on their line.
    for (const AineenOhitus syy : {AineenOhitus::tuntimaaraEiTasan, AineenOhitus::eiRyhmaa,
                                   AineenOhitus::alleKerranViikossa}) {
        QStringList nimet;
        for (const auto& [nimi, s] : h.ohitetut)
            if (s == syy)
                nimet << QStringLiteral("    ") + teksti(nimi);
        if (!nimet.isEmpty())
            rivit << poisjatettyjenOtsikko(syy, nimet.size()) << nimet;
    }
    for (const auto& [nimi, syy] : h.ohitetut)
        if (syy == AineenOhitus::kerratKatkaistu || syy == AineenOhitus::viikkoaPidempi)
            rivit << teksti(nimi) + QStringLiteral(": ") + ohitusSyyksi(syy);
    for (const auto& [nimi, syy] : h.esteet)
        rivit << teksti(nimi) + QStringLiteral(": ") + esteeksi(syy);
    for (const auto& [laji, luku] : h.varoitukset)
        if (laji == LaadintaVaroitus::liikaaPaivia)
            rivit << QString::number(luku) + teksti(tk_kielet::laadinta_liikaa_paivia());
    if (h.sisainenVirhe)
        rivit << teksti(tk_kielet::laadinta_sisainen_virhe());
    if (!h.jaaneet.empty())
        rivit << teksti(tk_kielet::laadinta_jaaneet_otsikko());
    for (const std::string& rivi : h.jaaneet)
        rivit << QStringLiteral("    ") + teksti(rivi);
    return rivit.join(QLatin1Char('\n'));
}

std::string maaranTeksti(int64_t n, const std::string& yksi, const std::string& monta)
{
    return n == 1 ? yksi : taytaTeksti(monta, {std::to_string(n)});
}

} // namespace

void lukkarinLuonti::otaHuomiot(const TyonTulos& tulos)
{
    if (tulos.ilmoitettu) {
        huomiotTila_.ohitetut = tulos.ohitetut;
        huomiotTila_.esteet = tulos.esteet;
        huomiotTila_.varoitukset = tulos.varoitukset;
    }
    // A fault's code goes to the console; the notes say once what to do.
    for (const std::string& v : tulos.virheet)
        if (naytetytVirheet_.insert(v).second)
            DBCModule::TellConsole(teksti(v));
    huomiotTila_.sisainenVirhe = !naytetytVirheet_.empty();
    huomiotTila_.jaaneet = tulos.jaaneet;
    naytaHuomiot(true);
}

void lukkarinLuonti::naytaHuomiot(bool saaAvata)
{
    const QString uusi = huomiotTekstiksi(huomiotTila_);
    if (uusi != huomiot_->toPlainText()) {
        // A later step rewrites the lines; the place read stays.
        QScrollBar* vieritys = huomiot_->verticalScrollBar();
        const int kohta = vieritys->value();
        huomiot_->setPlainText(uusi);
        vieritys->setValue(kohta);
    }
    const bool nakyva = !uusi.isEmpty();
    if (huomiot_->isHidden() == nakyva) {
        huomiot_->setVisible(nakyva);
        asetaKorkeus(kokokolmio_->isChecked());
    }
    // The first notes of a run open the window to them, as the box that
    // came with every build did; folded again, it stays folded.
    if (saaAvata && nakyva && !huomiotAvattu_) {
        huomiotAvattu_ = true;
        if (!kokokolmio_->isChecked())
            asetaKorkeus(true);
    }
}

void lukkarinLuonti::huomiotMuutoksenJalkeen(const Muutos& m)
{
    // A run's end counts everything itself.
    if (lukkarilooppikaynnissa_ || lopeta_ || tyoKaynnissa())
        return;
    if (lopputilaNakyvissa_) {
        const QString jaaneita = jaamisTeksti();
        if (!jaaneita.isEmpty()) {
            menossa_->setText(jaaneita);
            jaaneitaNakyvissa_ = true;
        } else if (jaaneitaNakyvissa_) {
            // Nothing is missing any more, but no run made it so.
            menossa_->clear();
            lopputilaNakyvissa_ = jaaneitaNakyvissa_ = false;
        }
    }
    if (huomiot_->isHidden())
        return;
    // The lessons and the fault were the last run's; what the courses and
    // the week give, a build of the project as it is now would tell again.
    huomiotTila_.jaaneet.clear();
    huomiotTila_.sisainenVirhe = false;
    if (m.laji != MuutosLaji::osut) {
        TyonTulos t = alkuilmoitukset(App());
        huomiotTila_.ohitetut = std::move(t.ohitetut);
        huomiotTila_.esteet = std::move(t.esteet);
        huomiotTila_.varoitukset = std::move(t.varoitukset);
    }
    naytaHuomiot(false);
}

QString lukkarinLuonti::jaamisTeksti() const
{
    const AppData& app = App();
    const int64_t ajatta = std::count_if(app.osut.begin(), app.osut.end(),
                                         [](const osuma& o) { return o.aikatauluID < 1; });
    const auto [kursseja, jaksoja] = puuttuvatKurssit(app);
    namespace k = tk_kielet;
    const std::string jaksot =
        maaranTeksti(jaksoja, k::lukkarinLuonti_poisjaksot_yksi(), k::lukkarinLuonti_poisjaksot());
    const std::string tunnit =
        maaranTeksti(ajatta, k::lukkarinLuonti_ajattomat_yksi(), k::lukkarinLuonti_ajattomat());
    if (jaksoja > 0 && ajatta > 0)
        return teksti(taytaTeksti(k::lukkarinLuonti_jaivat_ajatta(), {jaksot, tunnit}));
    if (jaksoja > 0)
        return teksti(taytaTeksti(jaksoja == 1 ? k::lukkarinLuonti_jai_ajatta_yksi()
                                               : k::lukkarinLuonti_jai_ajatta(),
                                  {jaksot}));
    if (ajatta > 0)
        return teksti(
            maaranTeksti(ajatta, k::lukkarinLuonti_ajatta_yksi(), k::lukkarinLuonti_ajatta()));
    // Courses of no periods miss nothing, but they are still not built.
    if (kursseja > 0)
        return teksti(maaranTeksti(kursseja, k::lukkarinLuonti_pois_kurssit_yksi(),
                                   k::lukkarinLuonti_pois_kurssit()));
    return {};
}

void lukkarinLuonti::naytaLopputila()
{
    // The kept best put back has other lessons without a time than the last
    // step had.
    if (parasPalautettu_) {
        const auto ajaton = [](const osuma& o) { return o.aikatauluID < 1; };
        huomiotTila_.jaaneet.clear();
        if (std::any_of(App().osut.begin(), App().osut.end(), ajaton))
            huomiotTila_.jaaneet = jaaneetRiveina(App(), jaaneetAineet(App()));
        naytaHuomiot(false);
    }
    const QString jaaneita = jaamisTeksti();
    jaaneitaNakyvissa_ = !jaaneita.isEmpty();
    lopputilaNakyvissa_ = true;
    if (jaaneitaNakyvissa_)
        menossa_->setText(jaaneita);
    else
        menossa_->setText(parasPalautettu_ ? teksti(tk_kielet::lukkarinLuonti_tiedote_paras())
                                           : teksti(tk_kielet::yleinen_valmis_done()));
}
