// The periods of the week made from the school day.
#include "editors/aikageneraattori.h"

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
#include "model/viikonjarjestys.h"
#include "tests/support/tallennustarkistus.h"
#include "tests/support/tietueet.h"
#include "tests/support/tuntienajat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

// Monday comes first, as in the paivat flags, and two letters are enough to tell the days apart:
// Tu from Th, Sa from Su.
const std::string englanniksi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";

// Monday to Friday, 8:00 to 15:00, periods of 45 and breaks of 15, lunch of
// 30 from 11:00, no coffee.
AikaAsetukset koulupaiva()
{
    // Coffee, the 12-hour clock and the other fields not set here keep their defaults. Each caller
    // gets its own copy to change.
    AikaAsetukset a;
    a.paivat = {true, true, true, true, true, false, false};
    a.alku = "8:00";
    a.loppu = "15:00";
    a.tunti = "45";
    a.tauko = "15";
    a.lounas = "30";
    a.lounaanAlku = "11:00";
    return a;
}

// The times of Monday's periods, as their full names show them.
std::vector<std::string> maanantai(const std::vector<resurssi>& jaksot)
{
    std::vector<std::string> ajat;
    // The prefix is the English one: a week made with Finnish names has "Ma " here and would give
    // an empty list.
    for (const resurssi& r : jaksot)
        if (r.apunimi.starts_with("Mo "))
            ajat.push_back(r.apunimi.substr(3));
    return ajat;
}

} // namespace

TEST(TimeGenerator, AWeekWithLunchGivesSevenPeriodsADayNumberedThroughTheWeek)
{
    // Periods start an hour apart, 45 minutes and a break of 15. After the third the next would
    // start at 11:00, which is not later than lunch's 11:00, so lunch waits for the fourth: 11:45
    // + 30 gives 12:15, with no break added.
    const std::vector<resurssi> jaksot = luoAjat(koulupaiva(), englanniksi);
    ASSERT_EQ(jaksot.size(), 35u);
    EXPECT_EQ(maanantai(jaksot),
              (std::vector<std::string>{"08:00—08:45", "09:00—09:45", "10:00—10:45", "11:00—11:45",
                                        "12:15—13:00", "13:15—14:00", "14:15—15:00"}));
    const char* etuliitteet[] = {"Mo", "Tu", "We", "Th", "Fr"};
    // i / 7 picks the day and i % 7 the period in it, so 34 gives Fr and 07. The fixed "0" in
    // front holds only while a day has fewer than ten periods.
    for (size_t i = 0; i < jaksot.size(); ++i) {
        const resurssi& r = jaksot[i];
        const std::string paiva = etuliitteet[i / 7];
        const std::string numero = "0" + std::to_string(i % 7 + 1);
        EXPECT_EQ(r.nimi, paiva + numero) << i;
        EXPECT_EQ(r.idnro, int32_t(i) + 1) << i;
        EXPECT_EQ(r.apunimi, paiva + " " + jaksot[i % 7].apunimi.substr(3)) << i;
        // The numbers of the periods on either side of lunch, a vertical tab, then the same for
        // coffee, which is empty here.
        EXPECT_EQ(r.kuvaus, std::string("04-05\x0b")) << i;
        EXPECT_EQ(r.resurssiID, lajiTuntiaika) << i;
        EXPECT_TRUE(r.varatutAjat.empty()) << i;
        EXPECT_EQ(r.maaraResurssi, 0) << i;
    }
    // The literal is cut in two because a hex escape takes in every hex digit after it: the 08 of
    // 08:45 would join \x94.
    EXPECT_EQ(jaksot[0].apunimi, "Mo 08:00\xE2\x80\x94"
                                 "08:45"); // the em dash's bytes
    EXPECT_EQ(jaksot[7].nimi, "Tu01");
    EXPECT_EQ(jaksot[34].nimi, "Fr07");
    EXPECT_EQ(jaksot[34].idnro, 35);
}

TEST(TimeGenerator, CoffeeFollowsTheSecondPeriodAndLunchTheThird)
{
    AikaAsetukset a = koulupaiva();
    // After the second period the next would start at 10:00, later than 9:30, so 9:45 + 20 gives
    // 10:05. After the third it would be 11:05, later than 11:00, so 10:50 + 30 gives 11:20.
    a.kahvi = "20";
    a.kahvinAlku = "9:30";
    const std::vector<resurssi> jaksot = luoAjat(a, englanniksi);
    ASSERT_EQ(jaksot.size(), 35u);
    // The last period ends after the end of the day.
    EXPECT_EQ(maanantai(jaksot),
              (std::vector<std::string>{"08:00—08:45", "09:00—09:45", "10:05—10:50", "11:20—12:05",
                                        "12:20—13:05", "13:20—14:05", "14:20—15:05"}));
    // Lunch stands first in the text even when coffee comes earlier in the day.
    for (const resurssi& r : jaksot)
        EXPECT_EQ(r.kuvaus, std::string("03-04\x0b"
                                        "02-03"))
            << r.nimi;
}

// In the rows without coffee the number of periods fits (end - start - lunch) / (period + break) +
// 1 in whole numbers. The plain day gives 390 / 60 + 1 = 7, a lunch of 0 gives 420 / 60 + 1 = 8.
// Lunch counts here even when it has no start time and is never placed.
TEST(TimeGenerator, TheDayFollowsItsBoundAndItsPauses)
{
    struct {
        const char* nimi;
        std::function<void(AikaAsetukset&)> muuta;
        std::vector<std::string> ajat;
        const char* kuvaus;
    } tapaukset[] = {
        {"lunch from 10:50 begins when the period ends at 10:45",
         [](AikaAsetukset& a) { a.lounaanAlku = "10:50"; },
         {"08:00—08:45", "09:00—09:45", "10:00—10:45", "11:15—12:00", "12:15—13:00", "13:15—14:00",
          "14:15—15:00"},
         "03-04\x0b"},
        {"lunch and coffee due at once: lunch first, coffee after the next period",
         [](AikaAsetukset& a) {
             // After 9:45 both pauses are due, but only one is placed in a gap. Lunch leads to
             // 10:15; coffee waits for the period ending at 11:00 and leads to 11:10.
             a.lounaanAlku = "9:30";
             a.kahvi = "10";
             a.kahvinAlku = "9:30";
         },
         {"08:00—08:45", "09:00—09:45", "10:15—11:00", "11:10—11:55", "12:10—12:55", "13:10—13:55",
          "14:10—14:55"},
         "02-03\x0b"
         "03-04"},
        {"a lunch of 0 minutes leaves no gap",
         [](AikaAsetukset& a) { a.lounas = "0"; },
         {"08:00—08:45", "09:00—09:45", "10:00—10:45", "11:00—11:45", "11:45—12:30", "12:45—13:30",
          "13:45—14:30", "14:45—15:30"},
         "04-05\x0b"},
        // A pause follows the first period whose next would start later
        // than the time given, not one whose next starts at it.
        {"coffee from 9:40 follows the period that starts at 9:40",
         [](AikaAsetukset& a) {
             // The second period ends at 9:40 and, with no break, the next starts right then, not
             // later. Coffee therefore waits until 10:30, and the fourth period starts at 10:50.
             a.loppu = "11:00";
             a.tunti = "50";
             a.tauko = "0";
             a.lounas = a.lounaanAlku = "";
             a.kahvi = "20";
             a.kahvinAlku = "9:40";
         },
         {"08:00—08:50", "08:50—09:40", "09:40—10:30", "10:50—11:40"},
         "\x0b"
         "03-04"},
        {"coffee from 9:39 comes at 9:40",
         [](AikaAsetukset& a) {
             // One minute less makes 9:40 later than the time given, so coffee comes a period
             // sooner and the third starts at 10:00.
             a.loppu = "11:00";
             a.tunti = "50";
             a.tauko = "0";
             a.lounas = a.lounaanAlku = "";
             a.kahvi = "20";
             a.kahvinAlku = "9:39";
         },
         {"08:00—08:50", "08:50—09:40", "10:00—10:50", "10:50—11:40"},
         "\x0b"
         "02-03"},
        {"no earliest start: no lunch, but its length still shortens the day",
         [](AikaAsetukset& a) { a.lounaanAlku = ""; },
         {"08:00—08:45", "09:00—09:45", "10:00—10:45", "11:00—11:45", "12:00—12:45", "13:00—13:45",
          "14:00—14:45"},
         "\x0b"},
        {"a period may start right at the end of the day",
         [](AikaAsetukset& a) {
             // The 60 minutes hold one whole step of 45 + 15, so a second period starts at 9:00
             // itself and runs past the end. Lunch is blanked because its 30 minutes would shorten
             // the day and take that period away.
             a.loppu = "9:00";
             a.lounas = "";
             a.lounaanAlku = "";
         },
         {"08:00—08:45", "09:00—09:45"},
         "\x0b"},
        {"an end a little before the start still gives one period",
         [](AikaAsetukset& a) {
             // -10 / 60 rounds towards zero to 0, and the 1 added leaves one period.
             a.alku = "9:00";
             a.loppu = "8:50";
             a.lounas = "0";
         },
         {"09:00—09:45"},
         "\x0b"},
        {"an end a whole period and break before the start gives none",
         [](AikaAsetukset& a) {
             // -61 / 60 gives -1, and the 1 added leaves none.
             a.alku = "9:00";
             a.loppu = "7:59";
             a.lounas = "0";
         },
         {},
         ""},
        {"12-hour clock: 8:00 am to 3:00 pm",
         [](AikaAsetukset& a) {
             // The same school day as 15:00 on the other clock: hours lose their leading zero and
             // 13:00 shows as 1:00.
             a.kaksitoista = true;
             a.loppu = "3:00";
             a.loppuAamulla = false;
         },
         {"8:00—8:45", "9:00—9:45", "10:00—10:45", "11:00—11:45", "12:15—1:00", "1:15—2:00",
          "2:15—3:00"},
         "04-05\x0b"},
        {"an unreadable start is midnight, and lunch is due from 0:00 on",
         [](AikaAsetukset& a) {
             // Lunch counts as due from 0:00, and the second period would start at 1:00, later
             // than that. A lunch of no length thus replaces the first break, and the second
             // period starts at 0:45.
             a.alku = "0.00";
             a.loppu = "2:00";
             a.lounas = "0";
             a.lounaanAlku = "0815";
         },
         {"00:00—00:45", "00:45—01:30", "01:45—02:30"},
         "01-02\x0b"},
    };
    for (const auto& t : tapaukset) {
        AikaAsetukset a = koulupaiva();
        t.muuta(a);
        const std::vector<resurssi> jaksot = luoAjat(a, englanniksi);
        EXPECT_EQ(maanantai(jaksot), t.ajat) << t.nimi;
        EXPECT_EQ(jaksot.size(), 5 * t.ajat.size()) << t.nimi;
        // back() needs at least one period, so the row that gives none has its text left
        // uncompared.
        if (!jaksot.empty()) {
            EXPECT_EQ(jaksot.back().kuvaus, std::string(t.kuvaus)) << t.nimi;
        }
    }
}

TEST(TimeGenerator, ValuesThatGiveNoPeriodGiveAnEmptyWeek)
{
    // A period and break that add up to 0 would never move the clock on, so they must give no week
    // at all. One of them alone may be 0, as the largest week below shows.
    struct {
        const char* nimi;
        std::function<void(AikaAsetukset&)> muuta;
    } tapaukset[] = {
        {"no day ticked", [](AikaAsetukset& a) { a.paivat = {}; }},
        {"no start", [](AikaAsetukset& a) { a.alku.clear(); }},
        {"no end", [](AikaAsetukset& a) { a.loppu.clear(); }},
        {"neither period nor break", [](AikaAsetukset& a) { a.tunti = a.tauko = ""; }},
        {"both 0", [](AikaAsetukset& a) { a.tunti = a.tauko = "0"; }},
        {"pasted signs read as 0", [](AikaAsetukset& a) { a.tunti = a.tauko = "-5"; }},
    };
    for (const auto& t : tapaukset) {
        AikaAsetukset a = koulupaiva();
        t.muuta(a);
        EXPECT_TRUE(luoAjat(a, englanniksi).empty()) << t.nimi;
    }
}

TEST(TimeGenerator, PrefixesAreTheFirstTwoCharactersOfTheLocalizedNames)
{
    AikaAsetukset a = koulupaiva();
    a.paivat = {false, false, false, false, false, true, true};
    std::vector<resurssi> jaksot =
        luoAjat(a, "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai");
    ASSERT_EQ(jaksot.size(), 14u);
    EXPECT_EQ(jaksot[0].nimi, "La01");
    EXPECT_EQ(jaksot[0].idnro, 1); // ids count the generated days only
    EXPECT_EQ(jaksot[13].apunimi, "Su 14:15—15:00");

    // Characters are counted, not bytes: Ä takes two bytes in UTF-8, so a cut after two bytes
    // would lose the i. A one-letter name is kept whole, and days without a name get an empty
    // prefix.
    EXPECT_EQ(paivienEtuliitteet("Äiti,Öljy,Å"),
              (std::array<std::string, 7>{"Äi", "Öl", "Å", "", "", "", ""}));
    // A list with no comma names no day, not even Monday. The week is still made, with bare
    // numbers for names and a space where the prefix would end.
    EXPECT_EQ(paivienEtuliitteet("Monday"), (std::array<std::string, 7>{}));
    jaksot = luoAjat(a, "Monday");
    ASSERT_FALSE(jaksot.empty());
    EXPECT_EQ(jaksot[0].nimi, "01");
    EXPECT_EQ(jaksot[0].apunimi, " 08:00—08:45");
}

TEST(TimeGenerator, ADayOfMoreThan99PeriodsNumbersOnWithThreeDigits)
{
    // Periods of one minute with no break start at every minute from 0:00 to 2:00, both included,
    // which makes 121.
    AikaAsetukset a;
    a.paivat[0] = true;
    a.alku = "0:00";
    a.loppu = "2:00";
    a.tunti = "1";
    const std::vector<resurssi> jaksot = luoAjat(a, englanniksi);
    ASSERT_EQ(jaksot.size(), 121u);
    EXPECT_EQ(jaksot[98].nimi, "Mo99");
    EXPECT_EQ(jaksot[99].nimi, "Mo100");
    EXPECT_EQ(jaksot[120].apunimi, "Mo 02:00—02:01");
}

TEST(TimeGenerator, AWeekBeyondAnyTidiedTimeIsRefusedBeforeItIsMade)
{
    AikaAsetukset a;
    a.paivat[0] = true;
    a.alku = "0:00";
    // This end is 5,999,940 minutes after the start, so nearly six million one-minute periods
    // would be asked for.
    a.loppu = "99999:00"; // never left by the window's tidying
    a.tunti = "1";
    EXPECT_THROW(luoAjat(a, englanniksi), std::length_error);

    // The most the tidied times can ask for still fits.
    a.paivat.fill(true);
    a.loppu = "24:59";
    a.tunti = "0";
    a.tauko = "1";
    // Periods of no length are accepted as long as the break moves the clock. The minutes from
    // 0:00 to 24:59 are 1500 starts, or 10500 over seven days, and a week exactly at the limit
    // must not throw.
    EXPECT_EQ(luoAjat(a, englanniksi).size(), suurinJaksomaara);
}

// The small example's week is five days of nine periods in Finnish, 08:00
// to 16:35 with lunch after the fourth; the planner makes a new one in
// English. Every lesson keeps its weekday and start, or loses its time with
// its block when the new week lacks them; unavailable times the same.
TEST(TimeGeneratorWeek, LessonsAndUnavailableTimesKeepTheirWeekdayAndStart)
{
    struct Tapaus {
        const char* nimi;
        std::array<bool, viikonpaivia> paivat;
        const char* loppu;
        int32_t ajattomat; // lessons on the periods gone, and their blocks
        int32_t pudotetut; // unavailable times on them
    };
    // The day has starts at 8:00, 8:55, 9:50, 10:45, 12:10, 13:05, 14:00, 14:55 and 15:50. An end
    // of 15:40 loses only the last of them; 18:00 adds 16:45 and 17:40 and loses none.
    const Tapaus tapaukset[] = {
        {"no Wednesday", {true, true, false, true, true, false, false}, "16:35", 57, 2},
        {"a shorter day", {true, true, true, true, true, false, false}, "15:40", 19, 1},
        {"Saturday and a longer day", {true, true, true, true, true, true, false}, "18:00", 0, 0},
        {"the same week", {true, true, true, true, true, false, false}, "16:35", 0, 0},
    };
    const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Loaded anew for each row because vaihdaViikko changes the school in place; vanha keeps
        // the state before it, from which the expected values are worked out.
        AppData app;
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(esimerkit + "small-school.ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(esimerkit + "small-school.ljlj", app, virhe)) << virhe;
        const AppData vanha = app;
        AikaAsetukset a;
        a.paivat = t.paivat;
        a.alku = "08:00";
        a.loppu = t.loppu;
        a.tunti = "45";
        a.tauko = "10";
        a.lounas = "40";
        a.lounaanAlku = "11:30";
        const std::vector<resurssi> uudet = luoAjat(a, englanniksi);
        const ViikonVaihto vaihdettu = vaihdaViikko(app, uudet);
        // Expected for the same week too, where no lesson moves but the day names go from Finnish
        // to English.
        ASSERT_TRUE(vaihdettu.muuttui);
        const TuntiaikaVaihto& v = vaihdettu.vaihto;

        EXPECT_EQ(tuntienajat::osujenAjat(app), tuntienajat::odotetut(vanha, uudet));
        EXPECT_EQ(v.korjaus.ajattomat, t.ajattomat);
        EXPECT_EQ(v.korjaus.osumat, t.ajattomat);
        EXPECT_EQ(v.hajonneet, 0);
        EXPECT_EQ(v.korjaus.varatutAjat, t.pudotetut);
        // Counts the lessons without a time, aikatauluID 0, in the school itself, so that the
        // reported number is checked against the data.
        int32_t ajatta = 0;
        for (const osuma& o : app.osut)
            ajatta += o.aikatauluID == 0;
        EXPECT_EQ(ajatta, t.ajattomat);
        // Every unavailable time kept stands where it stood.
        auto varatut = tuntienajat::varatutAjat(vanha);
        // Takes out the old times whose weekday and start no new period has, leaving what the
        // school should still hold.
        for (auto& [nimi, ajat] : varatut)
            std::erase_if(ajat, [&](const tuntienajat::Aika& aika) {
                return std::none_of(uudet.begin(), uudet.end(), [&](const resurssi& r) {
                    return tuntienajat::jaksonAika(r) == aika;
                });
            });
        // A resource that lost all its times is missing from the list made from the changed
        // school, so its empty entry has to go before the two are compared.
        std::erase_if(varatut, [](const auto& r) { return r.second.empty(); });
        EXPECT_EQ(tuntienajat::varatutAjat(app), varatut);
        for (size_t k = 0; k < app.tuntiajat.size(); ++k)
            ASSERT_EQ(app.tuntiajat[k].idnro, int32_t(k) + 1);

        // The process id keeps test runs going on at the same time out of each other's folder. The
        // rows share the name, so the folder is removed after each.
        const auto kansio =
            std::filesystem::temp_directory_path() / ("tk-viikko-" + std::to_string(::getpid()));
        std::filesystem::create_directories(kansio);
        EXPECT_EQ(tallennaJaTarkistaKoulu(app, kansio.string()), std::vector<std::string>{});
        std::filesystem::remove_all(kansio);
    }
}
