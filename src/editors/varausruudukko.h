// The unavailable-times grid of the resource editor: one column per day of
// the week (at most seven) and the timetable's rows. A day cell shows the
// period at its weekday and start, where the timetable's grid puts it, and
// a resource's varatutAjat holds the ids of the periods of its marked cells;
// an id that no cell shows stays in the list as it was. The free functions
// below serve a grid without the project's week, numbered column by column
// from 1: row r and day column c (from 1) is cell (c - 1) * rows + r + 1.
#pragma once

#include "model/records.h"
#include "model/viikko.h"

#include <cstdint>
#include <string>
#include <vector>

struct VarausRuudukko {
    std::vector<std::string> paivat; // heading of day column 1, 2, ... (at most 7)
    std::vector<std::string> ajat;   // time text of each row
    // The period of each cell as the timetable's grid has it (Viikko::ruudut,
    // day column c from 1 and row r at (c - 1) * rows + r), 0 where none
    // stands; empty for a grid numbered day by day (soluNumero).
    std::vector<int32_t> ruudut;
    int32_t rivit() const { return int32_t(ajat.size()); }
    // Cells of the seven day columns, whether a day stands there or not.
    int32_t soluja() const { return viikonpaivia * rivit(); }
    // The period id of a cell (row from 0, day column from 1); 0 for a cell
    // of no period.
    int32_t jakso(int32_t rivi, int32_t sarake) const;
    // Which cells the ids mark, as merkitytSolut below, by the cells' periods.
    std::vector<bool> merkitytSolut(const std::vector<int32_t>& varatut) const;
    // What the grid writes back, as keraaVaratutAjat below: the periods of the
    // marked cells together with the ids of the old list that no cell shows.
    std::vector<int32_t> keraaVaratutAjat(const std::vector<bool>& solut,
                                          const std::vector<int32_t>& vanhat) const;
};

// The grid of the project's week: a column for each weekday the timetable
// shows (at most seven, headed by the day word of its periods, else of its
// name), the timetable's rows, and each cell the period at that weekday and
// start.
VarausRuudukko laskeVarausRuudukko(const AppData& app);

int32_t soluNumero(int32_t rivi, int32_t sarake, int32_t rivit);

// Which cells the ids mark: element n - 1 for cell n. Ids with no cell
// (0 or less, or past the last cell) mark nothing.
std::vector<bool> merkitytSolut(const std::vector<int32_t>& varatut, int32_t rivit);

// What the grid writes back: the numbers of the marked cells together with
// the ids of the old list that have no cell, ascending and each once.
std::vector<int32_t> keraaVaratutAjat(const std::vector<bool>& solut,
                                      const std::vector<int32_t>& vanhat, int32_t rivit);

// A day cell of the grid: its row from 0 and its day column from 1.
struct RuudukonSolu {
    int32_t rivi = 0;
    int32_t sarake = 1;
    bool operator==(const RuudukonSolu&) const = default;
};

// The cell an arrow key leads to from `solu`, by dRivi rows and dSarake day
// columns, in a grid of `rivit` rows and `paivat` day columns: the cursor
// stops at the edges and never leaves the day cells. A cell outside the
// grid (the time column, a row gone with the week) comes back inside first.
RuudukonSolu siirraRuudukossa(RuudukonSolu solu, int32_t dRivi, int32_t dSarake, int32_t rivit,
                              int32_t paivat);
