// Fitting a cell's lines into a drawn timetable (viikko.h says what they
// are, viikonsolut.h which lesson fills the cell), the count line, and the
// name and size above a timetable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct AppData;

// Length in bytes of the first n code points of a UTF-8 text, and the
// number of code points in it.
size_t merkkienPituus(const std::string& s, size_t n);
size_t merkkeja(const std::string& s);

// What ends a line that was cut to fit its cell: an ellipsis (U+2026 in
// UTF-8), as Qt's own elided texts have.
inline constexpr const char* katkaisumerkki = "\xE2\x80\xA6";

// A line wider than maksimi becomes its longest beginning that fits with the
// sign after it, blanks before the sign left out; at least its first
// character stays. A line that fits stays as it is.
std::string katkaiseRivi(const std::string& rivi, double maksimi,
                         const std::function<double(const std::string&)>& leveys);

// The count line: cells with a lesson against the periods a week asked for.
std::string laskuririvi(int32_t n, int32_t tarvittu);

// Name and size of the resource of kind laji (0, 1, 3) or course (4).
std::string lukkarinNimi(const AppData& app, int32_t laji, int32_t id);
int32_t lukkarinKoko(const AppData& app, int32_t laji, int32_t id);
