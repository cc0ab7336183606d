// A project and timetable whose period ids are not their places in the list
// (the small example's, reversed and moved up by 100, as a file made by hand
// or by another program has them), opened, saved in halves and quit from
// the menus and keys as a planner does, then opened again at a second
// start: every lesson stands at its weekday and start, and so does every
// lesson of another timetable of the project kept elsewhere.
#include "app/painikeikkuna.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/jaksonaika.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "support/eheystarkistus.h"
#include "tests/support/sovelluskiinnike.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <unordered_map>
#include <utility>

namespace
{

// Each lesson's weekday and start, in lesson order; {0, -1} for none.
std::vector<std::pair<int32_t, int32_t>> tuntienAjat(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::vector<std::pair<int32_t, int32_t>> t;
    for (const osuma& o : app.osut) {
        const bool aika = o.aikatauluID >= 1 && size_t(o.aikatauluID) <= ajat.size();
        t.emplace_back(aika ? ajat[size_t(o.aikatauluID - 1)].paiva : 0,
                       aika ? ajat[size_t(o.aikatauluID - 1)].alku : -1);
    }
    return t;
}

void kirjoita(const QString& polku, const std::string& teksti)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(teksti.data(), qint64(teksti.size()));
}

class RenumberedPair : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string esimerkki = TK_TEST_DATA_DIR "/../../examples/small-school";
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkki + ".ljpr", alkuperainen, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkki + ".ljlj", alkuperainen, virhe)) << virhe;
        odotetut = tuntienAjat(alkuperainen);
        ASSERT_FALSE(odotetut.empty());

        // Place p gets id 100 + n + 1 - p: reversed and moved up.
        AppData vieras = alkuperainen;
        const int32_t n = int32_t(vieras.tuntiajat.size());
        std::unordered_map<int32_t, int32_t> uudet;
        for (resurssi& r : vieras.tuntiajat)
            r.idnro = uudet[r.idnro] = 100 + n + 1 - r.idnro;
        for (std::vector<resurssi>* lista : {&vieras.opet, &vieras.ryh, &vieras.tilat})
            for (resurssi& r : *lista) {
                std::vector<int32_t> ajat = r.varatutAjat.vektori();
                for (int32_t& a : ajat)
                    a = uudet.at(a);
                r.varatutAjat = ajat;
            }
        for (osuma& o : vieras.osut)
            if (o.aikatauluID >= 1)
                o.aikatauluID = uudet.at(o.aikatauluID);
        projektiTeksti = keraaVietavat(vieras, 0);
        lukkariTeksti = keraaLukkarivietavat(vieras);
    }
    void TearDown() override { ohjelma.lopeta(); }

    // A start of the program with the answers of its dialogs injected.
    void kaynnista()
    {
        ohjelma.lopeta();
        ohjelma.kaynnista();
        paletti = painikeikkuna::avoin();
        ASSERT_NE(paletti, nullptr);
        QApplication::setActiveWindow(paletti);
        dialogit::asetaTiedostoKoukku([this](bool, const QString&) { return valittava; });
        dialogit::asetaKysymysKoukku([](const QString&) { return true; });
    }

    // The File menu opened with a click on its title, then a click on the
    // item of command `komento`; a file dialog it opens is answered with
    // `polku`.
    void valitse(const char* komento, const QString& polku = {})
    {
        valittava = polku;
        paletti->paivitaValikot();
        QAction* kohta = paletti->valikkoKohta(komento);
        ASSERT_NE(kohta, nullptr);
        ASSERT_TRUE(kohta->isEnabled()) << komento;
        auto* rivi = qobject_cast<QMenuBar*>(paletti->menuWidget());
        ASSERT_NE(rivi, nullptr);
        QAction* tiedosto = rivi->actions().value(0);
        ASSERT_NE(tiedosto, nullptr);
        QTest::mouseClick(rivi, Qt::LeftButton, {}, rivi->actionGeometry(tiedosto).center());
        QMenu* valikko = tiedosto->menu();
        ASSERT_TRUE(valikko && valikko->isVisible());
        QTest::mouseClick(valikko, Qt::LeftButton, {}, valikko->actionGeometry(kohta).center());
    }

    void avaaPari(const QString& lukkari)
    {
        valitse("FileOpen", projekti);
        valitse("FileImport", lukkari);
        EXPECT_EQ(App().tiedostonimi, projekti.toStdString());
        EXPECT_EQ(App().tiedostolukkarinimi, lukkari.toStdString());
    }

    AppData alkuperainen;
    std::vector<std::pair<int32_t, int32_t>> odotetut;
    std::string projektiTeksti, lukkariTeksti;
    Sovelluskiinnike ohjelma;
    painikeikkuna* paletti = nullptr;
    QString valittava, projekti, lukkari, toinen;
};

} // namespace

TEST_F(RenumberedPair, NoOrderOfSavesAndAnswersMovesALessonOrTakesItsTime)
{
    const struct {
        const char* nimi;
        bool projektiTallennetaan, lukkariTallennetaan;
        TallennusVastaus vastaus;
    } tavat[] = {
        {"Save Project, Quit, Don't Save", true, false, TallennusVastaus::alaTallenna},
        {"Save Timetable, Quit, Don't Save", false, true, TallennusVastaus::alaTallenna},
        {"Save Project and Timetable, Quit", true, true, TallennusVastaus::alaTallenna},
        {"Save Project, Quit, Save", true, false, TallennusVastaus::tallenna},
        {"Quit, Don't Save", false, false, TallennusVastaus::alaTallenna},
    };
    for (const auto& t : tavat) {
        SCOPED_TRACE(t.nimi);
        kaynnista();
        projekti = ohjelma.polku("koulu.ljpr");
        lukkari = ohjelma.polku("koulu.ljlj");
        toinen = ohjelma.polku("muualla.ljlj");
        kirjoita(projekti, projektiTeksti);
        kirjoita(lukkari, lukkariTeksti);
        kirjoita(toinen, lukkariTeksti);

        avaaPari(lukkari);
        EXPECT_EQ(tuntienAjat(App()), odotetut);
        EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('\n').toStdString();
        // Each file saved is written anew: it is taken away first.
        if (t.projektiTallennetaan) {
            ASSERT_TRUE(QFile::remove(projekti));
            QTest::keyClick(paletti, Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(QFile::exists(projekti));
        }
        if (t.lukkariTallennetaan) {
            ASSERT_TRUE(QFile::remove(lukkari));
            valitse("FileExport");
            ASSERT_TRUE(QFile::exists(lukkari));
        }
        ohjelma.vastaus = t.vastaus;
        QTest::keyClick(paletti, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(ohjelma.sovellus->lopetettu());
        EXPECT_EQ(tarkistaTiedostot(projekti.toStdString(), lukkari.toStdString()),
                  std::vector<std::string>{});

        // A second start: the pair on disk, and the other timetable after it.
        kaynnista();
        avaaPari(lukkari);
        EXPECT_EQ(tuntienAjat(App()), odotetut);
        valitse("FileImport", toinen);
        EXPECT_EQ(App().tiedostolukkarinimi, toinen.toStdString());
        EXPECT_EQ(tuntienAjat(App()), odotetut);
        EXPECT_TRUE(ohjelma.viestit.isEmpty()) << ohjelma.viestit.join('\n').toStdString();
        EXPECT_EQ(tarkistaTiedostot(projekti.toStdString(), toinen.toStdString()),
                  std::vector<std::string>{});
    }
}
