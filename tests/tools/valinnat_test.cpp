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

// The day list offers the weekdays the week has, each acting on its own
// weekday whatever days are left out or however the list runs.
TEST(ToolChoices, TheWeekdaysOfThePeriods)
{
    using Paivat = std::vector<std::pair<int32_t, std::string>>;
    const struct {
        Tekstit jaksot;
        std::string lista; // weekday names; empty for the English ones
        Paivat paivat;
    } tapaukset[] = {
        {{"Mo 8:00", "Mo 9:00", "Tu 8:00", "We 8:00", "Th 8:00", "Fr 8:00"},
         "",
         {{1, "Monday"}, {2, "Tuesday"}, {3, "Wednesday"}, {4, "Thursday"}, {5, "Friday"}}},
        // Without Wednesday: four days, Thursday the third.
        {{"Mo 8:00", "Tu 8:00", "Th 8:00", "Fr 8:00"},
         "",
         {{1, "Monday"}, {2, "Tuesday"}, {4, "Thursday"}, {5, "Friday"}}},
        {{"Mo 8:00", "Sa 8:00", "Su 8:00"}, "", {{1, "Monday"}, {6, "Saturday"}, {7, "Sunday"}}},
        // Finnish day words, weekday names in Finnish: the names of the list.
        {{"Ti 8:00", "Ke 8:00"},
         "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai",
         {{2, "Tiistai"}, {3, "Keskiviikko"}}},
        // A short list: a weekday past its end is named by its day word.
        {{"Mo 8:00", "Fr 8:00"}, "Monday,Tuesday,Wednesday", {{1, "Monday"}, {5, "Fr"}}},
        // A day coming back after another, and a period without a full name.
        {{"Mo 8:00", "Tu 8:00", "Mo 9:00", "", "We 8:00"},
         "",
         {{1, "Monday"}, {2, "Tuesday"}, {3, "Wednesday"}}},
        {{}, "", {}},
    };
    for (const auto& c : tapaukset) {
        const AppData app = jaksoilla(c.jaksot, c.lista);
        Paivat paivat;
        for (const Opetuspaiva& p : opetuspaivat(app))
            paivat.emplace_back(p.paiva, p.nimi);
        EXPECT_EQ(paivat, c.paivat) << c.jaksot.size();
    }
}
