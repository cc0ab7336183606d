// What the display's window tests do as a person does: open a pop-up menu
// and choose a row of it, and save the project and the timetable through
// File > Save As, then check what was saved as a whole.
#pragma once

#include "builder/laadinta.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostoistunto.h"
#include "model/tiedostot.h"
#include "shell/projektidokumentti.h"
#include "support/eheystarkistus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace naytto_testi
{

inline QStringList valikonRivit(const QComboBox* valikko)
{
    QStringList rivit;
    for (int i = 0; i < valikko->count(); ++i)
        rivit << valikko->itemText(i);
    return rivit;
}

// A press on the closed menu opens its list.
inline void avaaValikko(QComboBox* valikko)
{
    const QPoint p = valikko->rect().center();
    QMouseEvent alas(QEvent::MouseButtonPress, QPointF(p), valikko->mapToGlobal(QPointF(p)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(valikko, &alas);
    QApplication::processEvents();
}

// A click on a row of the open list; the pointer moves onto it first, as a
// hand does, so the click is not taken for the opening press.
inline void napsautaRivia(QComboBox* valikko, int rivi)
{
    QAbstractItemView* lista = valikko->view();
    ASSERT_TRUE(lista->isVisible());
    QWidget* pinta = lista->viewport();
    const QPoint p = lista->visualRect(valikko->model()->index(rivi, 0)).center();
    auto hiiri = [&](QEvent::Type tyyppi, Qt::MouseButton nappi, Qt::MouseButtons napit) {
        QMouseEvent e(tyyppi, QPointF(p), pinta->mapToGlobal(QPointF(p)), nappi, napit,
                      Qt::NoModifier);
        QApplication::sendEvent(pinta, &e);
    };
    hiiri(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    hiiri(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    hiiri(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// The open list walked with the arrow keys from its first row, Return on
// row `rivi`.
inline void valitseNappaimin(QComboBox* valikko, int rivi)
{
    QAbstractItemView* lista = valikko->view();
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < rivi; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
}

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
