// List text files in and out of the window: the open and save dialogs,
// reading with the import page's encoding, the export text and a text
// document handed over by the desktop. Only the file layer touches the disk;
// a file that cannot be read or written is told in words and changes
// nothing in the project; one that cannot be read empties the preview.
#include "exchange/gui/tuonti.h"

#include "exchange/listateksti.h"
#include "exchange/listatiedosto.h"
#include "model/levy.h"
#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "texts/tk_kielet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>

namespace
{

QString suodatin()
{
    return QStringLiteral("Text (*.txt *.text)");
}

QString dokumenttikansio()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void kerroVirhe(const QString& polku, const std::string& virhe)
{
    dialogit::naytaViesti(polku + QStringLiteral(": ") + teksti(virhe));
}

} // namespace

std::optional<std::string> tuonti::lueTekstiTiedosto()
{
    const QString polku = dialogit::valitseAvattava(
        teksti(tk_kielet::dialogiteksti_avaa_tekstidokkari()), dokumenttikansio(), suodatin());
    if (polku.isEmpty())
        return std::string(); // cancelled: the text read before is dropped
    return lueTekstiTiedosto(polku);
}

std::optional<std::string> tuonti::lueTekstiTiedosto(const QString& polku)
{
    if (polku.isEmpty())
        return std::string();
    std::string teksti, virhe;
    if (!lueListatiedosto(polku.toStdString(), UTF8(0)->isChecked(), teksti, virhe,
                          edistyminen(tk_kielet::tuonti_luetaan, 0, 50), &luettuUtf8na_)) {
        // The records of the file read before are no preview of this one:
        // left in the window they would be imported as if they were.
        nollaaKentat();
        asetaTuontiteksti(std::string());
        naytaTietue(1);
        kerroVirhe(polku, virhe);
        return std::nullopt;
    }
    helppi_->clear();
    return teksti;
}

std::string tuonti::keraaVietavatTiedot() const
{
    std::array<bool, kenttarivit> kruksit{};
    for (int i = 0; i < kenttarivit; ++i)
        kruksit[size_t(i)] = vientikruksi(i)->isChecked();
    return ::keraaVietavatTiedot(App(), resurssivalinta(1)->currentIndex(), kruksit,
                                 UTF8(1)->isChecked());
}

bool tuonti::tallennaVientiTiedostoksi()
{
    // With no kind chosen there is nothing to write, not even an empty file.
    if (resurssivalinta(1)->currentIndex() < 0)
        return false;
    const std::string tavut = keraaVietavatTiedot();
    const QString polku = dialogit::valitseTallennettava(
        teksti(tk_kielet::dialogiteksti_tallenna_tekstidokkari()),
        QDir(dokumenttikansio()).filePath(teksti(tk_kielet::dialogiteksti_txt_oletusnimi())),
        suodatin());
    if (polku.isEmpty())
        return false;
    std::string virhe;
    if (!kirjoitaAtomisesti(polku.toStdString(), tavut, virhe)) {
        kerroVirhe(polku, virhe);
        return false;
    }
    return true;
}

void tuonti::avaaDokumentti(const QString& polku)
{
    asetaSivu(0);
    setWindowTitle(teksti(tk_kielet::tuonti_Title()));
    if (std::optional<std::string> t = lueTekstiTiedosto(polku))
        otaTeksti(std::move(*t));
}

namespace
{

size_t sarakkeita(const Listatietueet& tietueet)
{
    return tietueet.koko() == 0 ? 0 : tietueenKentat(tietueet.tietue(0), kenttarivit).size();
}

} // namespace

void tuonti::otaTeksti(std::string teksti)
{
    const size_t ennen = sarakkeita(tietueet_);
    asetaTuontiteksti(std::move(teksti));
    if (sarakkeita(tietueet_) != ennen)
        nollaaKentat();
    naytaTietue(1);
    // The box stays as the planner left it; the line says how the file was read.
    if (luettuUtf8na_ && !tietueet_.teksti().empty())
        helppi_->setText(::teksti(tk_kielet::tuonti_luettu_utf8()));
}

void tuonti::Bavaa_Action()
{
    if (std::optional<std::string> t = lueTekstiTiedosto())
        otaTeksti(std::move(*t));
}

void tuonti::Bvie_Action()
{
    tallennaVientiTiedostoksi();
}
