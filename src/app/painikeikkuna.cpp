#include "app/painikeikkuna.h"

#include "model/appdata.h"
#include "model/globaalit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/ikkunavalikko.h"
#include "shell/komentonimet.h"
#include "shell/kuvat.h"
#include "shell/projektidokumentti.h"
#include "shell/ruudulle.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QEnterEvent>
#include <QMenuBar>
#include <QPointer>

namespace
{
QPointer<painikeikkuna> avoinPaletti;

constexpr int vaakaYla = 12; // a horizontal palette's top at most this below the available top
constexpr int pystyYla = 23; // a vertical palette's top at least this below it

using Kuva = const QPixmap* (*)();
const Kuva painikeKuvat[11] = {vaihdasuuntaapainikekuva3,
                               avaaProjektiPainikekuva3,
                               tallennaPorjektipainikekuva3,
                               avaalukkaripainikekuva3,
                               tallennalukkaripainikekuva3,
                               lukkaripainikekuva,
                               luontipainikekuva,
                               optimoipainikekuva3,
                               resurssisyottokuva,
                               ainesyottokuva,
                               tuontipainikekuva2};
using Teksti = std::string (*)();
const Teksti painikeTekstit[11] = {nullptr,
                                   tk_kielet::Menu_FileOpen_ItemText,
                                   tk_kielet::Menu_FileSave_ItemText,
                                   tk_kielet::Menu_FileImport_ItemText,
                                   tk_kielet::Menu_FileExport_ItemText,
                                   tk_kielet::Menu_ExtraLukuj_ItemText,
                                   tk_kielet::Menu_ExtraLuonti_ItemText,
                                   tk_kielet::Menu_ToolsOptionTools_ItemText,
                                   tk_kielet::Menu_ExtraSyotto_ItemText,
                                   tk_kielet::Menu_ExtraAineSyotto_ItemText,
                                   tk_kielet::Menu_ToolsTuonti_ItemText};
} // namespace

painikeikkuna* painikeikkuna::instanssi()
{
    if (!avoinPaletti)
        avoinPaletti = new painikeikkuna;
    return avoinPaletti;
}

painikeikkuna* painikeikkuna::avoin()
{
    return avoinPaletti;
}

QString painikeikkuna::painikkeenKomento(int indeksi)
{
    static const char* komennot[11] = {"",
                                       komento::FileOpen,
                                       komento::FileSave,
                                       komento::FileImport,
                                       komento::FileExport,
                                       komento::ExtraLukuj,
                                       komento::ExtraLuonti,
                                       komento::ToolsOptionTools,
                                       komento::ExtraSyotto,
                                       komento::ExtraAineSyotto,
                                       komento::ToolsTuonti};
    return (indeksi >= 0 && indeksi < 11) ? QString::fromLatin1(komennot[indeksi]) : QString();
}

painikeikkuna::painikeikkuna()
    : tkIkkuna(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Windows open beside the palette, and dialogs never hang on it.
    asetaPaletinHaku([]() -> QWidget* { return painikeikkuna::avoin(); });
    setWindowTitle(QString());
    auto* rivi = new QWidget(this);
    setCentralWidget(rivi);
    for (int i = 0; i < 11; ++i) {
        auto* p = new QToolButton(rivi);
        p->setGeometry(1 + 35 * i, 1, 34, 34);
        p->setFocusPolicy(Qt::NoFocus);
        p->setIcon(kuvake(painikeKuvat[i]()));
        p->setIconSize(QSize(28, 28));
        p->setAutoRaise(false);
        if (painikeTekstit[i])
            p->setToolTip(QString::fromStdString(painikeTekstit[i]()));
        p->installEventFilter(this);
        connect(p, &QToolButton::clicked, this,
                [this, i] { suojaa("mmn", [&] { BBpainike_Action(i); }); });
        painikkeet_[i] = p;
    }
    setMouseTracking(true);
    asetaRivinKoko(387, 36);
    const QRect alue = ikkunavalikonNayttoalue();
    siirra(alue.left() + 8, alue.top() + vaakaYla);

    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) {
                if (m.laji != MuutosLaji::asetukset)
                    eneblaapainikkeet();
            });
}

painikeikkuna::~painikeikkuna() = default;

// Left and Top are those of the content area, as the limits are given; Qt's
// move() would place the frame, whose size is not known before the first show.
void painikeikkuna::siirra(int vasen, int yla)
{
    setGeometry(vasen, yla, width(), height());
}

void painikeikkuna::asetaRivinKoko(int leveys, int korkeus)
{
    // The button row keeps its own size; the menu bar stands above it.
    centralWidget()->setFixedSize(leveys, korkeus);
    const int valikko = menuBar()->sizeHint().height();
    setFixedSize(leveys, korkeus + valikko);
}

void painikeikkuna::vaihdasuuntaan()
{
    ikkunaOnPystyssa_ = !ikkunaOnPystyssa_;
    for (int i = 0; i < 11; ++i)
        painikkeet_[i]->move(ikkunaOnPystyssa_ ? QPoint(1, 35 * i + 1) : QPoint(35 * i + 1, 1));
    if (ikkunaOnPystyssa_)
        asetaRivinKoko(36, 386);
    else
        asetaRivinKoko(386, 36);
    // Moved only once turned: the move event applies the limit of the
    // orientation the window is in, and would undo a move made before.
    pidaYlareunaRajoissa();
}

void painikeikkuna::eneblaapainikkeet()
{
    const AppData& app = App();
    const bool osuja = !app.osut.empty();
    const bool lukittu = app.laadintaOnMenossa;
    for (int i = 1; i < 11; ++i) {
        const QString komento = painikkeenKomento(i);
        bool paalla = i <= 4 || onIkkunatehdas(komento);
        if (i == 4)
            paalla = osuja && !app.projektiID.empty();
        if (i == 5 || i == 7)
            paalla = paalla && osuja;
        if (i == 6)
            paalla = paalla && !app.aineet.empty();
        if (lukittu && onLukittuLaadinnanAjaksi(komento))
            paalla = false;
        painikkeet_[i]->setEnabled(paalla);
    }
}

// Enabled whenever another window is open beside the palette.
void painikeikkuna::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose), IkkunaJarjestys::instanssi().maara() >= 2);
}

bool painikeikkuna::kasitteleKomento(const QString& kohdeNimi)
{
    if (kohdeNimi != QLatin1String(komento::FileClose))
        return false;
    QWidget* edessa = nullptr;
    for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat())
        if (w != this) {
            edessa = w;
            break;
        }
    if (!edessa)
        return true;
    // The window closes through its own File > Close, which reports a
    // failure with its own place; one without that item is closed as its
    // close box would.
    if (auto* kohde = dynamic_cast<KomentoKohde*>(edessa))
        suoritaKomento(kohdeNimi, kohde);
    else
        edessa->close();
    return true;
}

void painikeikkuna::BBpainike_Action(int indeksi)
{
    // The buttons take no focus, so an editor in front has not let go of
    // its edit; the command acts on what it shows.
    luovutaMuokkaukset(this);
    if (indeksi == 0) {
        vaihdasuuntaan();
        return;
    }
    const QString komento = painikkeenKomento(indeksi);
    if (komento.isEmpty())
        return;
    if (App().laadintaOnMenossa && onLukittuLaadinnanAjaksi(komento))
        return;
    if (indeksi <= 4) {
        // The application's own routines; unlike the menu items, Save Project
        // and Open Timetable are always offered here.
        if (KomentoKohde* sovellus = sovelluksenKomennot())
            sovellus->kasitteleKomento(komento);
    } else {
        avaaIkkunatehtaalla(komento);
    }
    if (avoinPaletti)
        eneblaapainikkeet();
}

void painikeikkuna::pidaYlareunaRajoissa()
{
    const QRect alue = ikkunavalikonNayttoalue();
    if (ikkunaOnPystyssa_ && yla() < alue.top() + pystyYla)
        siirra(vasen(), alue.top() + pystyYla);
    else if (!ikkunaOnPystyssa_ && yla() > alue.top() + vaakaYla)
        siirra(vasen(), alue.top() + vaakaYla);
}

void painikeikkuna::moveEvent(QMoveEvent* tapahtuma)
{
    tkIkkuna::moveEvent(tapahtuma);
    pidaYlareunaRajoissa();
}

void painikeikkuna::enterEvent(QEnterEvent* tapahtuma)
{
    tkIkkuna::enterEvent(tapahtuma);
    eneblaapainikkeet();
}

bool painikeikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::Enter || tapahtuma->type() == QEvent::MouseMove) {
        if (tapahtuma->type() == QEvent::Enter)
            painikkeet_[0]->setToolTip(
                QString::fromStdString(ikkunaOnPystyssa_ ? tk_kielet::ikkunankaantovaakaan()
                                                         : tk_kielet::ikkunankaantopystyyn()));
        eneblaapainikkeet();
    }
    return tkIkkuna::eventFilter(kohde, tapahtuma);
}
