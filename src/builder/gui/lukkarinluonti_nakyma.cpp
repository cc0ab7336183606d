// What the builder window shows of a run: the tick's refresh of the status
// line, the generation count, the progress bar and the list, and the notes
// the first step brings (courses left out, reasons the school cannot be
// finished, faults).
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"

#include "model/appdata.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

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

// A note that must not stop the build or a test: shown without blocking. It
// takes the size of its lines, wrapped at a readable width, but never more
// than the screen has: a long list scrolls and OK stays within reach.
void naytaIlmoitus(QWidget* isanta, const QString& viesti)
{
    auto* laatikko = new QDialog(isanta);
    laatikko->setAttribute(Qt::WA_DeleteOnClose);
    laatikko->setModal(false);
    laatikko->setObjectName(QStringLiteral("laadintaIlmoitus"));
    auto* rivit = new QPlainTextEdit(viesti, laatikko);
    rivit->setReadOnly(true);
    rivit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* napit = new QDialogButtonBox(QDialogButtonBox::Ok, laatikko);
    QObject::connect(napit, &QDialogButtonBox::accepted, laatikko, &QDialog::accept);
    auto* asettelu = new QVBoxLayout(laatikko);
    asettelu->addWidget(rivit);
    asettelu->addWidget(napit);

    QScreen* naytto =
        isanta && isanta->screen() ? isanta->screen() : QGuiApplication::primaryScreen();
    const QRect alue = naytto ? naytto->availableGeometry() : QRect(0, 0, 800, 600);
    // Room for the window frame and its title bar, which the size leaves out.
    const QSize tilaa = alue.size() - QSize(40, 80);

    const QFontMetrics fm(rivit->font());
    const int kehys = 2 * (rivit->frameWidth() + int(rivit->document()->documentMargin())) + 4;
    const int vieritys = rivit->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int leveys = 0;
    for (const QString& rivi : viesti.split(QLatin1Char('\n')))
        leveys = std::max(leveys, fm.horizontalAdvance(rivi));
    leveys = std::clamp(leveys, 30 * fm.averageCharWidth(), 70 * fm.averageCharWidth());
    const int korkeus =
        fm.boundingRect(QRect(0, 0, leveys, 1 << 24), Qt::TextWordWrap, viesti).height() +
        fm.lineSpacing();
    const QMargins reunat = asettelu->contentsMargins();
    const int muut =
        reunat.top() + reunat.bottom() + asettelu->spacing() + napit->sizeHint().height();
    QSize koko(leveys + kehys + vieritys + reunat.left() + reunat.right(), korkeus + kehys + muut);
    laatikko->resize(koko.boundedTo(tilaa));
    laatikko->show();
}

} // namespace

// Steps may follow each other far faster than anyone reads; the window shows
// where the run stands twice a second.
void lukkarinLuonti::paivitaNakyma()
{
    if (!lukkarilooppikaynnissa_ || lopeta_)
        return;
    naytaEdistyminen();
    sukupolvi_->setText(QString::number(laskurikierros_));
    if (listaVanhentunut_)
        aktivointilistaus();
}

// The list is made anew only when the placements came or went; otherwise
// just the rows whose placement changed are rewritten. An activation of the
// window then costs next to nothing on a school of tens of thousands of
// lessons, where making every row again took over a second and left memory
// behind each time.
void lukkarinLuonti::aktivointilistaus()
{
    const std::vector<osuma>& osut = App().osut;
    const int muuttuneita = malli_->paivitaMuuttuneet(osut);
    if (muuttuneita < 0) {
        naytaRivit(teeListaRivit(osut));
        return;
    }
    listaVanhentunut_ = false;
    if (muuttuneita > 0)
        sovitaSarakkeet();
    naytaSummat(); // the limit may have moved since
}

void lukkarinLuonti::naytaEdistyminen()
{
    if (!tyonEdistyminen_)
        return;
    TyonEdistyminen& e = *tyonEdistyminen_;
    std::lock_guard<std::mutex> lukko(e.lukko);
    if (e.tilaUusi)
        menossa_->setText(tilaSanaksi(e.sana) + teksti(e.jalkiliite));
    if (e.edistyminenUusi) {
        ProgressBar1_->setRange(0, std::max(0, e.maksimi));
        ProgressBar1_->setValue(std::clamp(e.arvo, 0, std::max(0, e.maksimi)));
    }
    e.tilaUusi = e.edistyminenUusi = false;
}

void lukkarinLuonti::naytaAlkuilmoitukset(const TyonTulos& tulos)
{
    QStringList rivit;
    // The courses left out, each reason under a heading that says what is
    // wrong and what to do; those cut short name their reason on their line.
    for (const AineenOhitus syy : {AineenOhitus::tuntimaaraEiTasan, AineenOhitus::eiRyhmaa,
                                   AineenOhitus::alleKerranViikossa}) {
        QStringList nimet;
        for (const auto& [nimi, s] : tulos.ohitetut)
            if (s == syy)
                nimet << QStringLiteral("    ") + teksti(nimi);
        if (!nimet.isEmpty())
            rivit << poisjatettyjenOtsikko(syy, nimet.size()) << nimet;
    }
    for (const auto& [nimi, syy] : tulos.ohitetut)
        if (syy == AineenOhitus::kerratKatkaistu || syy == AineenOhitus::viikkoaPidempi)
            rivit << teksti(nimi) + QStringLiteral(": ") + ohitusSyyksi(syy);
    for (const auto& [nimi, syy] : tulos.esteet)
        rivit << teksti(nimi) + QStringLiteral(": ") + esteeksi(syy);
    for (const auto& [laji, luku] : tulos.varoitukset)
        if (laji == LaadintaVaroitus::liikaaPaivia)
            rivit << QString::number(luku) + teksti(tk_kielet::laadinta_liikaa_paivia());
    // A fault's code goes to the console; the window says once what to do.
    for (const std::string& v : tulos.virheet) {
        if (naytetytVirheet_.insert(v).second) {
            DBCModule::TellConsole(teksti(v));
            if (naytetytVirheet_.size() == 1)
                rivit << teksti(tk_kielet::laadinta_sisainen_virhe());
        }
    }
    if (!rivit.isEmpty())
        naytaIlmoitus(this, rivit.join(QLatin1Char('\n')));
}
