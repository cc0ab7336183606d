// The days a class's timetable leaves without a lesson although its blocks
// could have reached them: what a planner sees as a class's empty day.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <vector>

// Per class of app.ryh, in order: the days of the week it can use (a day
// on which it is unavailable at every period is none, while the builder
// keeps to classes' unavailable times) and has no lesson on, less those its
// lesson blocks leave empty whatever the timetable (a class of three blocks
// in a week of five days has two such days); -1 for a class with fewer
// lessons than it has days to use. Lessons without a period count for no
// day.
std::vector<int32_t> vapaatLuokkapaivat(const AppData& app);
