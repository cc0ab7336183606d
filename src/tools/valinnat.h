// What the optimising tools window lists from the project: the day prefixes
// of the week's periods and the names of the teaching days.
#pragma once

#include <string>
#include <vector>

struct AppData;

// The day prefixes of the week's day runs (viikko.h), in period order: a day
// whose periods come back after another day's gives a second entry.
std::vector<std::string> paivaEtuliitteet(const AppData& app);

// The names of the weekdays the week shows (viikko.h), from the first
// period's day to the last period's. No periods, no names.
std::vector<std::string> opetuspaivienNimet(const AppData& app);

// The day prefix that row `rivi` of the day list (its weekday name `nimi`)
// stands for: the run's prefix that equals the name's first two characters
// by the week's rule, else, for weekday names in another language than the
// periods, the prefix of the row's own run, as the timetable display lays
// the runs out column by column.
std::string valitunPaivanEtuliite(const std::vector<std::string>& paivat, int rivi,
                                  const std::string& nimi);
