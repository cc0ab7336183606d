// Periods imported with "New" through the window: the small example's own
// week read back keeps every lesson where it stands, a week without a day
// asks first how many lessons lose their time, and a period without a day
// word is told with the notes after the import.
#include "tuontikiinnike.h"

#include "exchange/kenttakartta.h"
#include "model/appdata_omistaja.h"
#include "model/tiedostot.h"
#include "shell/ikkunatehtaat.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/testikieli.h"
#include "tests/support/tietueet.h"
#include "tests/support/tuntienajat.h"
#include "texts/tekstihaku.h"

#include <QTest>

namespace
{

class PeriodImportWindow : public TuontiTesti
{
  protected:
    void SetUp() override
    {
        TuontiTesti::SetUp();
        const std::string esimerkki = TK_TEST_DATA_DIR "/../../examples/small-school";
        std::string virhe;
        muokattavaApp() = AppData{};
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkki + ".ljpr", muokattavaApp(), virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkki + ".ljlj", muokattavaApp(), virhe)) << virhe;
        dialogit::asetaKysymysKoukku([this](const QString& t) {
            kysymykset << t;
            return vastaus;
        });
        rekisteroiTuontiIkkuna();
    }

    static void napsauta(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    // The week written out as the export writes it, leaving out the records
    // that begin with `pois`, and imported with its names and full names, as
    // "New" or added.
    tuonti* tuoViikko(const std::string& pois = "", bool uudeksi = true)
    {
        std::array<bool, kenttarivit> kaikki;
        kaikki.fill(true);
        std::string teksti = keraaVietavatTiedot(App(), lajiTuntiaika, kaikki, true);
        if (!pois.empty())
            for (size_t k = teksti.find("\r" + pois); k != std::string::npos;
                 k = teksti.find("\r" + pois))
                teksti.erase(k, teksti.find('\r', k + 1) - k);
        return tuoTeksti(teksti, uudeksi);
    }
    // A list text of periods (name, full name, extra information) imported
    // through the window.
    tuonti* tuoTeksti(const std::string& teksti, bool uudeksi)
    {
        kirjoitaTiedosto(polku("jaksot.txt"), teksti);

        EXPECT_TRUE(avaaIkkunatehtaalla(QLatin1String("ToolsTuonti")));
        QApplication::processEvents();
        tuonti* w = tuonti::avoimet().back();
        napsauta(w->UTF8(0));
        if (uudeksi)
            napsauta(w->uudeksi());
        EXPECT_EQ(w->uudeksi()->isChecked(), uudeksi);
        avattava = polku("jaksot.txt");
        napsauta(w->BevBut(0));
        valitse(w->resurssivalinta(0), lajiTuntiaika);
        valitse(w->valintapop(0), 0);
        valitse(w->valintapop(1), 1);
        valitse(w->valintapop(2), 3);
        napsauta(w->BevBut(1));
        return w;
    }

    QStringList kysymykset;
    bool vastaus = true;
};

} // namespace

TEST_F(PeriodImportWindow, TheWeeksOwnPeriodsAsNewKeepEveryLessonAndNumberFromOne)
{
    const AppData vanha = muokattavaApp();
    tuonti* w = tuoViikko();

    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_EQ(w->helppi()->text(), "Done! List replaced: 45 records");
    const AppData& app = muokattavaApp();
    EXPECT_EQ(tuntienajat::samanViikonErot(app, vanha), std::vector<std::string>{});
    EXPECT_TRUE(app.tietojamuutettuPR);
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

TEST_F(PeriodImportWindow, AWeekWithoutWednesdayAsksFirstAndLeavesOnlyItsLessonsWithoutATime)
{
    const AppData vanha = muokattavaApp();
    vastaus = false;
    tuoViikko("Ke");
    ASSERT_EQ(kysymykset.size(), 1);
    EXPECT_EQ(kysymykset[0], "57 lessons lose their time and 2 unavailable times are dropped. "
                             "Make the new week?");
    EXPECT_EQ(muokattavaApp().tuntiajat, vanha.tuntiajat);
    EXPECT_EQ(muokattavaApp().osut, vanha.osut);

    vastaus = true;
    tuonti* w = tuonti::avoimet().back();
    napsauta(w->BevBut(1));
    const AppData& app = muokattavaApp();
    ASSERT_EQ(app.tuntiajat.size(), 36u);
    EXPECT_EQ(app.tuntiajat[18].apunimi, "To 08:00-08:45");
    EXPECT_EQ(app.tuntiajat[18].idnro, 19);
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::odotetut(vanha, app.tuntiajat));
    EXPECT_TRUE(app.tietojamuutettuLJ);
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});
}

TEST_F(PeriodImportWindow, TheWeeksOwnPeriodsAddedAddNoneAndSayHowManyWereLeftOut)
{
    const AppData vanha = muokattavaApp();
    tuonti* w = tuoViikko("", false);
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_EQ(w->helppi()->text(),
              "45 periods were left out, as the week already has their weekday and start.");
    const AppData& app = muokattavaApp();
    EXPECT_EQ(app.tuntiajat, vanha.tuntiajat);
    EXPECT_EQ(app.osut, vanha.osut);
    EXPECT_FALSE(app.tietojamuutettuPR);
}

TEST_F(PeriodImportWindow, APeriodWithoutADayWordTakesItsDaysWordAndTheNotesSaySo)
{
    // A hand-made week: 8:00-8:45 is read on Tuesday, after Tuesday 9:00.
    AppData& app = muokattavaApp();
    app = AppData{};
    app.tuntiajat = {teeResurssi(lajiTuntiaika, 1, "T1").apunimella("Tu 9:00"),
                     teeResurssi(lajiTuntiaika, 2, "T2").apunimella("8:00-8:45"),
                     teeResurssi(lajiTuntiaika, 3, "T3").apunimella("Mo 8:00")};
    tuonti* w = tuoViikko();
    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_EQ(w->helppi()->text(), "Done! List replaced: 3 records");
    EXPECT_EQ(viestit, QStringList{QStringLiteral("Done! List replaced: 3 records\n\n1 period "
                                                  "without a day word was given its day's word: "
                                                  "8:00-8:45 \u2192 Tu 8:00-8:45.")});
    std::vector<std::string> nimet;
    for (const resurssi& r : app.tuntiajat)
        nimet.push_back(r.apunimi);
    EXPECT_EQ(nimet, (std::vector<std::string>{"Mo 8:00", "Tu 8:00-8:45", "Tu 9:00"}));
}

// Imported periods whose start cannot be read are named in the one message
// after the import, by their names, as is the one that took its day's word;
// the readable ones and the week's own
// lessons are as an ordinary import leaves them.
TEST_F(PeriodImportWindow, PeriodsWhoseStartCannotBeReadAreNamedInTheImportsMessage)
{
    const AppData vanha = muokattavaApp();
    tuonti* w = tuoTeksti("Ma10\tMo 16:45-17:30\t\rLunch\tlunch\t\rTi10\tTu at five\t\r", false);

    EXPECT_TRUE(kysymykset.isEmpty()) << kysymykset.join('\n').toStdString();
    EXPECT_EQ(w->helppi()->text(), "Done! Records added: 3");
    EXPECT_EQ(viestit, QStringList{QStringLiteral("Done! Records added: 3\n\n"
                                                  "period Lunch: its start cannot be read\n"
                                                  "period Ti10: its start cannot be read\n"
                                                  "1 period without a day word was given its "
                                                  "day's word: lunch \u2192 Ma lunch.")})
        << viestit.join('|').toStdString();
    const AppData& app = muokattavaApp();
    ASSERT_EQ(app.tuntiajat.size(), vanha.tuntiajat.size() + 3);
    EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::osujenAjat(vanha));
    EXPECT_EQ(tallennaJaTarkistaKoulu(muokattavaApp(), kansio.path().toStdString()),
              std::vector<std::string>{});

    // The week's own periods again, as New: every start is read, nothing is
    // named.
    muokattavaApp() = vanha;
    viestit.clear();
    tuoViikko();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join('\n').toStdString();
}

namespace
{

// The status line shows its whole text inside the window: no line longer
// than the label, no more lines than it has room for.
bool naytetaanKokonaan(const QLabel* l)
{
    const int liput = l->wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    const QRect tarve =
        l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000), liput, l->text());
    const QRect paikka(l->mapTo(l->window(), QPoint(0, 0)), l->size());
    return tarve.width() <= l->width() && tarve.height() <= l->height() &&
           l->window()->rect().contains(paikka);
}

struct Suomeksi {
    Suomeksi() { tekstihaku::kaytaKielta("fi_FI.UTF-8"); }
    ~Suomeksi() { testikieli::englanniksi(); }
};

} // namespace

TEST_F(PeriodImportWindow, TheLongerFinnishStatusLinesShowWhole)
{
    const Suomeksi kieli;
    tuonti* w = tuoViikko("", false);
    EXPECT_EQ(w->helppi()->text(), "45 tuntiaikaa jätettiin pois, koska viikossa on jo niiden "
                                   "viikonpäivä ja alkuaika.");
    EXPECT_TRUE(naytetaanKokonaan(w->helppi()));

    // UTF-8 opened with the box unticked.
    napsauta(w->UTF8(0));
    ASSERT_FALSE(w->UTF8(0)->isChecked());
    kirjoitaTiedosto(polku("opet.txt"), "Åke\tÅke Berg\r");
    avattava = polku("opet.txt");
    napsauta(w->BevBut(0));
    EXPECT_EQ(w->helppi()->text(), "Luettiin UTF-8:na: tiedosto on kelvollista UTF-8-tekstiä.");
    EXPECT_TRUE(naytetaanKokonaan(w->helppi()));
}
