// Moving one lesson by hand to another period: the clash test against the
// teacher, the classes and the classroom as far as the options ask, and the
// move itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AppData;
struct osuma;

// What stands in the way of a move; 0 when nothing does.
enum SiirronEste : unsigned {
    esteTila = 1,
    esteOpettaja = 2,
    esteRyhma = 4,
};

// The clashes of the first placement at period kohde that keeps placement
// indeksi out of it (the placement itself included, so a lesson clashes with
// itself at its own period). Ids of 0 or less never clash.
unsigned siirronEsteet(const AppData& app, int32_t indeksi, int32_t kohde);

// What of placement q stands in the way of placement p at one period, as
// far as the options ask: a shared class, p's classroom, p's teacher. Ids of
// 0 or less never clash.
unsigned osumanEsteet(const AppData& app, const osuma& p, const osuma& q);

// The reason shown for a refusal: the texts of the clashes, room first.
std::string esteidenSyy(unsigned esteet);

// Moves placement indeksi to period kohde when nothing clashes: the period
// is written and the lesson is marked as moved by hand (the project document
// marks the timetable changed). False, with nothing changed, for an index
// outside osut or a clash; esteet then gets the clashes.
bool siirraOsuma(AppData& app, int32_t indeksi, int32_t kohde, unsigned& esteet);

// The names of the lesson's teacher, classes and classroom, in that order,
// that are marked unavailable at period aika, whatever the options ask: a
// move there is made, and the planner is told who should not be there.
std::vector<std::string> estyneetAjalla(const AppData& app, int32_t indeksi, int32_t aika);

// The note on such a move, naming them; empty when nobody is unavailable.
std::string estyneidenHuomautus(const std::vector<std::string>& nimet);
