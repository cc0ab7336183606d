// The project id ties timetable files to their project: the clock in whole
// seconds, as decimal digits. Ids made in the same second are equal.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <functional>
#include <string>

// The current time in whole seconds since the epoch.
int64_t kelloSekunnit();

// Sets projektiID to the digits of nyt when it is empty; else nothing.
void teeProjektiID(AppData& app, int64_t nyt);

// True when id equals projektiID, else the answer of avaaSilti (the
// "not a timetable for the current project" question: true for "Open after
// all"). Changes nothing.
bool onkoSamaProjektiID(const AppData& app, const std::string& id,
                        const std::function<bool()>& avaaSilti);
