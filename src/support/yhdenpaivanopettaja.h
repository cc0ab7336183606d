// A shape of school the builder cannot finish, for benchmarks and tests.
#pragma once

#include "model/appdata.h"

#include <cstdint>

// The teacher with the most lessons made unavailable on every day but the
// first. Returns how many of their lessons no timetable can place: the
// blocks past that one day under the one-a-day rule, and the lessons past
// its periods.
int32_t rajaaOpettajaYhteenPaivaan(AppData& app);
