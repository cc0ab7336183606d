// Conflict analysis of a timetable: double bookings, badly placed lesson
// blocks, lessons of one course on one day, and placements without a time.
// Read-only over the project; safe to run on a snapshot in a worker thread.
// The findings are kept as pairs of placements; their texts are made by
// KonfliktiTekstit when a row is read.
#pragma once

#include "conflicts/konfliktitekstit.h"
#include "model/appdata.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The findings one analysis keeps at most; those after them are counted.
inline constexpr size_t konfliktejaEnintaan = 100000;

struct KonfliktiHaku {
    std::vector<Konflikti> konfliktit; // the first findings in order, at most the cap
    uint64_t kaikkiaan = 0;            // every finding, kept or not
    bool keskeytetty = false;          // stopped: list and count are not whole
};

// Double bookings of classrooms, teachers and classes, in the order of the
// placement pairs (lower index first); one pair gives its classroom row,
// then its teacher row, then its class rows. Keeps the first `enintaan`
// and counts every one; a set `lopeta` ends the work early.
KonfliktiHaku haeVarausKonfliktit(const AppData& app, bool huoneet, bool opettajat, bool ryhmat,
                                  size_t enintaan = konfliktejaEnintaan,
                                  const std::atomic<bool>* lopeta = nullptr);

// Lesson-block and same-day checks over the placements of each course, in
// the order of the placement pairs; kept, counted and stopped likewise.
KonfliktiHaku haeAineKonfliktit(const AppData& app, size_t enintaan = konfliktejaEnintaan,
                                const std::atomic<bool>* lopeta = nullptr);

// The kept findings alone.
std::vector<Konflikti> etsiVarausKonfliktit(const AppData& app, bool huoneet, bool opettajat,
                                            bool ryhmat);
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
