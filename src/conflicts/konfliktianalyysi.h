// Conflict analysis of a timetable: double bookings, badly placed lesson
// blocks, lessons of one course on one day, and placements without a time.
// Read-only over the project; safe to run on a snapshot in a worker thread.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

// One finding, the five columns of the conflict list.
struct KonfliktiRivi {
    std::string aika; // full name of the period
    std::string nimi; // the resource concerned
    std::string tyyppi;
    std::string osa1; // the placement with the lower index
    std::string osa2; // the one with the higher index

    bool operator==(const KonfliktiRivi&) const = default;
};

// Double bookings of classrooms, teachers and classes, in the order of the
// placement pairs (lower index first).
std::vector<KonfliktiRivi> etsiKaksoisvaraukset(const AppData& app, bool huoneet, bool opettajat,
                                                bool ryhmat);

// Lesson-block and same-day checks over the placements of each course.
std::vector<KonfliktiRivi> etsiTuntiKonfliktit(const AppData& app);

// The same findings as a conflict table: rows of five TAB-separated fields
// joined by CR, no CR after the last row.
std::string palautaKonfliktit(const AppData& app, bool huoneet, bool opettajat, bool ryhmat);
std::string palautaTuntiKonfliktit(const AppData& app);

// Placements whose period id is exactly 0.
int32_t montaOsumaaIlmanAikaa(const AppData& app);

std::string liitaKonfliktiRivit(const std::vector<KonfliktiRivi>& rivit);
// Splits a conflict table; a row with fewer than five fields leaves the rest
// empty, fields past the fifth are dropped, the empty text has no rows.
std::vector<KonfliktiRivi> jaaKonfliktiRivit(const std::string& taulu);
