// What the builder window shows of a run: the tick's refresh of the status
// line, the generation count, the progress bar and the list.
#include "builder/gui/laadintatyo.h"
#include "builder/gui/lukkarinluonti.h"
#include "shell/qteksti.h"

#include "model/appdata.h"
#include "texts/tk_kielet.h"

#include <QLabel>
#include <QProgressBar>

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
    // The squeeze's "Done!" waits for the run's end, which says whether
    // anything is missing.
    if (e.tilaUusi && e.sana != TilaSana::valmis)
        menossa_->setText(tilaSanaksi(e.sana) + teksti(e.jalkiliite));
    if (e.edistyminenUusi) {
        ProgressBar1_->setRange(0, std::max(0, e.maksimi));
        ProgressBar1_->setValue(std::clamp(e.arvo, 0, std::max(0, e.maksimi)));
    }
    e.tilaUusi = e.edistyminenUusi = false;
}
