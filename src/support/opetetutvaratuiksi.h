// A timetable whose lessons stand at times marked unavailable after the
// build, as a planner marks the lunch of a few classes and teachers late,
// for benchmarks and tests.
#pragma once

#include "model/appdata.h"

#include <cstdint>

// Marks the first `luokkia` classes and the first `opettajia` teachers with
// a lesson unavailable at the period of their first lesson in `app.osut`,
// in the lists' order; those without a lesson are passed by.
void merkitseOpetetutVaratuiksi(AppData& app, uint64_t luokkia, uint64_t opettajia);
