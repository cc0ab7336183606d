// Conflict analysis of a timetable: double bookings, badly placed lesson
// blocks, lessons of one course on one day, and placements without a time.
// Read-only over the project; safe to run on a snapshot in a worker thread.
// The findings are kept as pairs of placements; their texts are made by
// KonfliktiTekstit when a row is read.
#pragma once

#include "conflicts/konfliktitekstit.h"
#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

// Double bookings of classrooms, teachers and classes, in the order of the
// placement pairs (lower index first); one pair gives its classroom row,
// then its teacher row, then its class rows.
std::vector<Konflikti> etsiVarausKonfliktit(const AppData& app, bool huoneet, bool opettajat,
                                            bool ryhmat);

// Lesson-block and same-day checks over the placements of each course, in
// the order of the placement pairs.
std::vector<Konflikti> etsiAineKonfliktit(const AppData& app);

// The same findings with their texts.
std::vector<KonfliktiRivi> etsiKaksoisvaraukset(const AppData& app, bool huoneet, bool opettajat,
                                                bool ryhmat);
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
