// The lessons of one teacher, class, classroom or course laid out by period,
// as a timetable page needs them. Shared by both page writers.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

struct ResurssinOsumat {
    // One slot per period id 0 to the number of periods; slot 0 gathers the
    // lessons without a time. A slot that received lessons holds the course,
    // teacher and classroom of the last of them in osut and the classes of
    // all of them, in osut order, duplicates kept.
    std::vector<osuma> paikat;
    // The resource's name (course name for kind 4); empty for other kinds or
    // an id that no record holds.
    std::string nimi;
};

// Kind 0 teacher, 1 class, 3 classroom, 4 course; any other kind gathers
// nothing. A lesson whose period id lies outside the week is left out.
ResurssinOsumat keraaResurssinOsumat(const AppData& app, int32_t laji, int32_t id);
