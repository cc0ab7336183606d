// A shorter week generated over a school with a timetable: lessons on the
// periods that are gone lose their time, unavailable times on them are
// dropped, the planner is told how many, and the files saved are whole.
#include "aikakiinnike.h"

#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "tests/support/tallennustarkistus.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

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

TEST_F(ShorterWeek, FridayLeftOutUnplacesItsLessonsAndDropsItsUnavailableTimes)
{
    // The example's week is five days of nine periods (ids 1-45); without
    // Friday the periods 37-45 are gone.
    const AppData& app = muokattavaApp();
    ASSERT_EQ(app.tuntiajat.size(), 45u);
    int perjantaina = 0, varattuja = 0;
    for (const osuma& o : app.osut)
        perjantaina += o.aikatauluID > 36;
    for (const auto* lista : {&app.opet, &app.ryh, &app.tilat})
        for (const resurssi& r : *lista)
            for (int32_t aika : r.varatutAjat)
                varattuja += aika > 36;
    ASSERT_GT(perjantaina, 0);
    ASSERT_GT(varattuja, 0);

    aikageneraattori* g = avaaGeneraattori();
    kirjoitaPaiva(g, "8", "1600", {"45", "10", "30", "11"});
    ASSERT_TRUE(g->CBoxPaiva(4)->isChecked());
    // The working-week box locks the days; untick it, then Friday.
    QTest::mouseClick(g->CBajoitus(0), Qt::LeftButton, {},
                      QPoint(6, g->CBajoitus(0)->height() / 2));
    ASSERT_TRUE(g->GBox(1)->isEnabled());
    QTest::mouseClick(g->CBoxPaiva(4), Qt::LeftButton, {},
                      QPoint(6, g->CBoxPaiva(4)->height() / 2));
    ASSERT_FALSE(g->CBoxPaiva(4)->isChecked());
    paina(g);

    ASSERT_EQ(app.tuntiajat.size(), 36u);
    ASSERT_EQ(viestit.size(), 1);
    const QString viesti = viestit[0];
    EXPECT_TRUE(viesti.contains(QStringLiteral("Lessons changed: %1.").arg(perjantaina)))
        << viesti.toStdString();
    EXPECT_TRUE(viesti.contains(QStringLiteral("as their period is gone: %1").arg(perjantaina)))
        << viesti.toStdString();
    EXPECT_TRUE(viesti.contains(QStringLiteral("Unavailable times dropped, as their period is "
                                               "gone: %1")
                                    .arg(varattuja)))
        << viesti.toStdString();
    EXPECT_FALSE(viesti.contains(QStringLiteral("oob")));
    EXPECT_EQ(app.osut.size(), 272u);
    EXPECT_TRUE(app.tietojamuutettuLJ);

    QTemporaryDir kansio;
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}
