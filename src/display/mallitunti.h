// The dragged lesson box: where it lands on the grid and the text lines of
// the lesson picked up, in the box's own coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AppData;

// The grid line at which the cell holding coordinate c starts (column lines
// for isX, row lines otherwise); 0 at or past the last line or with fewer
// than two lines. On a grid scrolled by rullaus pixels a y above the first
// row line gives the line of the row scrolled under the heading band
// (L text lines per cell).
int32_t mallikankaanpaikka(const std::vector<int32_t>& viivat, bool isX, int32_t c, int32_t rullaus,
                           int32_t L);

// A line wider than the cell (96 pixels) loses the share of its characters
// that its excess width is of 100 pixels.
std::string sovitaMalliRivi(const std::string& rivi,
                            const std::function<double(const std::string&)>& leveys);

struct MalliRivi {
    int32_t x, y; // y is the baseline; both from the box's top-left corner
    std::string teksti;
};

// The lines of the lesson of the timetable of kind laji (0, 1, 3) and id
// under the pressed point (xkohta, ykohta) of the screen grid scrolled by
// rullaus, fitted and centred in the box; none off the cells.
std::vector<MalliRivi> malliTunninRivit(const AppData& app, int32_t laji, int32_t id,
                                        int32_t xkohta, int32_t ykohta, int32_t rullaus,
                                        const std::function<double(const std::string&)>& leveys);
