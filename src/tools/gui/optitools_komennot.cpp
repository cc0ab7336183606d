// The commands of the Optimizing Tools window: Book Rooms, Compress to the
// Morning, and the builder passes of the groups beside the visible area.
// Each reads its choices and hands the work to the project document.
#include "tools/gui/optitools.h"

#include "model/appdata.h"
#include "model/globaalit.h"
#include "model/siirto.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/virheraportit.h"
#include "texts/tk_kielet.h"
#include "tools/valinnat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>

void optitools::PushButton1_Action()
{
    if (App().laadintaOnMenossa)
        return;
    // Nothing to book without a classroom, or without a display that shows
    // a teacher or a class.
    const int tilaRivi = poppi_[4]->currentIndex();
    if (tilaRivi < 0 || size_t(tilaRivi) >= o_tilat.size())
        return;
    std::vector<std::pair<int32_t, int32_t>> lukkarit;
    for (const NaytettyLukkari& n : naytetytLukkarit())
        if ((n.laji == lajiOpettaja || n.laji == lajiRyhma) && n.id > 0)
            lukkarit.emplace_back(n.laji, n.id);
    if (lukkarit.empty())
        return;
    int32_t paiva = 0; // the whole week
    if (!cbTiloitus_[0]->isChecked()) {
        paiva = valittuPaiva();
        if (paiva == 0) {
            dialogit::naytaViesti(teksti(tk_kielet::konflikti_ikkuna_valitse_ensin()));
            return;
        }
    }
    Projektidokumentti::instanssi().varaaTilat(lukkarit, o_tilat[size_t(tilaRivi)].first,
                                               cbTiloitus_[1]->isChecked(),
                                               cbTiloitus_[2]->isChecked(), paiva, this);
}

void optitools::PBsiirraAamuun_Action()
{
    siirraAamuun();
}

void optitools::siirraAamuun()
{
    if (App().laadintaOnMenossa)
        return;
    QElapsedTimer kello;
    kello.start();
    const std::vector<NaytettyLukkari> naytot = naytetytLukkarit();
    // The front display's timetable, on the chosen day or every day.
    const int32_t paiva = cbTiloitus_[0]->isChecked() ? -1 : valittuPaiva();
    if (!naytot.empty() && paiva != 0) {
        const NaytettyLukkari& n = naytot.front();
        unsigned esteet = 0;
        if (n.laji >= 0 && n.id > 0)
            Projektidokumentti::instanssi().tiivistaAamuun(n.laji, n.id, paiva, esteet, this);
        if (esteet != 0 && n.naytaSyy)
            n.naytaSyy(teksti(esteidenSyy(esteet)));
    }
    staticText1_->setText(QString::number(double(kello.nsecsElapsed()) / 1.0e6, 'f', 1));
}

void optitools::BOptimoi_Action(int i)
{
    if (App().laadintaOnMenossa || i < 0 || i > 3)
        return;
    try {
        // The choices first: a day not chosen ("Error oob bop") changes nothing.
        int32_t ryhma = 0, tunti = 0;
        const int32_t alku = poppi_[3]->currentIndex();
        int32_t paiva = 0;
        if (i == 3) {
            const QVariant r = poppi_[0]->currentData(), t = poppi_[2]->currentData();
            // Rows refilled by kind carry no id: no class to compress.
            if (!r.isValid() || !t.isValid())
                return;
            ryhma = r.toInt();
            tunti = t.toInt();
            paiva = valittuPaiva();
            if (paiva == 0) {
                dialogit::naytaViesti(teksti(tk_kielet::konflikti_ikkuna_valitse_ensin()));
                return;
            }
        } else if (i == 2 && alku < 0) {
            return;
        }
        Projektidokumentti& dokumentti = Projektidokumentti::instanssi();
        if (i == 0)
            dokumentti.poistaHyppytunnit(this);
        else if (i == 1)
            dokumentti.poistaHyppytunnitAamuun(this);
        else if (i == 2)
            dokumentti.optimoiAamuun(alku, this);
        else
            dokumentti.tiivistaRyhmanPaiva(ryhma, paiva, tunti, this);
    } catch (...) {
        naytaVirhe(std::current_exception(), QStringLiteral("bop"));
    }
}
