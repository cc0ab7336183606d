// The days a class's timetable leaves without a lesson although its blocks
// could have reached them: what a planner sees as a class's empty day.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <vector>

// Per class of app.ryh, in order: the days of the week it has no lesson on,
// less those its lesson blocks leave empty whatever the timetable (a class
// of three blocks in a week of five days has two such days); -1 for a class
// with fewer lessons than the week has days. Lessons without a period count
// for no day.
std::vector<int32_t> vapaatLuokkapaivat(const AppData& app);
