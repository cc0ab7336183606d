// The Optimizing Tools window's life: opening where the last one closed (at
// first the top right of the screen), the captions, the lock while a build
// runs, File > Close, and how the window follows the project document.
#include "tools/gui/optitools.h"

#include "model/appdata.h"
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
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// Event_Open reads this row and ikkunaSuljetaan writes it, so both must use the same index.
constexpr size_t paikkarivi = 6; // the tools window's row of the position table

// Holds the one display source that all tools windows share. It is returned by reference so that
// asetaNaytot can replace it and naytetytLukkarit can call it.
std::function<std::vector<NaytettyLukkari>()>& naytot()
{
    static std::function<std::vector<NaytettyLukkari>()> haku;
    return haku;
}

} // namespace

void rekisteroiOptitools(std::function<std::vector<NaytettyLukkari>()> haku)
{
    optitools::asetaNaytot(std::move(haku));
    rekisteroiIkkunatehdas(QLatin1String(komento::ToolsOptionTools),
                           [] { (new optitools)->show(); });
}

void optitools::asetaNaytot(std::function<std::vector<NaytettyLukkari>()> haku)
{
    naytot() = std::move(haku);
}

// The first call fetches the stored function and the second runs it. Calling an empty
// std::function throws, so without a source the list is empty and the commands find no display to
// work on.
std::vector<NaytettyLukkari> optitools::naytetytLukkarit()
{
    return naytot() ? naytot()() : std::vector<NaytettyLukkari>{};
}

optitools::optitools(QWidget* parent)
    : tkIkkuna(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Must come first: Event_Open writes through control pointers that are null until the form is
    // built.
    CreateControls();
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& m) { suojaa("mmn", [&] { projektiMuuttui(m); }); });
    Event_Open();
}

optitools* optitools::annaOptitools()
{
    if (optitools* etu = IkkunaJarjestys::instanssi().etuinen<optitools>())
        return etu;
    auto* uusi = new optitools;
    uusi->show();
    return uusi;
}

QList<optitools*> optitools::avoimet()
{
    return IkkunaJarjestys::instanssi().avoimet<optitools>();
}

// Sizes, places and fills the window, ending with the lists and the lock.
void optitools::Event_Open()
{
    adjustSize();
    // With the size fixed, the window can't be widened to uncover the controls past its right
    // edge.
    setFixedSize(size());
    const auto& muistettu = App().ikkunoidenpaikat[paikkarivi];
    // The row holds the top first, then the left. A top of 0 or less counts as no stored place.
    if (muistettu[0] > 0) {
        move(muistettu[1], muistettu[0]);
    } else {
        const QRect alue = ikkunavalikonNayttoalue();
        // On an area 1920 wide starting at 0, a content width of 257 gives x = 1920 - 257 - 5 =
        // 1658.
        move(alue.x() + alue.width() - centralWidget()->width() - 5, alue.y() + 50);
    }

    const std::array<std::string (*)(), 5> otsikot{
        tk_kielet::optitools_OtsiTeksti_0_Text, tk_kielet::optitools_OtsiTeksti_1_Text,
        tk_kielet::optitools_OtsiTeksti_2_Text, tk_kielet::optitools_OtsiTeksti_3_Text,
        tk_kielet::optitools_OtsiTeksti_4_Text};
    for (size_t i = 0; i < otsikot.size(); ++i)
        otsiTeksti_[i]->setText(teksti(otsikot[i]()));
    setWindowTitle(teksti(tk_kielet::optitools_Title()));
    grBox_[0]->setTitle(teksti(tk_kielet::optitools_GrBox_0_Caption()));
    grBox_[1]->setTitle(teksti(tk_kielet::optitools_GrBox_1_Caption()));
    grBox_[2]->setTitle(teksti(tk_kielet::optitools_GrBox_2_caption()));
    pushButton1_->setText(teksti(tk_kielet::optitools_GrBox_2_caption()));
    bOptimoi_[0]->setText(teksti(tk_kielet::optitools_BOptimoi_0_Caption()));
    bOptimoi_[1]->setText(teksti(tk_kielet::optitools_BOptimoi_1_Caption()));
    // Shares its caption with the hidden button below, but runs siirraAamuun on the front display
    // rather than a builder pass.
    pbSiirraAamuun_->setText(teksti(tk_kielet::optitools_BOptimoi_2_Caption()));
    bOptimoi_[2]->setText(teksti(tk_kielet::optitools_BOptimoi_2_Caption()));
    bOptimoi_[3]->setText(teksti(tk_kielet::optitools_BOptimoi_3_Caption()));
    cbTiloitus_[0]->setText(teksti(tk_kielet::optitools_CBtiloitus_0()));
    cbTiloitus_[1]->setText(teksti(tk_kielet::optitools_CBtiloitus_1()));
    cbTiloitus_[2]->setText(teksti(tk_kielet::optitools_CBtiloitus_2()));
    popupHaku0_->clear();
    // The order matters: PopupHaku0_Change takes row 0 as teachers and row 1 as classes.
    popupHaku0_->addItems({teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_1()),
                           teksti(tk_kielet::kaikki_resurssimenuvalinnat_item_2())});
    popupHaku0_->setCurrentIndex(-1);
    alustus();
    // A window opened while a build runs is locked from the start.
    paivitaKayttoRajoitus();
}

// Disabling the group disables the controls inside it. The commands also test laadintaOnMenossa
// themselves.
void optitools::paivitaKayttoRajoitus()
{
    grBox_[3]->setEnabled(!App().laadintaOnMenossa);
}

void optitools::changeEvent(QEvent* tapahtuma)
{
    tkIkkuna::changeEvent(tapahtuma);
    // Reads the lock state afresh whenever the window becomes active, besides the announced
    // lukitus changes.
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow())
        suojaa("mmn", [&] { paivitaKayttoRajoitus(); });
}

void optitools::projektiMuuttui(const Muutos& m)
{
    switch (m.laji) {
    case MuutosLaji::lukitus:
        paivitaKayttoRajoitus();
        break;
    case MuutosLaji::resurssit:
    case MuutosLaji::aineet:
        // A deleted record (announced as replacing osut) must not stay choosable.
        if (m.korvattu)
            alustus();
        break;
    default:
        break;
    }
}

void optitools::ikkunaSuljetaan()
{
    // A top of 0 or above the screen, say -20, is stored as 1, because Event_Open would take it
    // for no stored place.
    Projektidokumentti::instanssi().muistaIkkunanPaikka(paikkarivi, std::max(y(), 1), x());
}

void optitools::paivitaKomennot(KomentoTila& tila)
{
    tila.salli(QLatin1String(komento::FileClose));
}
