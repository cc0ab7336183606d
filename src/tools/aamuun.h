// Compressing a shown timetable towards the morning: a lesson block that
// stands under an empty cell moves one period up, whole.
#pragma once

#include <cstdint>

struct AppData;

struct AamuunTulos {
    int32_t siirretyt = 0; // lesson blocks moved
    unsigned esteet = 0;   // the clashes of the last refused move (SiirronEste bits)
};

// Sweeps the timetable of kind laji (0 teacher, 1 class, 3 classroom,
// 4 course) and id as the display draws it: the column of weekday
// viikonpaiva (jaksonaika.h), or every column when it is -1, each top down. Which cells are
// empty is read from the timetable as it stood before the sweep, so a lesson
// rises at most one period a run. A block moves only as a whole: its periods
// in a row, its new start on the same day, not across lunch, and none of its
// periods clashing with another lesson's teacher, classes or classroom as far
// as the options test them. A moved lesson is marked as moved by hand;
// nothing is rescored and no flag is set.
AamuunTulos siirraAamuun(AppData& app, int32_t laji, int32_t id, int32_t viikonpaiva);
