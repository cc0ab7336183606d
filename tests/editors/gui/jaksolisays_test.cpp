// Periods added and renamed on the Periods page of the resource editor, over
// the small example with its timetable: a period takes its weekday and
// start's place in the week, every lesson and unavailable time keeps its
// weekday and start, a weekday and start the week has is refused, and a
// rename that takes lessons off their time asks first.
#include "syottokiinnike.h"

#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tuntienajat.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{

class PeriodsPage : public SyottoTesti
{
  protected:
    void SetUp() override
    {
        SyottoTesti::SetUp();
        const std::string esimerkki = TK_TEST_DATA_DIR "/../../examples/small-school";
        std::string virhe;
        AppData& app = muokattavaApp();
        app = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkki + ".ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkki + ".ljlj", app, virhe)) << virhe;
        app.tietojamuutettuPR = app.tietojamuutettuLJ = false;
        vanha = app;
        w = avaa();
        valitseLaji(w, lajiTuntiaika);
    }

    // Empties the fields with the page's button, types the names and adds.
    void lisaa(const QString& nimi, const QString& kokonimi)
    {
        QTest::mouseClick(w->BevBut(2), Qt::LeftButton);
        kirjoita(w->nimiketta(lajiTuntiaika), nimi);
        kirjoita(w->apunimi(lajiTuntiaika), kokonimi);
        QTest::mouseClick(w->BevBut(0), Qt::LeftButton);
    }
    // The period's weekday and start by the program's own parser.
    static std::vector<JaksonAika> ajat(const AppData& app)
    {
        return jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app));
    }
    // Each lesson's weekday and start, through the same parser.
    static std::vector<JaksonAika> tuntienAjat(const AppData& app)
    {
        const std::vector<JaksonAika> a = ajat(app);
        std::vector<JaksonAika> t;
        for (const osuma& o : app.osut)
            t.push_back(o.aikatauluID > 0 && size_t(o.aikatauluID) <= a.size()
                            ? a[size_t(o.aikatauluID) - 1]
                            : JaksonAika{});
        return t;
    }
    // The week stands in weekday and start order with ids by place.
    static void odotaJarjestys(const AppData& app)
    {
        const std::vector<JaksonAika> a = ajat(app);
        for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
            EXPECT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);
            if (k > 0) {
                EXPECT_TRUE(a[k - 1].paiva < a[k].paiva ||
                            (a[k - 1].paiva == a[k].paiva && a[k - 1].alku < a[k].alku))
                    << app.tuntiajat[k].apunimi;
            }
        }
    }
    std::vector<std::string> tallennaJaTarkista()
    {
        return tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString());
    }

    AppData vanha;
    syottoIkkuna* w = nullptr;
    QTemporaryDir kansio;
};

} // namespace

TEST_F(PeriodsPage, AnAddedMondayPeriodStandsInMondaysPlaceAndEveryLessonKeepsItsTime)
{
    const AppData& app = muokattavaApp();
    // After Monday's nine, before Tuesday: in the middle of the list.
    const size_t ennen = 9;
    ASSERT_EQ(ajat(vanha)[ennen].paiva, 2);

    lisaa("Ma10", QStringLiteral("Mo 16:45—17:30"));
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
    ASSERT_EQ(app.tuntiajat.size(), 46u);
    EXPECT_EQ(app.tuntiajat[ennen].apunimi, "Mo 16:45—17:30");
    EXPECT_EQ(app.tuntiajat[ennen].idnro, int32_t(ennen) + 1);
    EXPECT_EQ(app.tuntiajat[ennen].kuvaus, vanha.tuntiajat[0].kuvaus);
    odotaJarjestys(app);
    EXPECT_EQ(tuntienAjat(app), tuntienAjat(vanha));
    EXPECT_EQ(tuntienajat::varatutAjat(app), tuntienajat::varatutAjat(vanha));
    EXPECT_TRUE(app.tietojamuutettuPR);
    // The list shows the week as it stands; the fields were typed over no
    // row, so none is chosen.
    EXPECT_EQ(rivit(w->kirjatut(lajiTuntiaika))[int(ennen)], "Ma10");
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});

    // Monday's first start again, in the week's own words: refused with a
    // word, the week as it was.
    const std::vector<resurssi> viikko = app.tuntiajat;
    const std::vector<osuma> osut = app.osut;
    lisaa("Ma00", QStringLiteral("Ma 08:00-08:50"));
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains(QStringLiteral("already has a period on this weekday and "
                                                   "start: Ma 08:00-08:50")))
        << viestit[0].toStdString();
    EXPECT_EQ(app.tuntiajat, viikko);
    EXPECT_EQ(app.osut, osut);
}

TEST_F(PeriodsPage, APeriodBetweenTheTwoOfADoubleLessonAsksFirst)
{
    // Monday 15:40 comes between 14:55 and 15:50, which a double lesson
    // holds: the two lessons would no longer follow each other.
    vastaus = false;
    lisaa("Ma10", QStringLiteral("Mo 15:40—16:25"));
    EXPECT_EQ(kysymykset, QStringList{QStringLiteral("2 lessons lose their time. Make the new "
                                                     "week?")});
    EXPECT_EQ(muokattavaApp().tuntiajat, vanha.tuntiajat);
    EXPECT_EQ(muokattavaApp().osut, vanha.osut);
    EXPECT_FALSE(muokattavaApp().tietojamuutettuPR);
}

TEST_F(PeriodsPage, ARenameThatTakesLessonsOffTheirTimeAsksAndCancelKeepsTheWeek)
{
    const AppData& app = muokattavaApp();
    // Friday's last period made Friday's first of the day.
    QTreeWidget* lista = w->kirjatut(lajiTuntiaika);
    lista->scrollToItem(lista->topLevelItem(44));
    valitse(w, lajiTuntiaika, 44);
    const QString vanhaNimi = w->apunimi(lajiTuntiaika)->text();
    int perjantainViimeisella = 0;
    for (const osuma& o : vanha.osut)
        perjantainViimeisella += o.aikatauluID == 45;
    ASSERT_GT(perjantainViimeisella, 0);

    vastaus = false;
    kirjoita(w->apunimi(lajiTuntiaika), QStringLiteral("Pe 07:00-07:45"));
    fokus(w->kirjatut(lajiTuntiaika));
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_TRUE(kysymykset[0].startsWith(QString::number(perjantainViimeisella) + " lesson"))
        << kysymykset[0].toStdString();
    EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);
    EXPECT_EQ(app.osut, vanha.osut);
    EXPECT_EQ(w->apunimi(lajiTuntiaika)->text(), vanhaNimi);
    EXPECT_FALSE(app.tietojamuutettuPR);

    vastaus = true;
    lista->scrollToItem(lista->topLevelItem(44));
    valitse(w, lajiTuntiaika, 44);
    kirjoita(w->apunimi(lajiTuntiaika), QStringLiteral("Pe 07:00-07:45"));
    fokus(w->kirjatut(lajiTuntiaika));
    ASSERT_EQ(kysymykset.size(), 2);
    ASSERT_EQ(app.tuntiajat.size(), 45u);
    EXPECT_EQ(app.tuntiajat[36].apunimi, "Pe 07:00-07:45");
    odotaJarjestys(app);
    // The renamed period is chosen at its new place.
    EXPECT_EQ(valittu(w->kirjatut(lajiTuntiaika)), 36);
    EXPECT_EQ(w->apunimi(lajiTuntiaika)->text(), "Pe 07:00-07:45");
    // Its lessons lost their time; every other lesson kept its own.
    const std::vector<JaksonAika> ennen = tuntienAjat(vanha), nyt = tuntienAjat(app);
    int ajatta = 0;
    for (size_t i = 0; i < ennen.size(); ++i) {
        if (vanha.osut[i].aikatauluID == 45) {
            ajatta += nyt[i] == JaksonAika{};
        } else if (app.osut[i].aikatauluID > 0) {
            EXPECT_EQ(nyt[i], ennen[i]) << i;
        }
    }
    EXPECT_EQ(ajatta, perjantainViimeisella);
    EXPECT_TRUE(app.tietojamuutettuLJ);
    EXPECT_EQ(tallennaJaTarkista(), std::vector<std::string>{});
}
