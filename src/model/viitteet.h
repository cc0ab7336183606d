// Mending the references of a project: after records were deleted, replaced
// or renumbered, or a timetable saved earlier was read, every course and
// placement is brought back to naming only records the project has, as a
// delete would have left it. The counts tell the planner what changed.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

struct ViiteKorjaus {
    // Courses that named a teacher, class, classroom or possible teacher
    // that is gone: the teacher or classroom became 0, the class or possible
    // teacher left the list.
    int32_t aineet = 0;
    // Unavailable times on periods that are gone, dropped.
    int32_t varatutAjat = 0;
    // Lessons of courses the project does not have, left out of the timetable.
    int32_t aineettomat = 0;
    // Lessons left without a time: their period, or that of another lesson
    // of their block, is gone (a block is never left half placed).
    int32_t ajattomat = 0;
    // Lessons whose teacher, classes or classroom were gone or not their
    // course's: they now have their course's teacher and classes, and a
    // classroom that is gone became 0.
    int32_t resurssit = 0;
    // Lessons whose link to the next or previous lesson of their block named
    // no lesson kept, or one that does not link back: the link became 0.
    int32_t linkit = 0;
    // Lessons changed or left out in all, each counted once.
    int32_t osumat = 0;

    bool tyhja() const { return aineet == 0 && varatutAjat == 0 && osumat == 0; }
};

// Mends unavailable times, courses and placements so that each names only
// records of the project, and makes each placement's teacher and classes its
// course's. Placements left out are taken out of osut, the rest renumbered to
// their positions with their block links following them. A whole project
// gives empty counts and stays as it was.
ViiteKorjaus korjaaViitteet(AppData& app);

// Whether korjaaViitteet would change a course or an unavailable time: one of
// them names a teacher, class, classroom or period the project lacks.
// Placements are not looked at. Needs no table of ids beside the records
// when each list's ids rise, as a saved list's do, so a large project just
// read is checked without the memory of a mend.
bool nimeaaPuuttuvia(const AppData& app);

// Records of one kind taken out of the project: a delete, or a list replaced
// by one that lacks their names.
struct Poistetut {
    int32_t laji = -1; // lajiOpettaja, lajiRyhma, lajiTila or lajiAine
    std::vector<int32_t> idt;
    // Courses whose records were replaced by new ones of the same id (a
    // list imported): their lessons follow the new records.
    std::vector<int32_t> korvatut;
};

// Mends only what named the records taken out, as korjaaViitteet mends it:
// courses lose them, the lessons of a course taken out leave osut (the rest
// renumbered, their block links following), and a lesson of a course that
// lost one of them, or one that names one itself, gets its course's teacher
// and classes and loses a classroom taken out, as does a lesson of a course
// replaced. The lessons keep their times, and every other course and lesson
// stays as it is.
ViiteKorjaus korjaaPoistettujenViitteet(AppData& app, const Poistetut& poistetut);

// The part of korjaaViitteet that a new week needs: unavailable times on
// periods that are gone are dropped and the blocks of lessons on them lose
// their time. Nothing else is looked at, and no placement leaves osut.
ViiteKorjaus korjaaTuntiaikaviitteet(AppData& app);

// The lesson block of each placement, as the position in osut where its
// chain of links starts: a link to a later placement that links back joins
// it to the block of the one before. Every part that moves or mends whole
// blocks finds them here.
std::vector<size_t> lohkojenAlut(const std::vector<osuma>& osut);

// Why the mend changed what it changed: one line per reason that counted
// anything, in the user's language, each line after a line feed. Empty for
// an empty mend.
std::string korjauksenRivit(const ViiteKorjaus& k);
