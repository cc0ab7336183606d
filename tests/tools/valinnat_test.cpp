// The tools window's day lists: the day prefixes of the period runs and the
// weekday names from the first teaching day to the last.
#include "tests/support/testiviikko.h"
#include "tools/valinnat.h"
#include "tyokaluapu.h"

#include <gtest/gtest.h>

namespace
{

using Tekstit = std::vector<std::string>;

// One period per full name.
AppData jaksoilla(const Tekstit& nimet, std::string viikko = "")
{
    AppData app = tyokaluViikko(0, 0);
    if (!viikko.empty())
        app.g_paivalista_taysi = viikko;
    testiviikko::lisaaNimilla(app, nimet,
                              [](resurssi& r) { r.nimi = r.apunimi.substr(0, 2) + "01"; });
    return app;
}

} // namespace

TEST(ToolChoices, DaysOfThePeriods)
{
    const Tekstit viikko{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    const struct {
        Tekstit jaksot;
        std::string lista; // weekday names; empty for the English ones
        Tekstit etuliitteet, nimet;
    } tapaukset[] = {
        {{"Mo 8", "Mo 9", "Tu 8", "We 8", "Th 8", "Fr 8"},
         "",
         {"Mo", "Tu", "We", "Th", "Fr"},
         viikko},
        {{"Tu 8", "We 8", "Th 8"}, "", {"Tu", "We", "Th"}, {"Tuesday", "Wednesday", "Thursday"}},
        {{"Mo 8", "Sa 8", "Su 8"},
         "",
         {"Mo", "Sa", "Su"},
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}},
        {{"Mo 8", "Tu 8", "Th 8", "Fr 8"}, "", {"Mo", "Tu", "Th", "Fr"}, viikko},
        // No name begins with the prefixes: names 1 to 5.
        {{"Tu 8", "We 8"}, "Ma,Ti,Ke,To,Pe,La,Su", {"Tu", "We"}, {"Ma", "Ti", "Ke", "To", "Pe"}},
        // Three names and a last day that none matches: rows up to the fifth.
        {{"Mo 8", "Fr 8"},
         "Monday,Tuesday,Wednesday",
         {"Mo", "Fr"},
         {"Monday", "Tuesday", "Wednesday", "", ""}},
        // A day coming back after another, and a period without a full name.
        {{"Mo 8", "Tu 8", "Mo 9", "", "", "We 8"},
         "",
         {"Mo", "Tu", "Mo", "", "We"},
         {"Monday", "Tuesday", "Wednesday"}},
        {{"", "Tu 8"}, "", {"Tu"}, {"Monday", "Tuesday"}},
        // Day words of one day in two cases are one run, named as first written.
        {{"mo 8", "Tu 8", "tu 9", "TU 10"}, "", {"mo", "Tu"}, {"Monday", "Tuesday"}},
        {{}, "", {}, {}},
    };
    for (const auto& c : tapaukset) {
        const AppData app = jaksoilla(c.jaksot, c.lista);
        EXPECT_EQ(paivaEtuliitteet(app), c.etuliitteet) << c.jaksot.size();
        EXPECT_EQ(opetuspaivienNimet(app), c.nimet) << c.jaksot.size();
    }
}

// A weekday name stands for its prefix when some period has it; names in
// another language stand for the day run of their row.
TEST(ToolChoices, TheDayARowStandsFor)
{
    const std::vector<std::string> paivat{"Ma", "Ti", "Ke"};
    const struct {
        int rivi;
        std::string nimi, etuliite;
    } tapaukset[] = {{0, "Monday", "Ma"}, {2, "Wednesday", "Ke"},   {1, "Keskiviikko", "Ke"},
                     {4, "Friday", "Fr"}, {5, "keskiviikko", "Ke"}, // the run's own spelling
                     {-1, "", ""}};
    for (const auto& c : tapaukset)
        EXPECT_EQ(valitunPaivanEtuliite(paivat, c.rivi, c.nimi), c.etuliite) << c.nimi;
}
