// The import and export window's life: opening on a page, the remembered
// position, the editing lock, dropped files, File > Close and how the window
// follows the project document.
#include "exchange/gui/tuonti.h"

#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/ruudulle.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>

namespace
{

// Opening reads this row and closing writes it, so both must use the same index.
constexpr size_t ikkunaRivi = 5; // the window's row of the position table

// The first local file of a drag, when it is a text file.
QString vedettyTiedosto(const QMimeData* data)
{
    // The check for an empty list protects front() below. Only the first address counts, so a text
    // file dragged behind another kind of file is not found.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return {};
    // Lower case lets a name ending in .TXT through as well.
    const QString paate = QFileInfo(url.toLocalFile()).suffix().toLower();
    if (paate != QLatin1String("txt") && paate != QLatin1String("text"))
        return {};
    return url.toLocalFile();
}

} // namespace

tuonti::tuonti(QWidget* parent) : tkIkkuna(parent)
{
    setWindowTitle(QStringLiteral("Import"));
    // The controls must exist before Event_Open, which fills and labels them without null checks.
    CreateControls();
    // With this window as the context object, Qt ends the connection when the window is destroyed.
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    Event_Open();
}

tuonti::~tuonti() = default;

QList<tuonti*> tuonti::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<tuonti>();
}

tuonti* tuonti::instanssi()
{
    if (tuonti* etu = IkkunaJarjestys::instanssi().etuinen<tuonti>())
        return etu;
    auto* uusi = new tuonti;
    uusi->show();
    return uusi;
}

void tuonti::Event_Open()
{
    setAcceptDrops(true);
    setWindowTitle(teksti(tk_kielet::tuonti_Title()));
    BevBut(0)->setToolTip(teksti(tk_kielet::tuonti_Bavaa_Caption()));
    BevBut(1)->setToolTip(teksti(tk_kielet::tuonti_Btuo_Caption()));
    BevBut(2)->setToolTip(teksti(tk_kielet::tuonti_Bvie_Caption()));
    // Clearing and filling the menus changes their current index, and the connected handlers would
    // take that for a user's choice; they do nothing while this flag is set.
    tayttaa_ = true;
    for (QComboBox* valinta : resurssivalinta_) {
        valinta->clear();
        valinta->addItems({teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_1()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_2()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_3()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_4()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_5())});
        valinta->setCurrentIndex(-1); // Qt would choose the first kind
    }
    tayttaa_ = false;
    for (int i = 0; i < kenttarivit; ++i)
        vientikruksi(i)->setText(teksti(tk_kielet::tuonti_vientikruksi_0_Caption()));
    uudeksi_->setText(teksti(tk_kielet::ImportUudeksiOhjeTeksti()));
    sivunkoko(0);
    // The opening position depends on size(), so sivunkoko is called before it.
    move(avausPaikka(App().ikkunoidenpaikat[ikkunaRivi], size()));
    // A window opened while a build is running starts with its panels locked.
    paivitaKayttoRajoitus();
}

void tuonti::asetaSivu(int uusi)
{
    // Both panels must show the same page, because sivu() asks only the first. Its change signal
    // clears the help text before the second panel has switched.
    PagePanel1_->setCurrentIndex(uusi);
    PagePanel2_->setCurrentIndex(uusi);
}

int tuonti::sivu() const
{
    return PagePanel1_->currentIndex();
}

void tuonti::ikkunaSuljetaan()
{
    // The vertical position is passed before the horizontal one.
    Projektidokumentti::instanssi().muistaIkkunanPaikka(ikkunaRivi, y(), x());
}

void tuonti::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
}

void tuonti::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    // The event comes both when the window gains and when it loses activation; the lock is read
    // again only on gaining it.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        suojaa("mmn", [&] { paivitaKayttoRajoitus(); });
}

// The panels lock while a build runs; stepping through the records stays.
void tuonti::paivitaKayttoRajoitus()
{
    // The arrow buttons are children of the content area and not of either panel, so disabling the
    // panels leaves them working.
    const bool lukossa = App().laadintaOnMenossa;
    PagePanel1_->setEnabled(!lukossa);
    PagePanel2_->setEnabled(!lukossa);
}

void tuonti::PagePanel1_Change()
{
    helppi_->clear();
}

// Runs for each change the document reports, in every open window. The import page ignores changes
// of data, as its rows come from the text that was read.
void tuonti::projektiMuuttui(const Muutos& m)
{
    switch (m.laji) {
    case MuutosLaji::lukitus:
        paivitaKayttoRajoitus();
        break;
    case MuutosLaji::projekti:
    case MuutosLaji::resurssit:
    case MuutosLaji::tuntiajat:
    case MuutosLaji::aineet:
        // The export rows show values of the project: show what is stored
        // now, keeping the ticks.
        if (sivu() == 1)
            naytaVientiRivit(false);
        break;
    default:
        break;
    }
}

void tuonti::dragEnterEvent(QDragEnterEvent* tapahtuma)
{
    // Qt delivers no drop for a drag that was not accepted here, so the export page and other file
    // types refuse it from the start.
    if (sivu() == 0 && !vedettyTiedosto(tapahtuma->mimeData()).isEmpty())
        tapahtuma->acceptProposedAction();
}

void tuonti::dropEvent(QDropEvent* tapahtuma)
{
    const QString polku = vedettyTiedosto(tapahtuma->mimeData());
    if (sivu() != 0 || polku.isEmpty())
        return;
    tapahtuma->acceptProposedAction();
    suojaa("mmn", [&] {
        // An unreadable file gives no value and otaTeksti is not called, whereas an empty text is
        // still a value and is passed on.
        if (std::optional<std::string> t = lueTekstiTiedosto(polku))
            otaTeksti(std::move(*t));
    });
}

void rekisteroiTuontiIkkuna()
{
    // The title comes as a function and is called at opening, so it is fetched anew for each
    // window. It is set after the constructor, which has already given the window the import
    // title.
    const auto avaa = [](int sivu, std::string (*otsikko)()) {
        auto* w = new tuonti;
        w->asetaSivu(sivu);
        w->setWindowTitle(teksti(otsikko()));
        w->show();
    };
    // The factories run after this function has returned, so they hold avaa by copy. Each call
    // opens another window, even when one is already open.
    rekisteroiIkkunatehdas(QLatin1String(komento::ToolsTuonti),
                           [avaa] { avaa(0, tk_kielet::tuonti_Title); });
    rekisteroiIkkunatehdas(QLatin1String(komento::ToolsVienti),
                           [avaa] { avaa(1, tk_kielet::tuonti_Title_vie); });
    // A document handed over goes to the front window instead, and a new one is made only when
    // none is open.
    rekisteroiTekstiDokumentinAvaaja([](const QString& polku) {
        suojaa("mmn", [&] { tuonti::instanssi()->avaaDokumentti(polku); });
    });
}
