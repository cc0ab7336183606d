// What the optimising tools window lists from the project: the day prefixes
// of the week's periods and the names of the teaching days.
#pragma once

#include <string>
#include <vector>

struct AppData;

// The day prefixes (first two characters of the full names) of the periods in
// period order, one for each run of periods of one day: a day whose periods
// come back after another day's gives a second entry. A period with an empty
// full name adds nothing while no day is open, and closes an open one.
std::vector<std::string> paivaEtuliitteet(const AppData& app);

// The weekday names, of the seven of the weekday list, from the first
// period's day to the last period's (the text before the first blank of their
// full names, matched against the first two characters of each name). An
// unmatched first day starts at the first name, an unmatched last day ends at
// the fifth. No periods, no names.
std::vector<std::string> opetuspaivienNimet(const AppData& app);

// The day prefix that row `rivi` of the day list (its weekday name `nimi`)
// stands for: the name's first two characters when some period run has
// them, else, for weekday names in another language than the periods, the
// prefix of the row's own run, as the timetable display lays the runs out
// column by column.
std::string valitunPaivanEtuliite(const std::vector<std::string>& paivat, int rivi,
                                  const std::string& nimi);
