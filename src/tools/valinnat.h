// What the optimising tools window lists from the project: the weekdays the
// week has, each a day its day commands act on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

struct Opetuspaiva {
    int32_t paiva = 0; // the weekday (model/jaksonaika.h)
    std::string nimi;  // its name in the weekday list, else the day word of its periods
};

// The weekdays of the week's periods, in weekday order; no periods, none.
std::vector<Opetuspaiva> opetuspaivat(const AppData& app);
