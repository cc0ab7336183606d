// The heading and table of one timetable on a web page: days as columns,
// periods as rows, up to three lines of names in each lesson cell.
#pragma once

#include <cstdint>
#include <string>

struct AppData;

// Kind 0 teacher, 1 class, 3 classroom (an h1 heading), 4 course (a centred
// h2 heading and a full-width table); any other kind gives the week with
// empty lessons. One line, no line end. Empty when the project has no
// periods or no placements. Every text from the project is escaped and
// converted to character references; the result is pure ASCII.
std::string palautaHTMLlukkari(const AppData& app, int32_t laji, int32_t id);
