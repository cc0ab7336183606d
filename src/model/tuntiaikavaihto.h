// A new week of periods in place of the project's: the periods are numbered
// by their position in the list, and every lesson and unavailable time
// follows its period by weekday and start time. Only those whose weekday and
// start time the new week lacks lose their time (a lesson block as a whole)
// or are dropped.
#pragma once

#include "model/appdata.h"
#include "model/jaksonaika.h"
#include "model/viitteet.h"

#include <cstdint>
#include <string>
#include <vector>

struct TuntiaikaVaihto {
    // ajattomat: lessons left without a time, as the new week lacks the
    // weekday and start of a period of their block; varatutAjat: unavailable
    // times dropped so; osumat: every lesson left without a time.
    ViiteKorjaus korjaus;
    // Lessons left without a time, as the periods of their block, one after
    // the other on one day in the old week, no longer are in the new one.
    int32_t hajonneet = 0;
    // Lessons and unavailable times that kept their weekday and start under
    // another period id.
    int32_t siirretyt = 0;
    int32_t siirretytVaratut = 0;

    bool osutMuuttuivat() const { return korjaus.osumat > 0 || siirretyt > 0; }
};

// Puts jaksot in place of the project's periods with ids 1, 2, 3 ... by
// position. A placement or an unavailable time on an old period takes the
// id of the new period with the same weekday and start (the n-th old period
// of a weekday and start the n-th new one, so equal periods pair off in
// order). An id that names no old period keeps its meaning by position: it
// stays when the new week is that long. The blocks with a placement on a
// period that has no such pair, or whose periods followed each other in time
// on one day and no longer do, are left without a time; unavailable times
// without a pair are dropped.
TuntiaikaVaihto vaihdaTuntiajat(AppData& app, std::vector<resurssi> jaksot,
                                const std::vector<std::string>& paivalistat);

// What the planner is told: why lessons lost their time and unavailable
// times were dropped, one line per reason that counted anything, each after
// a line feed. Empty when nothing was lost.
std::string tuntiaikavaihdonRivit(const TuntiaikaVaihto& v);
