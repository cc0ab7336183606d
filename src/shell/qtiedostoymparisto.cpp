/*
 * Answers the questions of the File commands with Qt dialogs: the methods pick their texts by
 * document kind, convert between UTF-8 and QString, and hand the work to dialogit or
 * tallevaroitus. A cancelled file dialog comes back as nullopt. Between aloitaKerays and
 * lopetaKerays the shared keratyt_ pointer is set, which sends messages to the caller's list
 * instead of the screen and lets kysyTallennetaanko reuse an earlier Don't Save.
 */
#include "shell/qtiedostoymparisto.h"

#include "shell/dialogit.h"
#include "shell/qteksti.h"
#include "shell/tallevaroitus.h"
#include "texts/tk_kielet.h"

#include <QDir>
#include <QFileInfo>

namespace
{
std::optional<std::string> polkuTai(const QString& polku)
{
    // An empty path counts as no choice, so callers need not test for an empty string.
    if (polku.isEmpty())
        return std::nullopt;
    return polku.toStdString();
}
} // namespace

QString projektiSuodatin()
{
    return teksti(tk_kielet::dialogiteksti_suodatin_projekti()) + QStringLiteral(" (*.ljpr)");
}

QString lukkariSuodatin()
{
    return teksti(tk_kielet::dialogiteksti_suodatin_lukkari()) + QStringLiteral(" (*.ljlj)");
}

QString paatteellinen(const QString& polku, const QString& paate)
{
    // With paate "ljpr", "koulu" becomes "koulu.ljpr", and so does "koulu.", whose suffix is empty
    // and whose dot is reused. "koulu.txt" keeps its own ending, and an empty path stays empty so
    // that polkuTai still sees a cancelled dialog.
    if (polku.isEmpty() || !QFileInfo(polku).suffix().isEmpty())
        return polku;
    return polku.endsWith(QLatin1Char('.')) ? polku + paate : polku + QLatin1Char('.') + paate;
}

std::optional<std::string> QtTiedostoYmparisto::valitseAvattava(TiedostoLaji laji,
                                                                const std::string& alkukansio)
{
    const bool projekti = laji == TiedostoLaji::projekti;
    return polkuTai(dialogit::valitseAvattava(
        teksti(projekti ? tk_kielet::dialogiteksti_avaa_projekti()
                        : tk_kielet::dialogiteksti_avaa_lukkari()),
        teksti(alkukansio), projekti ? projektiSuodatin() : lukkariSuodatin()));
}

std::optional<std::string> QtTiedostoYmparisto::valitseTallennettava(TiedostoLaji laji,
                                                                     const std::string& alkukansio,
                                                                     const std::string& ehdotus)
{
    const bool projekti = laji == TiedostoLaji::projekti;
    std::string nimi = ehdotus;
    if (nimi.empty())
        nimi = projekti ? tk_kielet::dialogiteksti_projekti_oletusnimi()
                        : tk_kielet::dialogiteksti_lukkari_oletusnimi();
    // Without a starting folder the bare name is passed; otherwise filePath joins the two with a
    // separator.
    const QString alku =
        alkukansio.empty() ? teksti(nimi) : QDir(teksti(alkukansio)).filePath(teksti(nimi));
    // A name typed without an extension gets the kind's own, so the file is
    // known again when it is handed back.
    return polkuTai(
        paatteellinen(dialogit::valitseTallennettava(
                          teksti(projekti ? tk_kielet::dialogiteksti_tallenna_projekti()
                                          : tk_kielet::dialogiteksti_tallenna_lukkari()),
                          alku, projekti ? projektiSuodatin() : lukkariSuodatin()),
                      projekti ? QStringLiteral("ljpr") : QStringLiteral("ljlj")));
}

TallennusVastaus QtTiedostoYmparisto::kysyTallennetaanko(TiedostoLaji laji)
{
    // A reference, so the answer stored below lands in the slot of this kind: 0 for projects, 1
    // for timetables. A Don't Save for one kind leaves the other still asked.
    bool& alaTallenna = alaTallenna_[laji == TiedostoLaji::projekti ? 0 : 1];
    if (keratyt_ && alaTallenna)
        return TallennusVastaus::alaTallenna;
    const TallennusVastaus vastaus = tallevaroitus::kysy(laji);
    // Outside a gathering this is always false, so a single Don't Save is not remembered. Save and
    // Cancel leave it false too, and the next document is asked about again.
    alaTallenna = keratyt_ && vastaus == TallennusVastaus::alaTallenna;
    return vastaus;
}

bool QtTiedostoYmparisto::kysyAvataankoSilti()
{
    return dialogit::kysyVaihtoehdoin(
        teksti(tk_kielet::dialogiteksti_ei_taman_projen_lukkari()),
        teksti(tk_kielet::dialogiteksti_ei_taman_projen_lukkarib()) + QStringLiteral("\n\n") +
            teksti(tk_kielet::dialogiteksti_ei_taman_projen_lukkaric()),
        teksti(tk_kielet::dialogiteksti_ei_taman_projen_lukkarid()),
        teksti(tk_kielet::dialogiteksti_ei_taman_projen_lukkarie()));
}

void QtTiedostoYmparisto::naytaViesti(TiedostoViesti viesti, const std::string& tiedosto,
                                      const std::string& syy)
{
    QString viestiTeksti;
    switch (viesti) {
    case TiedostoViesti::eiValidiProjekti:
        viestiTeksti = teksti(tk_kielet::dialogiteksti_ei_validi_projekti());
        break;
    case TiedostoViesti::eiValidiLukkari:
        viestiTeksti = teksti(tk_kielet::dialogiteksti_ei_validi_lukkari());
        break;
    // These three carry their explanation in syy; the two cases above ignore it and use a fixed
    // text.
    case TiedostoViesti::lukuEpaonnistui:
    case TiedostoViesti::kirjoitusEpaonnistui:
    case TiedostoViesti::luettuKorjaten:
        viestiTeksti = teksti(syy);
        break;
    }
    if (!tiedosto.empty())
        viestiTeksti = teksti(tiedosto) + QStringLiteral(": ") + viestiTeksti;
    naytaTeksti(viestiTeksti);
}

void QtTiedostoYmparisto::naytaTeksti(const QString& viesti)
{
    if (keratyt_)
        keratyt_->append(viesti);
    else
        dialogit::naytaViesti(viesti);
}

void QtTiedostoYmparisto::aloitaKerays(QStringList* viestit)
{
    // Only the pointer is kept: the list must stay alive until lopetaKerays drops it.
    keratyt_ = viestit;
    alaTallenna_[0] = alaTallenna_[1] = false;
}

void QtTiedostoYmparisto::lopetaKerays()
{
    keratyt_ = nullptr;
    alaTallenna_[0] = alaTallenna_[1] = false;
}
