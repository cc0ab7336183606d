// Periods imported from a list: numbered by their position in the week
// whatever the import does, with lessons and unavailable times following
// them by weekday and start; a period without a day word keeps the day it
// is read on and takes that day's word.
#include "builder/ajonohjaus.h"
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "exchange/tuontiviestit.h"
#include "model/jaksonaika.h"
#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tietueet.h"
#include "tests/support/tuntienajat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace
{

class PeriodImport : public testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkit + "small-school.ljlj", app, virhe)) << virhe;
        kansio = std::filesystem::temp_directory_path() /
                 ("tk-jaksotuonti-" + std::to_string(::getpid()));
        std::filesystem::create_directories(kansio);
    }
    void TearDown() override { std::filesystem::remove_all(kansio); }

    // The project's own periods written out as the export writes them and
    // read back as a batch, without those `pois` leaves out.
    Tuontiera omatJaksot(bool uudeksi, const std::string& pois = "") const
    {
        std::array<bool, kenttarivit> kaikki;
        kaikki.fill(true);
        std::vector<std::string> tietueet = listanTietueet(
            lueListateksti(keraaVietavatTiedot(app, lajiTuntiaika, kaikki, true), true));
        if (!pois.empty())
            std::erase_if(tietueet, [&](const std::string& t) { return t.starts_with(pois); });
        return teeTuontiera(lajiTuntiaika, tietueet, vientitekstinKartta(lajiTuntiaika), uudeksi);
    }
    std::vector<std::string> tallennaJaTarkista()
    {
        return tallennaJaTarkistaKoulu(app, kansio.string());
    }

    AppData app;
    std::filesystem::path kansio;
};

} // namespace

TEST_F(PeriodImport, TheSameWeekAsNewKeepsEveryLessonAndTheNextBuildUsesOnlyItsPeriods)
{
    const AppData vanha = app;
    Tuontiera era = omatJaksot(true);
    ASSERT_EQ(era.koko(), 45u);
    EXPECT_FALSE(tuotujenJaksojenVaihto(app, era).menettaa()); // nothing to ask
    const Sijoitus s = sijoitaTuodut(app, std::move(era));
    ASSERT_TRUE(s.muuttui);
    EXPECT_TRUE(s.korjaus.tyhja());
    EXPECT_EQ(tuntienajat::samanViikonErot(app, vanha), std::vector<std::string>{});
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});

    // New Timetable puts every lesson on a period of the week.
    AjonAsetukset asetukset;
    asetukset.siemen = 3;
    asetukset.sukupolviaEnintaan = 3;
    const AjonTulos t = ajaLaadinta(app, asetukset);
    ASSERT_EQ(app.osut.size(), 272u);
    int32_t ajalla = 0;
    for (const osuma& o : app.osut) {
        EXPECT_GE(o.aikatauluID, 0);
        EXPECT_LE(o.aikatauluID, 45);
        ajalla += o.aikatauluID > 0;
    }
    EXPECT_EQ(ajalla + t.ajatta, 272);
    EXPECT_GT(ajalla, 200);
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});
}

TEST_F(PeriodImport, AWeekWithoutWednesdayAsNewLeavesOnlyWednesdaysLessonsWithoutATime)
{
    const AppData vanha = app;
    Tuontiera era = omatJaksot(true, "Ke");
    ASSERT_EQ(era.koko(), 36u);
    const std::vector<resurssi> uudet = era.resurssit;
    const ViikonVaihto kysytty = tuotujenJaksojenVaihto(app, era);
    EXPECT_EQ(kysytty.vaihto.korjaus.osumat, 57);
    EXPECT_EQ(kysytty.vaihto.korjaus.varatutAjat, 2);
    const Sijoitus s = sijoitaTuodut(app, std::move(era));
    EXPECT_EQ(s.korjaus.ajattomat, 57);
    EXPECT_EQ(s.korjaus.osumat, 57);
    EXPECT_EQ(s.korjaus.varatutAjat, 2);
    EXPECT_GT(s.siirretytOsumat, 0);
    EXPECT_EQ(app.tuntiajat.back().idnro, 36);
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::odotetut(vanha, uudet));
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});
}

TEST_F(PeriodImport, AddedPeriodsFollowTheWeekAndMoveNothing)
{
    const std::vector<osuma> osut = app.osut;
    // Monday's periods again as Saturday's.
    Tuontiera era = omatJaksot(false);
    era.resurssit.resize(9);
    for (resurssi& r : era.resurssit)
        r.apunimi = "La" + r.apunimi.substr(2);
    const Sijoitus s = sijoitaTuodut(app, std::move(era));
    ASSERT_EQ(app.tuntiajat.size(), 54u);
    EXPECT_EQ(app.tuntiajat[53].idnro, 54);
    EXPECT_EQ(app.tuntiajat[45].apunimi, "La 08:00-08:45");
    EXPECT_TRUE(s.korjaus.tyhja());
    EXPECT_EQ(s.siirretytOsumat, 0);
    EXPECT_EQ(app.osut, osut);
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});
}

TEST_F(PeriodImport, AddedPeriodsTakeTheirPlaceInTheWeekAndThoseItHasAreLeftOut)
{
    const AppData vanha = app;
    // The week's own periods again: none is added, all are counted.
    Tuontiera omat = omatJaksot(false);
    EXPECT_EQ(tuotujenJaksojenVaihto(app, omat).pois, 45);
    Sijoitus s = sijoitaTuodut(app, std::move(omat));
    EXPECT_FALSE(s.muuttui);
    EXPECT_EQ(s.jaksojaPois, 45);
    EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);

    // A late Monday period, Monday's first again and Tuesday's last again
    // under another end: the late one stands after Monday's nine, the two
    // others are left out, and every lesson keeps its weekday and start.
    Tuontiera era = omatJaksot(false);
    era.resurssit = {era.resurssit[0], era.resurssit[0], era.resurssit[17]};
    era.resurssit[0].nimi = "Ma10";
    era.resurssit[0].apunimi = "Ma 16:40-17:25";
    era.resurssit[2].apunimi = std::string(era.resurssit[2].apunimi).substr(0, 9) + "16:30";
    EXPECT_EQ(tuotujenJaksojenVaihto(app, era).pois, 2);
    s = sijoitaTuodut(app, std::move(era));
    EXPECT_TRUE(s.muuttui);
    EXPECT_EQ(s.jaksojaPois, 2);
    ASSERT_EQ(app.tuntiajat.size(), 46u);
    EXPECT_EQ(app.tuntiajat[9].apunimi, "Ma 16:40-17:25");
    EXPECT_EQ(app.tuntiajat[10].apunimi, vanha.tuntiajat[9].apunimi);
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        EXPECT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);
    EXPECT_TRUE(s.korjaus.tyhja());
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::osujenAjat(vanha));
    EXPECT_EQ(tuntienajat::varatutAjat(app), tuntienajat::varatutAjat(vanha));
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});
}

namespace
{

// The periods of lahde as the export writes them, read back as a batch.
Tuontiera viedytJaksot(const AppData& lahde, bool uudeksi)
{
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    return teeTuontiera(lajiTuntiaika,
                        listanTietueet(lueListateksti(
                            keraaVietavatTiedot(lahde, lajiTuntiaika, kaikki, true), true)),
                        vientitekstinKartta(lajiTuntiaika), uudeksi);
}

// Periods as a hand-made list may write them, one a record.
Tuontiera jaksolista(const std::vector<std::string>& kokonimet, bool uudeksi)
{
    AppData lista;
    for (const std::string& n : kokonimet)
        lista.tuntiajat.push_back(
            teeResurssi(lajiTuntiaika, int32_t(lista.tuntiajat.size()) + 1, "P").apunimella(n));
    return viedytJaksot(lista, uudeksi);
}

std::vector<std::string> kokonimet(const AppData& app)
{
    std::vector<std::string> n;
    for (const resurssi& r : app.tuntiajat)
        n.push_back(r.apunimi);
    return n;
}

} // namespace

TEST_F(PeriodImport, APeriodWithoutADayWordKeepsTheDayItIsReadOnAndSaysSo)
{
    // Read after Tuesday 9:00, 8:00-8:45 is Tuesday 8:00, not Monday's.
    AppData viikko;
    Tuontiera era = jaksolista({"Tu 9:00", "8:00-8:45", "Mo 8:00"}, true);
    const ViikonVaihto koe = tuotujenJaksojenVaihto(viikko, era);
    EXPECT_EQ(koe.pois, 0);
    EXPECT_EQ(koe.annetutSanat, (std::vector<AnnettuPaivasana>{{"8:00-8:45", "Tu 8:00-8:45"}}));
    EXPECT_EQ(jaksojenHuomiot("", koe),
              "1 period without a day word was given its day's word: 8:00-8:45 \u2192 Tu "
              "8:00-8:45.");
    ASSERT_TRUE(sijoitaTuodut(viikko, std::move(era)).muuttui);
    const std::vector<std::string> odotetut{"Mo 8:00", "Tu 8:00-8:45", "Tu 9:00"};
    EXPECT_EQ(kokonimet(viikko), odotetut);
    const std::vector<JaksonAika> ajat = jaksojenAjat(viikko);
    ASSERT_EQ(ajat.size(), 3u);
    EXPECT_EQ(ajat[0], (JaksonAika{1, 8 * 60}));
    EXPECT_EQ(ajat[1], (JaksonAika{2, 8 * 60}));
    EXPECT_EQ(ajat[2], (JaksonAika{2, 9 * 60}));

    // Exported and imported again, as New and added to an empty week: all
    // three, as they are, with nothing more to say.
    for (const bool uudeksi : {true, false}) {
        AppData toinen;
        Tuontiera takaisin = viedytJaksot(viikko, uudeksi);
        const ViikonVaihto v = tuotujenJaksojenVaihto(toinen, takaisin);
        EXPECT_EQ(v.pois, 0);
        EXPECT_EQ(jaksojenHuomiot("", v), "");
        ASSERT_TRUE(sijoitaTuodut(toinen, std::move(takaisin)).muuttui);
        EXPECT_EQ(kokonimet(toinen), odotetut);
    }

    // Many are counted, the first three named; where the import asks first
    // (the example's week replaced takes lessons off their time), the
    // question says it, not the notes after.
    Tuontiera monta = jaksolista({"We 8:00", "9:00", "10:00", "11:00", "12:00", "13:00"}, true);
    const ViikonVaihto kysytty = tuotujenJaksojenVaihto(app, monta);
    ASSERT_TRUE(kysytty.menettaa());
    EXPECT_EQ(paivasanojenRivi(kysytty),
              "5 periods without a day word were given their day's word: 9:00 \u2192 We 9:00, "
              "10:00 \u2192 We 10:00, 11:00 \u2192 We 11:00 and 2 more.");
    EXPECT_EQ(jaksojenHuomiot("Names twice", kysytty), "Names twice");
}
