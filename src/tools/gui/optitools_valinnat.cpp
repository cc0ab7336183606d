// The choice lists of the Optimizing Tools window: the classes, teachers and
// classrooms with their ids, the teaching days, the period numbers, and the
// check boxes that enable the day lists.
#include "tools/gui/optitools.h"

#include "model/appdata.h"
#include "shell/qteksti.h"
#include "tools/valinnat.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{

optitools::RiviTaulu riviTaulu(const std::vector<resurssi>& lista)
{
    optitools::RiviTaulu taulu;
    taulu.reserve(lista.size());
    for (const resurssi& r : lista)
        taulu.emplace_back(r.idnro, teksti(r.nimi));
    return taulu;
}

// Rows of names tagged with their ids; none chosen.
void taytaNimilla(QComboBox* poppi, const optitools::RiviTaulu& taulu)
{
    poppi->clear();
    for (const auto& [id, nimi] : taulu)
        poppi->addItem(nimi, id);
    poppi->setCurrentIndex(-1);
}

// "1" to "8", tagged 0 to 7.
void taytaNumeroilla(QComboBox* poppi)
{
    poppi->clear();
    for (int k = 0; k < 8; ++k)
        poppi->addItem(QString::number(k + 1), k);
    poppi->setCurrentIndex(-1);
}

} // namespace

void optitools::alustus()
{
    const AppData& app = App();
    o_ryhmat = riviTaulu(app.ryh);
    o_opet = riviTaulu(app.opet);
    taytaNimilla(poppi_[0], o_ryhmat);
    taytaViikonpaivat(1);
    taytaNumeroilla(poppi_[2]);
    taytaNumeroilla(poppi_[3]);
    // A starting period outside "1" to "8" (an edited preferences file)
    // leaves the row unchosen.
    poppi_[3]->setCurrentIndex(
        app.painota_aamua_tunti >= 0 && app.painota_aamua_tunti < 8 ? app.painota_aamua_tunti : -1);
    o_tilat = riviTaulu(app.tilat);
    taytaNimilla(poppi_[4], o_tilat);
}

void optitools::taytaViikonpaivat(int m)
{
    QComboBox* poppi = poppi_.at(size_t(m));
    poppi->clear();
    paivat.clear();
    for (const Opetuspaiva& p : opetuspaivat(App())) {
        poppi->addItem(teksti(p.nimi));
        paivat.push_back(p.paiva);
    }
    poppi->setCurrentIndex(-1);
}

int32_t optitools::valittuPaiva() const
{
    const int rivi = poppi_[1]->currentIndex();
    return rivi >= 0 && size_t(rivi) < paivat.size() ? paivat[size_t(rivi)] : 0;
}

void optitools::CBtiloitus_Action(int i)
{
    if (i != 0)
        return; // the other two are read when a command runs
    const bool viikko = cbTiloitus_[0]->isChecked();
    for (int m : {1, 2}) {
        poppi_[size_t(m)]->setCurrentIndex(-1);
        poppi_[size_t(m)]->setEnabled(!viikko);
    }
}

void optitools::PopupHaku0_Change()
{
    const int k = popupHaku0_->currentIndex();
    poppi_[0]->setEnabled(k >= 0);
    if (k != 0 && k != 1)
        return;
    const RiviTaulu& lista = k == 0 ? o_opet : o_ryhmat;
    if (lista.empty())
        return; // an empty kind leaves the rows as they were
    // Names only: the rows carry no id, so the specific compression refuses them.
    poppi_[0]->clear();
    for (const auto& rivi : lista)
        poppi_[0]->addItem(rivi.second);
    poppi_[0]->setCurrentIndex(-1);
}
