// The project document: each change sets its changed flag and is announced
// once, typed, with its sender.
#include "display/muutospino.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "settings/preferenssit.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qtiedostoymparisto.h"
#include "tests/support/testiviikko.h"
#include "texts/tk_kielet.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Calls the shared Projektidokumentti instance and checks, after a change, the field in the shared
// AppData, the changed flag and the Muutos signals that came out. The fixture fills the AppData
// with three placements and connects a lambda that appends each signal to kuultu. Both the
// document and the AppData outlive a single test, so tests clear kuultu and the flag just before
// the calls they judge, and TearDown disconnects and empties the data. The address of lahettaja
// goes in with a change and is expected back in its signal.
class Dokumentti : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The AppData is shared by the whole process, so whatever an earlier test left has to go
        // before the placements are added.
        muokattavaApp() = AppData{};
        for (int i = 0; i < 3; ++i) {
            osuma o;
            o.osumaID = i;
            // Placement i starts at time i + 1: index 0 at 1, index 1 at 2, index 2 at 3. The undo
            // test expects index 0 back at 1, and the move tests pick times that differ from
            // these.
            o.aikatauluID = i + 1;
            o.aineenID = 1;
            o.ryhmanID = {i + 1};
            muokattavaApp().osut.push_back(o);
        }
        testiviikko::lisaa(muokattavaApp(), testiviikko::suomeksi, {5},
                           [](resurssi& r, const testiviikko::Jakso&) { r.apunimi = r.nimi; });
        // No context object is given, so Qt calls the lambda directly within the emit, and a test
        // can read kuultu as soon as the call returns. It also means Qt will not drop the
        // connection when the fixture goes, hence the stored handle.
        yhteys_ = QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui,
                                   [this](const Muutos& m) { kuultu.push_back(m); });
    }
    void TearDown() override
    {
        // The lambda writes through this, while the document lives on after the fixture. A signal
        // sent by a later test would otherwise reach a destroyed object.
        QObject::disconnect(yhteys_);
        muokattavaApp() = AppData{};
    }

    // Signals in the order they came since the last clear().
    std::vector<Muutos> kuultu;
    QObject lahettaja;

  private:
    QMetaObject::Connection yhteys_;
};

} // namespace

using ProjectDocument = Dokumentti;

// The rows run one after another on the same AppData without a reset, so a row sees what earlier
// rows did. The checks after the loop read the times left by the second and third rows.
TEST_F(ProjectDocument, PlacementChangesAreMarkedAndAnnounced)
{
    auto& d = Projektidokumentti::instanssi();
    struct T {
        const char* nimi;
        std::function<bool()> tee;
        // Index of the placement the signal must name, or -1 when the change is not about a single
        // one, as with a replaced list or the end of a run.
        int32_t tietue;
        // korvattu is expected only when the whole list is replaced. heti is expected for a time
        // set from the list and for the end of a run, but not for a move or a change of state.
        bool korvattu, heti;
    } tapaukset[] = {
        {"korvaus",
         [&] {
             // The list is replaced with its own contents, so the later rows still find placements
             // 0 to 2.
             d.korvaaOsut(muokattavaApp().osut, &lahettaja, false);
             return true;
         },
         -1, true, false},
        {"aika listasta", [&] { return d.asetaOsumanAika(1, 5, &lahettaja); }, 1, false, true},
        {"siirto",
         [&] {
             unsigned esteet = 0;
             return d.siirraOsuma(2, 4, esteet, &lahettaja);
         },
         2, false, false},
        {"tila", [&] { return d.asetaOsumanTila(0, 0, &lahettaja); }, 0, false, false},
        {"ajon loppu",
         [&] {
             d.laadintaPaattyi(&lahettaja);
             return true;
         },
         -1, false, true},
    };
    for (const T& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Cleared for each row, or the true left by the first row would pass for all the others.
        muokattavaApp().tietojamuutettuLJ = false;
        kuultu.clear();
        // A refused change ends the test here, because the checks after the loop count on every
        // row having taken effect.
        ASSERT_TRUE(t.tee());
        EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
        // Must be an ASSERT: with no signal, the kuultu[0] reads below would go past the end of an
        // empty vector.
        ASSERT_EQ(kuultu.size(), 1u);
        EXPECT_EQ(kuultu[0].laji, MuutosLaji::osut);
        EXPECT_EQ(kuultu[0].tietue, t.tietue);
        EXPECT_EQ(kuultu[0].korvattu, t.korvattu);
        EXPECT_EQ(kuultu[0].heti, t.heti);
        EXPECT_EQ(kuultu[0].lahettaja, &lahettaja);
    }
    // Placement 1 started at 2 and placement 2 at 3, so 5 and 4 can only come from the rows above.
    EXPECT_EQ(muokattavaApp().osut[1].aikatauluID, 5);
    EXPECT_EQ(muokattavaApp().osut[2].aikatauluID, 4);

    // A placement that is not there changes nothing and is not announced.
    muokattavaApp().tietojamuutettuLJ = false;
    kuultu.clear();
    EXPECT_FALSE(d.asetaOsumanAika(99, 2, &lahettaja));
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(kuultu.empty());
}

TEST_F(ProjectDocument, UndoRestoresAndAnnouncesAtOnce)
{
    auto& d = Projektidokumentti::instanssi();
    Muutospino pino;
    unsigned esteet = 0;
    // The old time is recorded by hand before the move: placement 0 at time 1. siirraOsuma is not
    // given this stack, so without this line peru would have nothing to take back.
    pino.lisaaAikamuutos(muokattavaApp(), 0, 1, false);
    ASSERT_TRUE(d.siirraOsuma(0, 5, esteet, &lahettaja));
    // Drops the announcement of the move, so that the count below is for the undo alone.
    kuultu.clear();
    EXPECT_TRUE(d.peru(pino, &lahettaja));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
    ASSERT_EQ(kuultu.size(), 1u);
    // An undo asks for an update at once, although the move it takes back is announced without
    // heti in the table above.
    EXPECT_TRUE(kuultu[0].heti);
    EXPECT_FALSE(kuultu[0].korvattu);
}

TEST_F(ProjectDocument, SettingsAndTheLock)
{
    auto& d = Projektidokumentti::instanssi();
    d.asetaAamunPainotunti(3, &lahettaja);
    EXPECT_EQ(muokattavaApp().painota_aamua_tunti, 3);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    // A setting that lasts for the run only leaves the preferences unchanged.
    muokattavaApp().preferenssejaOnMuutettu = false;
    d.naytaLukkarinRivi(0, false, &lahettaja);
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
    // Two calls, two signals: a setting for the run only is still announced, though it does not
    // mark the preferences as changed.
    ASSERT_EQ(kuultu.size(), 2u);
    EXPECT_EQ(kuultu[1].laji, MuutosLaji::asetukset);

    kuultu.clear();
    d.asetaLaadinta(true, &lahettaja);
    d.asetaLaadinta(true, &lahettaja); // no change, no word
    d.asetaLaadinta(false, &lahettaja);
    // Three calls give two signals, one for locking and one for unlocking.
    ASSERT_EQ(kuultu.size(), 2u);
    EXPECT_EQ(kuultu[0].laji, MuutosLaji::lukitus);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    // Locking for a run does not count as a change to the timetable.
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
}

// Each named change of a setting writes its own field, counts as a change of
// the preferences unless it lasts for the run only, and is announced once.
TEST_F(ProjectDocument, EachSettingWritesItsFieldAndItsFlag)
{
    auto& d = Projektidokumentti::instanssi();
    const QObject* l = &lahettaja;
    struct T {
        const char* nimi;
        std::function<void()> tee;
        std::function<bool(const AppData&)> kirjoitettu;
        // Expected value of preferenssejaOnMuutettu after the call. It is false for settings of
        // the run only, and also when values come from the preferences file or an empty day list
        // is filled in.
        bool tallennettava;
    } tapaukset[] = {
        {"option", [&] { d.asetaOptio(Optio::vainPerakkaisTunnit, true, l); },
         [](const AppData& a) { return a.vainPerakkaisTunnit; }, true},
        {"palette", [&] { d.asetaPainikepaletti(2, l); },
         [](const AppData& a) { return a.avaaPainikPaletti == 2; }, true},
        {"day titles",
         [&] {
             // The check is only that the list starts with "Ma,", since rfind with position 0
             // matches nowhere else. It leaves open what the blank titles turn into.
             d.kirjaaPaivanimet({"Ma", "", "Ke", "", "", "", ""}, l);
         },
         [](const AppData& a) { return a.g_paivalista_taysi.rfind("Ma,", 0) == 0; }, true},
        {"third line", [&] { d.naytaLukkarinRivi(1, true, l); },
         [](const AppData& a) { return a.lukkari_kolmasrivi && !a.lukkari_toinenrivi; }, false},
        {"display font", [&] { d.asetaNayttofontti(1, "Serif", l); },
         [](const AppData& a) { return a.nayttokirjasin[1] == "Serif"; }, true},
        {"display size", [&] { d.asetaNayttofontinKoko(0, 14, l); },
         [](const AppData& a) { return a.nayttokirjasinkoko[0] == 14; }, true},
        {"display bold", [&] { d.asetaNayttofontinLihavuus(1, true, l); },
         [](const AppData& a) { return a.nayttokirjasinbold[1] && !a.nayttokirjasinbold[0]; },
         true},
        {"page setup", [&] { d.asetaSivuasetukset("A4", l); },
         [](const AppData& a) { return a.sivuasetukset == "A4"; }, true},
        {"conflict kind", [&] { d.asetaKonfliktilaji(3, true, l); },
         [](const AppData& a) { return a.konfliktisaatokruksit[3]; }, true},
        {"export window", [&] { d.asetaHtmlIkkunaAuki(true, l); },
         [](const AppData& a) { return a.htmltekoikkunaOnAuki; }, false},
        {"export folder", [&] { d.asetaHtmlKansio("/koti/sivut", l); },
         [](const AppData& a) { return a.htmlKansio == "/koti/sivut"; }, false},
        {"web font", [&] { d.asetaHtmlFontti(2, "Arial", l); },
         [](const AppData& a) { return a.htmlfonttikentta[2] == "Arial"; }, true},
        {"web size", [&] { d.asetaHtmlFonttikoko(1, "12", l); },
         [](const AppData& a) { return a.htmlfonttikokokentta[1] == "12"; }, true},
        {"web format", [&] { d.asetaHtmlFormaatti(0, "b", l); },
         [](const AppData& a) { return a.htmlformatkentta[0] == "b"; }, true},
        {"border", [&] { d.asetaHtmlKehys(1, 3, l); },
         [](const AppData& a) {
             return a.htmlkehys == std::array<int32_t, 2>{1, 3};
         },
         true},
        {"font list", [&] { d.asetaHtmlFonttilista("Arial\nVerdana", l); },
         [](const AppData& a) { return a.htmlfonttilista == "Arial\nVerdana"; }, true},
        {"preferences file",
         [&] {
             // A separate AppData is the source, so its values reach the shared one only through
             // what keraaPreffiTiedot collects.
             AppData tallennettu;
             tallennettu.avaaPainikPaletti = 2;
             // Not kept in the file: the defaults come first.
             muokattavaApp().lukkari_kolmasrivi = false;
             d.otaPreffitKayttoon(keraaPreffiTiedot(tallennettu), l);
         },
         [](const AppData& a) { return a.avaaPainikPaletti == 2 && a.lukkari_kolmasrivi; }, false},
        {"empty day list",
         [&] {
             // The "day titles" row has filled the list by now, and taydennaPaivalista leaves a
             // list with titles alone, so it must be emptied first.
             muokattavaApp().g_paivalista_taysi.clear();
             d.taydennaPaivalista(l);
         },
         [](const AppData& a) { return a.g_paivalista_taysi == tk_kielet::Viikonpaivalista(); },
         false},
    };
    for (const T& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Rows that expect false would otherwise see the true left by the row before.
        muokattavaApp().preferenssejaOnMuutettu = false;
        kuultu.clear();
        t.tee();
        EXPECT_TRUE(t.kirjoitettu(App()));
        EXPECT_EQ(App().preferenssejaOnMuutettu, t.tallennettava);
        ASSERT_EQ(kuultu.size(), 1u);
        EXPECT_EQ(kuultu[0].laji, MuutosLaji::asetukset);
        EXPECT_EQ(kuultu[0].lahettaja, l);
        EXPECT_TRUE(kuultu[0].heti);
    }
}

// The colours go to their rows' fields; a border without a width keeps the
// width; an index past the end changes nothing and is not announced.
TEST_F(ProjectDocument, SettingsByRowAndIndex)
{
    auto& d = Projektidokumentti::instanssi();
    // Each row gets its own value, "#0" to "#4", so a colour written to the wrong field shows up
    // in the comparison below.
    for (size_t rivi = 0; rivi < 5; ++rivi)
        d.asetaHtmlVari(rivi, "#" + std::to_string(rivi), &lahettaja);
    const AppData& a = App();
    EXPECT_EQ((std::vector<std::string>{a.htmltaustavari, a.htmltekstivari, a.htmltaustaviikonpaiva,
                                        a.htmltaustaaikaotsikot, a.htmltaustaopptunnit}),
              (std::vector<std::string>{"#0", "#1", "#2", "#3", "#4"}));
    d.asetaHtmlKehys(0, 4, &lahettaja);
    // The first call gives {0, 4}. The second changes the border to -1 and passes no width, so the
    // 4 stays and the result is {-1, 4}.
    d.asetaHtmlKehys(-1, std::nullopt, &lahettaja);
    EXPECT_EQ(a.htmlkehys, (std::array<int32_t, 2>{-1, 4}));

    muokattavaApp().preferenssejaOnMuutettu = false;
    muokattavaApp().g_paivalista_taysi = "Ma,Ti";
    kuultu.clear();
    // A copy is needed here: the reference a follows the live data and would only be compared with
    // itself.
    const AppData ennen = App();
    d.taydennaPaivalista(&lahettaja); // a list with titles stays
    d.asetaHtmlVari(5, "#5", &lahettaja);
    d.asetaHtmlFontti(3, "Arial", &lahettaja);
    d.asetaNayttofontti(2, "Serif", &lahettaja);
    d.asetaKonfliktilaji(4, true, &lahettaja);
    d.naytaLukkarinRivi(2, true, &lahettaja);
    EXPECT_EQ(App().htmltaustaopptunnit, ennen.htmltaustaopptunnit);
    EXPECT_EQ(App().konfliktisaatokruksit, ennen.konfliktisaatokruksit);
    EXPECT_EQ(App().g_paivalista_taysi, "Ma,Ti");
    EXPECT_FALSE(App().preferenssejaOnMuutettu);
    EXPECT_TRUE(kuultu.empty());
}

TEST_F(ProjectDocument, NewProjectReplacesEverything)
{
    muokattavaApp().tiedostonimi = "koulu.ljpr";
    Projektidokumentti::instanssi().uusiProjekti();
    EXPECT_TRUE(muokattavaApp().osut.empty());
    EXPECT_TRUE(muokattavaApp().tiedostonimi.empty());
    // Emptying the project comes as one signal of kind projekti, not as one for each part that was
    // cleared.
    ASSERT_EQ(kuultu.size(), 1u);
    EXPECT_EQ(kuultu[0].laji, MuutosLaji::projekti);
    EXPECT_TRUE(kuultu[0].korvattu);
}

TEST_F(ProjectDocument, ATimetableWithLessonsOfMissingCoursesLeavesThemOutAndSaysSo)
{
    // A timetable saved before course 9 was deleted.
    QTemporaryDir kansio;
    const std::string polku = QDir(kansio.path()).filePath("vanha.ljlj").toStdString();
    muokattavaApp().projektiID = "123";
    // Course 1 is the only course. Placements 0 and 1 belong to it and placement 2 is moved to
    // course 9, so of the three saved lessons one is left out and two remain.
    muokattavaApp().aineet.resize(1);
    muokattavaApp().aineet[0].idnro = 1;
    muokattavaApp().osut[2].aineenID = 9;
    std::string virhe;
    ASSERT_TRUE(tallennaLukkariTiedostoon(polku, muokattavaApp(), virhe)) << virhe;
    QStringList viestit;
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    QtTiedostoYmparisto ymp;
    EXPECT_TRUE(Projektidokumentti::instanssi().avaaLukkariPolusta(polku, ymp));
    // The hook refers to the local viestit, so it has to go before the test ends. It is removed
    // ahead of the ASSERT, whose early return would skip it.
    dialogit::poistaKoukut();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains("Lessons left out, as their course is not in the project: 1"))
        << viestit[0].toStdString();
    EXPECT_EQ(muokattavaApp().osut.size(), 2u);
}
