// The project document: each change sets its changed flag and is announced
// once, typed, with its sender.
#include "display/muutospino.h"
#include "model/appdata.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/dialogit.h"
#include "shell/projektidokumentti.h"
#include "shell/qtiedostoymparisto.h"
#include "tests/support/testiviikko.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace
{

class Dokumentti : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        muokattavaApp() = AppData{};
        for (int i = 0; i < 3; ++i) {
            osuma o;
            o.osumaID = i;
            o.aikatauluID = i + 1;
            o.aineenID = 1;
            o.ryhmanID = {i + 1};
            muokattavaApp().osut.push_back(o);
        }
        testiviikko::lisaa(muokattavaApp(), testiviikko::suomeksi, {5},
                           [](resurssi& r, const testiviikko::Jakso&) { r.apunimi = r.nimi; });
        yhteys_ = QObject::connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui,
                                   [this](const Muutos& m) { kuultu.push_back(m); });
    }
    void TearDown() override
    {
        QObject::disconnect(yhteys_);
        muokattavaApp() = AppData{};
    }

    std::vector<Muutos> kuultu;
    QObject lahettaja;

  private:
    QMetaObject::Connection yhteys_;
};

} // namespace

using ProjectDocument = Dokumentti;

TEST_F(ProjectDocument, PlacementChangesAreMarkedAndAnnounced)
{
    auto& d = Projektidokumentti::instanssi();
    struct T {
        const char* nimi;
        std::function<bool()> tee;
        int32_t tietue;
        bool korvattu, heti;
    } tapaukset[] = {
        {"korvaus",
         [&] {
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
        muokattavaApp().tietojamuutettuLJ = false;
        kuultu.clear();
        ASSERT_TRUE(t.tee());
        EXPECT_TRUE(muokattavaApp().tietojamuutettuLJ);
        ASSERT_EQ(kuultu.size(), 1u);
        EXPECT_EQ(kuultu[0].laji, MuutosLaji::osut);
        EXPECT_EQ(kuultu[0].tietue, t.tietue);
        EXPECT_EQ(kuultu[0].korvattu, t.korvattu);
        EXPECT_EQ(kuultu[0].heti, t.heti);
        EXPECT_EQ(kuultu[0].lahettaja, &lahettaja);
    }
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
    pino.lisaaAikamuutos(muokattavaApp(), 0, 1);
    ASSERT_TRUE(d.siirraOsuma(0, 5, esteet, &lahettaja));
    kuultu.clear();
    EXPECT_TRUE(d.peru(pino, &lahettaja));
    EXPECT_EQ(muokattavaApp().osut[0].aikatauluID, 1);
    ASSERT_EQ(kuultu.size(), 1u);
    EXPECT_TRUE(kuultu[0].heti);
    EXPECT_FALSE(kuultu[0].korvattu);
}

TEST_F(ProjectDocument, SettingsAndTheLock)
{
    auto& d = Projektidokumentti::instanssi();
    d.muutaAsetuksia([](AppData& a) { a.painota_aamua_tunti = 3; }, &lahettaja);
    EXPECT_EQ(muokattavaApp().painota_aamua_tunti, 3);
    EXPECT_TRUE(muokattavaApp().preferenssejaOnMuutettu);
    // A setting that lasts for the run only leaves the preferences unchanged.
    muokattavaApp().preferenssejaOnMuutettu = false;
    d.muutaAsetuksia([](AppData& a) { a.lukkari_toinenrivi = false; }, &lahettaja, false);
    EXPECT_FALSE(muokattavaApp().preferenssejaOnMuutettu);
    ASSERT_EQ(kuultu.size(), 2u);
    EXPECT_EQ(kuultu[1].laji, MuutosLaji::asetukset);

    kuultu.clear();
    d.asetaLaadinta(true, &lahettaja);
    d.asetaLaadinta(true, &lahettaja); // no change, no word
    d.asetaLaadinta(false, &lahettaja);
    ASSERT_EQ(kuultu.size(), 2u);
    EXPECT_EQ(kuultu[0].laji, MuutosLaji::lukitus);
    EXPECT_FALSE(muokattavaApp().laadintaOnMenossa);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
}

TEST_F(ProjectDocument, NewProjectReplacesEverything)
{
    muokattavaApp().tiedostonimi = "koulu.ljpr";
    Projektidokumentti::instanssi().uusiProjekti();
    EXPECT_TRUE(muokattavaApp().osut.empty());
    EXPECT_TRUE(muokattavaApp().tiedostonimi.empty());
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
    muokattavaApp().aineet.resize(1);
    muokattavaApp().aineet[0].idnro = 1;
    muokattavaApp().osut[2].aineenID = 9;
    std::string virhe;
    ASSERT_TRUE(tallennaLukkariTiedostoon(polku, muokattavaApp(), virhe)) << virhe;
    QStringList viestit;
    dialogit::asetaViestiKoukku([&](const QString& t) { viestit << t; });
    QtTiedostoYmparisto ymp;
    EXPECT_TRUE(Projektidokumentti::instanssi().avaaLukkariPolusta(polku, ymp));
    dialogit::poistaKoukut();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains("Lessons left out, as their course is not in the project: 1"))
        << viestit[0].toStdString();
    EXPECT_EQ(muokattavaApp().osut.size(), 2u);
}
