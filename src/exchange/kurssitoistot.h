// Courses an import would make twice: lines of the list that repeat each
// other, and lines that repeat a course the project has already.
#pragma once

#include "exchange/listatuonti.h"
#include "model/appdata.h"

#include <string>
#include <string_view>
#include <vector>

// A name as the planner reads it: no blanks at the ends, one space for every
// run of them inside, letters in lower case (those of ASCII, Latin-1 and
// Latin Extended-A: "Äidinkieli  9C " and "äidinkieli 9c" are one name).
std::string vertailunimi(std::string_view nimi);

// The courses of the batch equal in name (as vertailunimi reads it),
// classes, teacher, periods and lesson blocks, which would be built twice
// over: for each such course the numbers of its lines in the text, in the
// text's order.
std::vector<std::vector<size_t>> kahdestiKurssit(const Tuontiera& era);

// The lines of a batch that adds courses (not "New") whose course, equal as
// above, the project has already: each would be built beside the project's
// own. In the text's order; empty for other kinds and for "New".
std::vector<size_t> projektinKurssit(const AppData& app, const Tuontiera& era);
