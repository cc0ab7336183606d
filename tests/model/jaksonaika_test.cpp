// A period's weekday and start, read once for the whole program, on either
// clock.
#include "model/jaksonaika.h"

#include "editors/aikageneraattori.h"
#include "model/tekstiapu.h"
#include "model/tuntiaikavaihto.h"
#include "tests/support/esimerkkiviikko.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const char* const ranska = "Lundi,Mardi,Mercredi,Jeudi,Vendredi,Samedi,Dimanche";
const char* const italia = "Lunedì,Martedì,Mercoledì,Giovedì,Venerdì,Sabato,Domenica";
const char* const portugali = "Segunda,Terça,Quarta,Quinta,Sexta,Sábado,Domingo";
const char* const saksa = "Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag";

const std::vector<std::string> listat{testiviikko::paivatEnglanniksi};

std::vector<resurssi> jaksot(const std::vector<std::string>& apunimet)
{
    AppData app;
    testiviikko::lisaaNimilla(app, apunimet);
    return app.tuntiajat;
}

// The lists as tunnetutPaivalistat orders them: the planner's own first,
// then the languages the program knows.
std::vector<std::string> paivalistat(const std::string& oma)
{
    return {oma, testiviikko::paivatEnglanniksi, testiviikko::paivatSuomeksi};
}

std::vector<int32_t> paivat(const std::vector<resurssi>& jaksot, const std::string& oma)
{
    std::vector<int32_t> p;
    for (const JaksonAika& aika : jaksojenAjat(jaksot, paivalistat(oma)))
        p.push_back(aika.paiva);
    return p;
}

std::vector<int32_t> paivat(const std::vector<std::string>& apunimet, const std::string& oma)
{
    return paivat(jaksot(apunimet), oma);
}

std::vector<int32_t> alut(const std::vector<std::string>& apunimet)
{
    std::vector<int32_t> a;
    for (const JaksonAika& aika : jaksojenAjat(jaksot(apunimet), listat))
        a.push_back(aika.alku);
    return a;
}

constexpr int32_t klo(int32_t tunnit, int32_t minuutit)
{
    return tunnit * 60 + minuutit;
}

} // namespace

// A week's day words are read as one set: the first list that names every
// one of them gives the weekdays, whatever another language makes of one.
TEST(PeriodTime, DayWordsOfAnyLanguageGiveTheirWeekdays)
{
    const struct {
        const char* nimi;
        std::string oma;
        std::vector<std::string> apunimet;
        std::vector<int32_t> paivat;
    } tapaukset[] = {
        {"French, \"Ma\" is Tuesday",
         ranska,
         {"Lu 8:00", "Ma 8:00", "Je 8:00", "Ve 8:00"},
         {1, 2, 4, 5}},
        {"French, five days",
         ranska,
         {"Lu 8:00", "Ma 8:00", "Me 8:00", "Je 8:00", "Ve 8:00"},
         {1, 2, 3, 4, 5}},
        {"Italian", italia, {"Lun 8:00", "Mar 8:00", "Gio 8:00", "Ven 8:00"}, {1, 2, 4, 5}},
        {"Portuguese", portugali, {"Seg 8:00", "Ter 8:00", "Qui 8:00", "Sex 8:00"}, {1, 2, 4, 5}},
        {"Portuguese, two letters that name two days each",
         portugali,
         {"Se 8:00", "Te 8:00", "Qu 8:00", "Qu 9:00", "Se 8:00"},
         {1, 2, 3, 3, 4}},
        {"German", saksa, {"Mo 8:00", "Di 8:00", "Do 8:00", "Fr 8:00"}, {1, 2, 4, 5}},
        {"English",
         testiviikko::paivatEnglanniksi,
         {"Mo 8:00", "Tu 8:00", "Th 8:00", "Fr 8:00"},
         {1, 2, 4, 5}},
        {"Finnish words, English weekday list",
         testiviikko::paivatEnglanniksi,
         {"Ma 8:00", "Ti 8:00", "To 8:00", "Pe 8:00"},
         {1, 2, 4, 5}},
        {"whole weekday names, any case",
         ranska,
         {"lundi 8:00", "MARDI 8:00", "Jeudi 8:00"},
         {1, 2, 4}},
        {"words no list names follow the list",
         ranska,
         {"Xa 8:00", "Xa 9:00", "Yb 8:00", "Xa 10:00"},
         {1, 1, 2, 3}},
        {"a period without a day word stands on the day before it",
         ranska,
         {"Lu 8:00", "15:50—16:35", "Ma 8:00", "Ma 9:00", "16:00"},
         {1, 1, 2, 2, 2}},
        {"periods before the first day word stand on its day", ranska, {"8:00", "Ma 9:00"}, {2, 2}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(paivat(t.apunimet, t.oma), t.paivat) << t.nimi;
}

// With every list the program knows, the planner's first: a week is read
// by the list that names its words, compared without case or accents and
// with the short forms schools write, or as it is listed, never by a mix
// of lists ("T" is Tuesday to Estonian and "R" its Friday, while English
// reads "T" as two days). A word the week's list lacks is read only when
// every language that knows it reads it as one weekday ("Mo", not "Di").
TEST(PeriodTime, AWeekIsReadByOneListOrAsListed)
{
    const struct {
        const char* nimi;
        std::string oma;
        std::vector<std::string> apunimet;
        std::vector<int32_t> paivat;
    } tapaukset[] = {
        {"one letter a day, as listed",
         testiviikko::paivatEnglanniksi,
         {"M 8:00", "T 8:00", "W 8:00", "T 9:00", "F 8:00"},
         {1, 2, 3, 4, 5}},
        {"one letter, R for Thursday",
         "",
         {"M 8:00", "T 8:00", "W 8:00", "R 8:00", "F 8:00"},
         {1, 2, 3, 4, 5}},
        {"one letter, Polish",
         "",
         {"P 8:00", "W 8:00", "Ś 8:00", "C 8:00", "P 9:00"},
         {1, 2, 3, 4, 5}},
        {"Spanish without accents, Saturday first",
         "",
         {"Sab 8:00", "Lun 8:00", "Mar 8:00", "Mie 8:00", "Jue 8:00", "Vie 8:00"},
         {6, 1, 2, 3, 4, 5}},
        {"Spanish full names without accents",
         testiviikko::paivatEnglanniksi,
         {"Miercoles 8:00", "Sabado 8:00", "Martes 8:00"},
         {3, 6, 2}},
        {"Polish short forms without Wednesday",
         "",
         {"Pn 8:00", "Wt 8:00", "Cz 8:00", "Pt 8:00", "Nd 8:00"},
         {1, 2, 4, 5, 7}},
        {"Polish three-letter short forms",
         "",
         {"Pt 8:00", "Pon 8:00", "Wt 8:00", "Czw 8:00", "Śr 8:00"},
         {5, 1, 2, 4, 3}},
        {"upper case outside ASCII",
         "",
         {"MÅN 8:00", "TIS 8:00", "TOR 8:00", "FRE 8:00", "LØR 8:00"},
         {1, 2, 4, 5, 6}},
        {"upper case Spanish Saturday", "", {"SÁB 8:00", "LUN 8:00", "MIÉ 8:00"}, {6, 1, 3}},
        {"a period typed in English into a Finnish week",
         testiviikko::paivatSuomeksi,
         {"Ma 8:00", "Ti 8:00", "Ke 8:00", "Mo 9:00"},
         {1, 2, 3, 1}},
        {"a word languages read as different days",
         testiviikko::paivatSuomeksi,
         {"Ma 8:00", "Ti 8:00", "Di 8:00"},
         {1, 2, 3}},
    };
    for (const auto& t : tapaukset) {
        AppData app;
        app.g_paivalista_taysi = t.oma;
        std::vector<int32_t> p;
        for (const JaksonAika& aika : jaksojenAjat(jaksot(t.apunimet), tunnetutPaivalistat(app)))
            p.push_back(aika.paiva);
        EXPECT_EQ(p, t.paivat) << t.nimi;
    }
}

// The time generator writes as many letters of each weekday as tell it
// from the others, so every week it makes reads back day by day.
TEST(PeriodTime, TheGeneratorsDayWordsReadBackAsItsWeekdays)
{
    EXPECT_EQ(paivienLyhenteet(pilko(portugali, ',')),
              (std::vector<std::string>{"Seg", "Te", "Qua", "Qui", "Sex", "Sá", "Do"}));
    EXPECT_EQ(paivienLyhenteet(pilko(testiviikko::paivatEnglanniksi, ',')),
              (std::vector<std::string>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    for (const std::string& oma :
         {std::string(ranska), std::string(italia), std::string(portugali), std::string(saksa),
          std::string(testiviikko::paivatEnglanniksi), std::string(testiviikko::paivatSuomeksi)}) {
        for (const bool keskiviikko : {true, false}) {
            AikaAsetukset a;
            a.paivat = {true, true, keskiviikko, true, true, false, false};
            a.tunti = "45";
            a.tauko = "10";
            a.alku = "08:00";
            a.loppu = "10:00";
            const std::vector<resurssi> viikko = luoAjat(a, oma);
            const size_t paivia = keskiviikko ? 5 : 4;
            ASSERT_EQ(viikko.size() % paivia, 0u);
            ASSERT_GT(viikko.size(), paivia);
            std::vector<int32_t> odotetut;
            for (int32_t d = 1; d <= 5; ++d)
                if (d != 3 || keskiviikko)
                    odotetut.insert(odotetut.end(), viikko.size() / paivia, d);
            EXPECT_EQ(paivat(viikko, oma), odotetut) << oma;
            // The planner's list in another language than the words: the
            // language the words are in is known and reads them.
            if (oma == testiviikko::paivatSuomeksi) {
                EXPECT_EQ(paivat(viikko, testiviikko::paivatEnglanniksi), odotetut);
            }
        }
    }
}

TEST(PeriodTime, StartsWrittenAnyCommonWay)
{
    const struct {
        const char* nimi;
        std::vector<std::string> apunimet;
        std::vector<int32_t> alut;
    } tapaukset[] = {
        {"colon, leading zero, point",
         {"Mo 8:00-8:45", "Mo 09:00–09:45", "Mo 10.00—10.45", "Mo 13:15 - 14:00"},
         {klo(8, 0), klo(9, 0), klo(10, 0), klo(13, 15)}},
        {"French hours",
         {"Lu 8h00-8h45", "Lu 9h—9h45", "Lu 14h", "Lu 15H30"},
         {klo(8, 0), klo(9, 0), klo(14, 0), klo(15, 30)}},
        {"a minus sign and a figure dash",
         {"Mo 8:00\u22128:45", "Mo 9:00\u20129:45", "Mo 13:00"},
         {klo(8, 0), klo(9, 0), klo(13, 0)}},
        {"no day word", {"Mo 8:00", "15:50—16:35"}, {klo(8, 0), klo(15, 50)}},
        {"an hour and its mark, a mark of hours, a tilde",
         {"Mo 8 am-8:45 am", "Mo 1pm-1:45pm", "Tu 08:00h-08:45h", "Tu 13:05h", "We 08:00~08:45",
          "We 9:00~9:45"},
         {klo(8, 0), klo(13, 0), klo(8, 0), klo(13, 5), klo(8, 0), klo(9, 0)}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(alut(t.apunimet), t.alut) << t.nimi;
}

// A start that cannot be read puts that period alone after the one listed
// before it on its day; the rest of the week keeps its times.
TEST(PeriodTime, AStartThatCannotBeReadStandsAfterThePeriodBeforeIt)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(
        jaksot({"Mo 8:00", "Mo lunch", "Mo 9:00", "Tu club", "Tu 8:00", "Mo 8h5x"}), listat);
    const std::vector<JaksonAika> odotetut{{1, klo(8, 0), 0}, {1, klo(8, 0), 1}, {1, klo(9, 0), 0},
                                           {2, -1, 1},        {2, klo(8, 0), 0}, {1, klo(9, 0), 1}};
    EXPECT_EQ(ajat, odotetut);
    EXPECT_TRUE(ajat[0].kello());
    EXPECT_FALSE(ajat[1].kello());
    EXPECT_LT(aikaAvain(ajat[0]), aikaAvain(ajat[1]));
    EXPECT_LT(aikaAvain(ajat[1]), aikaAvain(ajat[2]));
    EXPECT_EQ(aikaTeksti("Mo 1:05 pm—1:50 pm"), "1:05 pm—1:50 pm");
    EXPECT_EQ(aikaTeksti("Mo 8:00-8:45"), "8:00-8:45");
    EXPECT_EQ(aikaTeksti("15:50—16:35"), "15:50—16:35");
}

namespace
{

// Periods P1, P2 ... with these full names.
std::vector<resurssi> nimetyt(const std::vector<std::string>& apunimet)
{
    AppData app;
    testiviikko::lisaaNimilla(app, apunimet,
                              [](resurssi& r) { r.nimi = "P" + std::to_string(r.idnro); });
    return app.tuntiajat;
}

} // namespace

// Each period the reader finds no start in is named, by its name; a week
// whose every start is read names none.
TEST(PeriodTime, PeriodsWhoseStartCannotBeReadAreNamed)
{
    const struct {
        const char* nimi;
        std::vector<std::string> apunimet;
        std::string rivit;
    } tapaukset[] = {
        {"every start read",
         {"Mo 8:00-8:45", "Mo 09:00", "13:05—13:50", "Tu 8 am", "Tu 08:00h", "We 08:00~08:45",
          "We 8h", "Th 1:05 pm—1:50 pm"},
         ""},
        {"no time after the day word", {"Mo 8:00", "Mo x"}, "period P2: its start cannot be read"},
        {"a day word alone", {"Mo", "Mo 8:00"}, "period P1: its start cannot be read"},
        {"neither day word nor time", {"Mo 8:00", "lunch"}, "period P2: its start cannot be read"},
        {"an hour without minutes or its mark, minutes past 59, an empty full name",
         {"Mo 8", "Mo 8:75", ""},
         "period P1: its start cannot be read\nperiod P2: its start cannot be read\n"
         "period P3: its start cannot be read"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(lukemattomatAlut(nimetyt(t.apunimet)), t.rivit) << t.nimi;

    // Without a name, the full name names it.
    EXPECT_EQ(lukemattomatAlut(jaksot({"Mo 8:00", "Mo lunch"})),
              "period Mo lunch: its start cannot be read");
    AppData app;
    app.tuntiajat = nimetyt({"Mo 8:00", "Mo x"});
    EXPECT_EQ(lukemattomatAlut(app), "period P2: its start cannot be read");
}

// A damaged file could hold thousands: the first ten are named, then how
// many more there are.
TEST(PeriodTime, ManyStartsThatCannotBeReadNameTheFirstTenAndCountTheRest)
{
    for (const size_t maara : {size_t(10), size_t(11), size_t(2500)}) {
        std::vector<std::string> apunimet{"Mo 8:00"};
        apunimet.resize(maara + 1, "Mo ?");
        const std::vector<std::string> rivit = pilko(lukemattomatAlut(nimetyt(apunimet)), '\n');
        ASSERT_EQ(rivit.size(), maara == 10 ? 10u : 11u) << maara;
        EXPECT_EQ(rivit[0], "period P2: its start cannot be read");
        EXPECT_EQ(rivit[9], "period P11: its start cannot be read");
        if (maara == 11) {
            EXPECT_EQ(rivit[10], "1 more period whose start cannot be read");
        }
        if (maara == 2500) {
            EXPECT_EQ(rivit[10], "2490 more periods whose start cannot be read");
        }
    }
}

// After a change of the week, only what the change brought is named: a
// period of the week before, with its name and full name, is the
// planner's already, each standing for one.
TEST(PeriodTime, AWeekChangeNamesOnlyTheStartsItBrought)
{
    const std::vector<resurssi> ennen = nimetyt({"Mo 8:00", "lunch", "Mo 9:00"});
    std::vector<resurssi> uusi = ennen;
    EXPECT_EQ(lukemattomatAlut(uusi, ennen), "");
    uusi.push_back(uusi[1]);
    uusi.push_back(nimetyt({"", "", "", "Tu at eight"}).back());
    EXPECT_EQ(lukemattomatAlut(uusi, ennen),
              "period P2: its start cannot be read\nperiod P4: its start cannot be read");
    // Renamed, it is named again.
    uusi = ennen;
    uusi[1].nimi = "Lunch";
    EXPECT_EQ(lukemattomatAlut(uusi, ennen), "period Lunch: its start cannot be read");
}

TEST(PeriodTime, TheTwelveHourClockReadsTheAfternoonAfterTheMorning)
{
    const struct {
        const char* nimi;
        std::vector<std::string> apunimet;
        std::vector<int32_t> alut;
    } tapaukset[] = {
        {"afternoon follows noon",
         {"Mo 8:00—8:45", "Mo 11:30—12:15", "Mo 12:55—1:40", "Mo 1:50—2:35", "Tu 8:00—8:45",
          "Tu 1:05—1:50"},
         {klo(8, 0), klo(11, 30), klo(12, 55), klo(13, 50), klo(8, 0), klo(13, 5)}},
        {"marked am and pm",
         {"Mo 8:00 am—8:45 am", "Mo 1:05 pm—1:50 pm", "Mo 12:30 am", "Mo 4:00 P.M."},
         {klo(8, 0), klo(13, 5), klo(0, 30), klo(16, 0)}},
        {"two morning periods out of order stay morning",
         {"Mo 9:00—9:45", "Mo 8:00—8:45", "Mo 10:00—10:45", "Mo 1:05—1:50"},
         {klo(9, 0), klo(8, 0), klo(10, 0), klo(13, 5)}},
        {"the afternoon listed before the morning",
         {"Mo 1:05—1:50", "Mo 3:55—4:40", "Mo 8:00—8:45", "Mo 12:00—12:45", "Mo 11:00", "Tu 6:00"},
         {klo(13, 5), klo(15, 55), klo(8, 0), klo(12, 0), klo(11, 0), klo(18, 0)}},
        {"an evening after the afternoon, unmarked",
         {"Mo 8:00—8:45", "Mo 3:30—4:15", "Mo 7:05—7:50", "Mo 7:55—8:40", "Tu 8:00—8:45"},
         {klo(8, 0), klo(15, 30), klo(19, 5), klo(19, 55), klo(8, 0)}},
        {"a day from 6 am",
         {"Mo 6:00—6:45", "Mo 6:50—7:35", "Mo 12:00—12:45", "Mo 1:00—1:45"},
         {klo(6, 0), klo(6, 50), klo(12, 0), klo(13, 0)}},
        {"a short morning listed after its afternoon, as the other days have it",
         {"Mo 8:00—8:45", "Mo 8:45—9:30", "Mo 9:30—10:15", "Mo 1:00—1:45", "Tu 1:00—1:45",
          "Tu 1:45—2:30", "Tu 2:30—3:15", "Tu 8:00—8:45", "Tu 8:45—9:30", "Tu 9:30—10:15"},
         {klo(8, 0), klo(8, 45), klo(9, 30), klo(13, 0), klo(13, 0), klo(13, 45), klo(14, 30),
          klo(8, 0), klo(8, 45), klo(9, 30)}},
        {"an evening club stays evening where another day starts near it",
         {"Mo 7:00—7:45", "Mo 8:00—8:45", "Mo 2:30—3:15", "Tu 8:00—8:45", "Tu 2:30—3:15",
          "Tu 7:05—7:50"},
         {klo(7, 0), klo(8, 0), klo(14, 30), klo(8, 0), klo(14, 30), klo(19, 5)}},
        {"an evening another day has stays evening",
         {"Mo 1:00—1:45", "Mo 3:00—3:45", "Mo 8:00—8:45", "Tu 8:00—8:45", "Tu 1:00—1:45",
          "Tu 8:00 pm"},
         {klo(13, 0), klo(15, 0), klo(20, 0), klo(8, 0), klo(13, 0), klo(20, 0)}},
        {"a 24-hour week is read as written",
         {"Mo 08:00—08:45", "Mo 13:05—13:50", "Mo 09:00", "Tu 8:00", "Tu 1:00"},
         {klo(8, 0), klo(13, 5), klo(9, 0), klo(8, 0), klo(1, 0)}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(alut(t.apunimet), t.alut) << t.nimi;
}

// The generator's 12-hour week of a day from 8 am to 8 pm, written unmarked
// as all its names are, reads at the starts of the same week on the 24-hour
// clock.
TEST(PeriodTime, TheGeneratorsTwelveHourEveningReadsAsItsStarts)
{
    AikaAsetukset a;
    a.paivat = {true, true, true, true, true, false, false};
    a.tunti = "45";
    a.tauko = "0";
    a.alku = "08:00";
    a.loppu = "20:00";
    const std::vector<resurssi> vuorokausi = luoAjat(a, testiviikko::paivatEnglanniksi);
    a.kaksitoista = true;
    a.alku = "8:00";
    a.loppu = "8:00";
    const std::vector<resurssi> puolipaivat = luoAjat(a, testiviikko::paivatEnglanniksi);
    ASSERT_EQ(puolipaivat.size(), vuorokausi.size());
    ASSERT_GT(puolipaivat.size(), 70u);
    const std::vector<JaksonAika> odotetut = jaksojenAjat(vuorokausi, listat);
    EXPECT_GE(odotetut.back().alku, klo(19, 0));
    EXPECT_EQ(jaksojenAjat(puolipaivat, listat), odotetut);
}

// The generator's week without Wednesday, made on one clock and then on the
// other: every lesson and unavailable time keeps its period.
TEST(PeriodTime, ChangingOnlyTheClockKeepsEveryLessonAndUnavailableTime)
{
    AikaAsetukset a = esimerkkiviikko::paivaIlmanKeskiviikkoa();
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
