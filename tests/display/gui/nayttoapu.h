// What the display's window tests do as a person does: the pop-up menus
// of tests/support/valikot.h, and save the project and the timetable through
// File > Save As, then check what was saved as a whole.
#pragma once

#include "builder/laadinta.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostoistunto.h"
#include "model/tiedostot.h"
#include "shell/projektidokumentti.h"
#include "support/eheystarkistus.h"
#include "tests/support/valikot.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace naytto_testi
{

using valikot::avaaValikko;
using valikot::napsautaRivia;
using valikot::valikonRivit;
using valikot::valitseNappaimin;

// The save dialogs answered with files in one folder; a message is a fault.
class TallennusYmparisto : public TiedostoYmparisto
{
  public:
    explicit TallennusYmparisto(const QString& kansio)
        : projekti(QDir(kansio).filePath("koulu.ljpr").toStdString()),
          lukkari(QDir(kansio).filePath("koulu.ljlj").toStdString())
    {
    }
    std::optional<std::string> valitseAvattava(TiedostoLaji, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> valitseTallennettava(TiedostoLaji laji, const std::string&,
                                                    const std::string&) override
    {
        return laji == TiedostoLaji::projekti ? projekti : lukkari;
    }
    TallennusVastaus kysyTallennetaanko(TiedostoLaji) override { return TallennusVastaus::peruuta; }
    bool kysyAvataankoSilti() override { return false; }
    void naytaViesti(TiedostoViesti, const std::string& tiedosto, const std::string& syy) override
    {
        viestit.push_back(tiedosto + ": " + syy);
    }

    std::string projekti, lukkari;
    std::vector<std::string> viestit;
};

// Every placement scored again as the builder scores, with the options in force.
inline void pisteytaKaikki(AppData& app)
{
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysLuvut();
}

// Saves the project, and the timetable when there is one, with Save As into
// `kansio` and returns every fault of what was saved: the whole-project
// check, and each saved goodness value that a fresh rescore of the saved
// files does not give.
inline std::vector<std::string> tallennaJaTarkista(const QString& kansio)
{
    TallennusYmparisto ymp(kansio);
    auto& d = Projektidokumentti::instanssi();
    std::vector<std::string> viat;
    const bool lukkari = !App().osut.empty();
    if (d.tallenna(true, false, ymp) != TallennusTulos::tallennettu ||
        (lukkari && d.tallenna(true, true, ymp) != TallennusTulos::tallennettu))
        viat.push_back("not saved");
    viat.insert(viat.end(), ymp.viestit.begin(), ymp.viestit.end());
    const std::string lukkariPolku = lukkari ? ymp.lukkari : std::string();
    const std::vector<std::string> eheys = tarkistaTiedostot(ymp.projekti, lukkariPolku);
    viat.insert(viat.end(), eheys.begin(), eheys.end());

    AppData luettu = App(); // the options in force score as the program does
    std::string virhe;
    if (!lataaProjektiTiedosto(ymp.projekti, luettu, virhe) ||
        (lukkari && !lataaLukkariTiedosto(lukkariPolku, luettu, virhe))) {
        viat.push_back(virhe);
        return viat;
    }
    AppData uudelleen = luettu;
    pisteytaKaikki(uudelleen);
    for (size_t i = 0; i < luettu.osut.size(); ++i)
        if (luettu.osut[i].terveys != uudelleen.osut[i].terveys)
            viat.push_back("placement " + std::to_string(i) + " saved with goodness " +
                           std::to_string(luettu.osut[i].terveys) + ", rescored " +
                           std::to_string(uudelleen.osut[i].terveys));
    return viat;
}

} // namespace naytto_testi
