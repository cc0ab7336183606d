// A period's weekday and start, read once for the whole program, on either
// clock.
#include "model/jaksonaika.h"

#include "editors/aikageneraattori.h"
#include "model/tuntiaikavaihto.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const std::vector<std::string> listat{testiviikko::paivatEnglanniksi};

std::vector<resurssi> jaksot(const std::vector<std::string>& apunimet)
{
    AppData app;
    testiviikko::lisaaNimilla(app, apunimet);
    return app.tuntiajat;
}

std::vector<std::string> alut(const std::vector<std::string>& apunimet)
{
    std::vector<std::string> a;
    for (const JaksonAika& aika : jaksojenAjat(jaksot(apunimet), listat))
        a.push_back(aika.alku);
    return a;
}

} // namespace

TEST(PeriodTime, TheTwelveHourClockReadsTheAfternoonAfterTheMorning)
{
    const struct {
        const char* nimi;
        std::vector<std::string> apunimet;
        std::vector<std::string> alut;
    } tapaukset[] = {
        {"afternoon follows noon",
         {"Mo 8:00—8:45", "Mo 11:30—12:15", "Mo 12:55—1:40", "Mo 1:50—2:35", "Tu 8:00—8:45",
          "Tu 1:05—1:50"},
         {"08:00", "11:30", "12:55", "13:50", "08:00", "13:05"}},
        {"marked am and pm",
         {"Mo 8:00 am—8:45 am", "Mo 1:05 pm—1:50 pm", "Mo 12:30 am", "Mo 4:00 P.M."},
         {"08:00", "13:05", "00:30", "16:00"}},
        {"two morning periods out of order stay morning",
         {"Mo 9:00—9:45", "Mo 8:00—8:45", "Mo 10:00—10:45", "Mo 1:05—1:50"},
         {"09:00", "08:00", "10:00", "13:05"}},
        {"a 24-hour week is read as written",
         {"Mo 08:00—08:45", "Mo 13:05—13:50", "Mo 09:00", "Tu 8:00", "Tu 1:00"},
         {"08:00", "13:05", "09:00", "08:00", "01:00"}},
        {"no clock time", {"Mo first", "Mo 8", "Mo"}, {"first", "8", ""}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(alut(t.apunimet), t.alut) << t.nimi;
    EXPECT_EQ(alunMinuutit({1, "13:05"}), 13 * 60 + 5);
    EXPECT_EQ(alunMinuutit({1, "first"}), -1);
}

// The generator's week without Wednesday, made on one clock and then on the
// other: every lesson and unavailable time keeps its period.
TEST(PeriodTime, ChangingOnlyTheClockKeepsEveryLessonAndUnavailableTime)
{
    AikaAsetukset a;
    a.paivat = {true, true, false, true, true, false, false};
    a.tunti = "45";
    a.tauko = "10";
    a.lounas = "40";
    a.lounaanAlku = "11:30";
    a.alku = "08:00";
    a.loppu = "16:35";
    const std::vector<resurssi> vuorokausi = luoAjat(a, testiviikko::paivatEnglanniksi);
    a.kaksitoista = true;
    a.alku = "8:00";
    a.loppu = "4:35";
    const std::vector<resurssi> puolipaivat = luoAjat(a, testiviikko::paivatEnglanniksi);
    ASSERT_GT(vuorokausi.size(), 20u);
    ASSERT_EQ(puolipaivat.size(), vuorokausi.size());
    ASSERT_NE(puolipaivat.back().apunimi, vuorokausi.back().apunimi);
    EXPECT_EQ(jaksojenAjat(puolipaivat, listat), jaksojenAjat(vuorokausi, listat));

    AppData app;
    app.tuntiajat = vuorokausi;
    app.opet = {teeResurssi(lajiOpettaja, 1, "T")};
    for (int32_t id = 1; id <= int32_t(vuorokausi.size()); ++id) {
        osuma o;
        o.aikatauluID = id;
        o.opettajanID = 1;
        o.osumaID = id - 1;
        app.osut.push_back(o);
        app.opet[0].varatutAjat.push_back(id);
    }
    const AppData ennen = app;
    const TuntiaikaVaihto v = vaihdaTuntiajat(app, puolipaivat, listat);
    EXPECT_EQ(v.korjaus.osumat, 0);
    EXPECT_EQ(v.korjaus.varatutAjat, 0);
    EXPECT_EQ(v.siirretyt, 0);
    for (size_t i = 0; i < app.osut.size(); ++i)
        EXPECT_EQ(app.osut[i].aikatauluID, ennen.osut[i].aikatauluID);
    EXPECT_EQ(app.opet[0].varatutAjat, ennen.opet[0].varatutAjat);
}
