// The classroom menu of a lesson in the display: the classrooms large enough
// for its classes and free at its period, and the teachers free then.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

struct Tilavalikko {
    std::vector<std::string> sopivatTilatNimet;
    std::vector<int32_t> sopivatTilatIDnrot;
    int32_t sopivatTilatOsumaIDt = -1; // the placement the rows act on, -1 for none
    std::vector<std::string> sopivatOpetNimet;
    std::vector<int32_t> sopivatOpetIDnrot;
    int32_t sopivatOpetOsumaIDt = -1;
    // The menu opens only with classrooms, teachers and placements.
    bool avataan = false;
};

// The menu for period aika (0: no cell) and placement osumaID (-1: an empty
// cell); porukankoko is the size asked for when the lesson's classes give
// none (the shown class or classroom, 0 on a teacher's timetable).
Tilavalikko rakennaTilavalikko(const AppData& app, int32_t aika, int32_t osumaID,
                               int32_t porukankoko);

// Sets the classroom of placement osumaID to tila (0 clears it). False, with
// nothing changed, when osumaID names no placement.
bool asetaOsumanTila(AppData& app, int32_t osumaID, int32_t tila);
