// A shorter week generated over a school with a timetable: every lesson and
// unavailable time keeps its weekday and start; those on the day left out
// lose their time or are dropped, the planner is told how many, and the files
// saved are whole and read back the same.
#include "aikakiinnike.h"

#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tuntienajat.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace
{

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

class ShorterWeek : public AikaTesti
{
  protected:
    void SetUp() override
    {
        AikaTesti::SetUp();
        std::string virhe;
        AppData& app = muokattavaApp();
        app = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkit + "small-school.ljlj", app, virhe)) << virhe;
        app.g_paivalista_taysi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
        app.tietojamuutettuPR = app.tietojamuutettuLJ = false;
    }
};

} // namespace

TEST_F(ShorterWeek, WednesdayLeftOutKeepsEveryOtherLessonOnItsDayAndTime)
{
    // The example's week in Finnish, five days of nine periods from 08:00 to
    // 16:35 with a lunch of 40 after 11:30; the same school day in English
    // without Wednesday.
    const AppData vanha = muokattavaApp();
    const AppData& app = muokattavaApp();
    int keskiviikkona = 0;
    for (const tuntienajat::Aika& aika : tuntienajat::osujenAjat(vanha))
        keskiviikkona += aika.first == 3;
    ASSERT_EQ(keskiviikkona, 57);
    const std::vector<int32_t> ope2 = app.opet[1].varatutAjat;
    ASSERT_EQ(app.opet[1].nimi, "Ope2");
    ASSERT_EQ(ope2, (std::vector<int32_t>{6, 26, 35})); // Mo 13:05, We and Th 14:55

    aikageneraattori* g = avaaGeneraattori();
    kirjoitaPaiva(g, "8", "1635", {"45", "10", "40", "1130", "", ""});
    ASSERT_EQ(g->PaivanLoppu(0)->text(), "16:35");
    // The working-week box locks the days; untick it, then Wednesday.
    QTest::mouseClick(g->CBajoitus(0), Qt::LeftButton, {},
                      QPoint(6, g->CBajoitus(0)->height() / 2));
    ASSERT_TRUE(g->GBox(1)->isEnabled());
    QTest::mouseClick(g->CBoxPaiva(2), Qt::LeftButton, {},
                      QPoint(6, g->CBoxPaiva(2)->height() / 2));
    ASSERT_FALSE(g->CBoxPaiva(2)->isChecked());
    paina(g);

    ASSERT_EQ(app.tuntiajat.size(), 36u);
    EXPECT_EQ(app.tuntiajat[18].apunimi, "Th 08:00—08:45");
    // Every lesson off Wednesday stands on its weekday and start; only
    // Wednesday's lost their time.
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::odotetut(vanha, app.tuntiajat));
    EXPECT_EQ(app.opet[1].varatutAjat, (std::vector<int32_t>{6, 26})); // Th 14:55 is 26 now
    EXPECT_EQ(tuntienajat::jaksonAika(app.tuntiajat[25]), (tuntienajat::Aika{4, "14:55"}));
    // Asked first with the counts; nothing more is said after.
    EXPECT_EQ(kysymykset, QStringList{QStringLiteral(
                              "57 lessons lose their time and 2 unavailable times are dropped. "
                              "Make the new week?")});
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    EXPECT_EQ(app.osut.size(), 272u);
    EXPECT_TRUE(app.tietojamuutettuLJ);

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
    AppData luettu;
    ASSERT_TRUE(lueKouluTakaisin(kansio.path().toStdString(), luettu));
    EXPECT_EQ(tuntienajat::osujenAjat(luettu), tuntienajat::odotetut(vanha, app.tuntiajat));
}

TEST_F(ShorterWeek, TheSameWeekAgainChangesNoLessonAndSaysNothing)
{
    const std::vector<osuma> osut = muokattavaApp().osut;
    aikageneraattori* g = avaaGeneraattori();
    kirjoitaPaiva(g, "8", "1635", {"45", "10", "40", "1130", "", ""});
    paina(g);
    EXPECT_EQ(muokattavaApp().tuntiajat.size(), 45u);
    EXPECT_EQ(muokattavaApp().osut, osut);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuLJ);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
}

TEST_F(ShorterWeek, LongerPeriodsAskWithTheCountsAndCancelLeavesTheProjectAsItWas)
{
    const AppData vanha = muokattavaApp();
    aikageneraattori* g = avaaGeneraattori();
    kirjoitaPaiva(g, "8", "1635", {"50", "10", "40", "1130", "", ""});
    vastaus = false;
    paina(g);
    ASSERT_EQ(kysymykset.size(), 1);
    const QString kysytty = kysymykset[0];
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    const AppData& app = muokattavaApp();
    EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);
    EXPECT_EQ(app.osut, vanha.osut);
    EXPECT_EQ(app.opet, vanha.opet);
    EXPECT_EQ(app.ryh, vanha.ryh);
    EXPECT_EQ(app.tilat, vanha.tilat);
    EXPECT_FALSE(app.tietojamuutettuPR);
    EXPECT_FALSE(app.tietojamuutettuLJ);
    ASSERT_EQ(aikageneraattori::avoimet().size(), 1); // still there to change the values

    vastaus = true;
    paina(g);
    ASSERT_EQ(kysymykset.size(), 2);
    EXPECT_EQ(kysymykset[1], kysytty);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    ASSERT_NE(app.tuntiajat, vanha.tuntiajat);
    // The counts asked are what the new week made: the lessons its weekdays
    // and starts lack, the unavailable times on them.
    const std::vector<tuntienajat::Aika> odotetut = tuntienajat::odotetut(vanha, app.tuntiajat);
    EXPECT_EQ(tuntienajat::osujenAjat(app), odotetut);
    const std::vector<tuntienajat::Aika> ennen = tuntienajat::osujenAjat(vanha);
    int tunnit = 0;
    for (size_t i = 0; i < odotetut.size(); ++i)
        tunnit += !ennen[i].second.empty() && odotetut[i].second.empty();
    int varatut = 0;
    for (const auto& [nimi, ajat] : tuntienajat::varatutAjat(vanha))
        for (const tuntienajat::Aika& aika : ajat)
            varatut +=
                std::none_of(app.tuntiajat.begin(), app.tuntiajat.end(),
                             [&](const resurssi& r) { return tuntienajat::jaksonAika(r) == aika; });
    EXPECT_GT(tunnit, 200);
    EXPECT_GT(varatut, 0);
    EXPECT_EQ(kysytty, QStringLiteral("%1 lessons lose their time and %2 unavailable times are "
                                      "dropped. Make the new week?")
                           .arg(tunnit)
                           .arg(varatut));
    EXPECT_TRUE(app.tietojamuutettuLJ);
    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

// The same school day on the 12-hour clock: the periods are named "1:05" in
// the afternoon, yet every lesson and unavailable time keeps its weekday and
// start, so nothing is asked and nothing is lost.
TEST_F(ShorterWeek, TheTwelveHourClockKeepsEveryLessonAndUnavailableTime)
{
    const AppData vanha = muokattavaApp();
    const AppData& app = muokattavaApp();
    aikageneraattori* g = avaaGeneraattori();
    QTest::mouseClick(g->CBajoitus(2), Qt::LeftButton, {},
                      QPoint(6, g->CBajoitus(2)->height() / 2));
    ASSERT_FALSE(g->CBajoitus(2)->isChecked());
    kirjoitaPaiva(g, "8", "435", {"45", "10", "40", "1130", "", ""});
    QTest::mouseClick(g->radiob(0), Qt::LeftButton, {}, QPoint(6, g->radiob(0)->height() / 2));
    QTest::mouseClick(g->radiob(3), Qt::LeftButton, {}, QPoint(6, g->radiob(3)->height() / 2));
    paina(g);

    ASSERT_EQ(app.tuntiajat.size(), 45u);
    EXPECT_EQ(app.tuntiajat[5].apunimi, "Mo 1:05—1:50");
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    // Each period is the old one on the other clock, so every lesson stands
    // where it stood.
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        const tuntienajat::Aika a = tuntienajat::jaksonAika(vanha.tuntiajat[k]);
        const int tunti = std::stoi(a.second.substr(0, 2));
        const std::string kello =
            std::to_string((tunti + 11) % 12 + 1) + ":" + a.second.substr(3, 2);
        EXPECT_EQ(app.tuntiajat[k].apunimi.substr(3, kello.size() + 1), kello + "\xE2") << k;
    }
    EXPECT_EQ(tuntienajat::jaksoIdt(app), tuntienajat::jaksoIdt(vanha));
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila})
        for (size_t k = 0; k < vanha.resurssitLajille(laji)->size(); ++k)
            EXPECT_EQ((*app.resurssitLajille(laji))[k].varatutAjat,
                      (*vanha.resurssitLajille(laji))[k].varatutAjat);

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}
