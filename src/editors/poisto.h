// The question before a teacher, class, classroom or course is deleted: what
// the delete would do to the timetable, counted by making it on a copy of
// the project, so that the numbers the planner reads are the ones it makes.
#pragma once

#include "model/appdata.h"
#include "model/viitteet.h"

#include <cstdint>
#include <string>

// What deleting the record of kind laji (lajiAine for a course) with this id
// would mend (resurssimuokkaus.h, kurssimuokkaus.h); the project is not
// changed. Empty when the record is gone.
ViiteKorjaus poistonKorjaus(const AppData& app, int32_t laji, int32_t id, int32_t vihje);

// The question asked before deleting the record named nimi, with the
// lessons it removes or changes; "" when it changes no lesson, and nothing
// need be asked.
std::string poistonKysymys(const std::string& nimi, int32_t laji, const ViiteKorjaus& k);
