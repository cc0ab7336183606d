// The lessons a build left without a time although the week could hold
// them, course by course, with what holds the starts they could take, so
// the planner knows what to change.
#pragma once

#include "model/appdata.h"
#include "model/viikko.h"

#include <cstdint>
#include <string>
#include <vector>

struct JaamisenSyy {
    enum Laji {
        opettaja,    // the teacher has a lesson there
        ryhma,       // the class (or, with id 0, one of its classes) has a lesson there
        tila,        // its classroom has a lesson there
        paivasaanto, // a block of the course stands on that day, and one a day is permitted
        varattu,     // the teacher, a class or the classroom is unavailable there
        paivatLoppu, // more blocks than the days with a start for them, one a day permitted
        eiMahdu,     // the block is longer than any day
        lounas,      // the block fits a day only across its lunch break
    };
    Laji laji = opettaja;
    // The teacher, class or classroom; 0 for the day rule, unavailable times
    // and the classes together.
    int32_t id = 0;
    // Of the course's possible starts, how many this holds; for the day
    // rule, days; for unavailable times, the starts they leave of those its
    // days have; for too few days, the days with a start of its blocks.
    int32_t maara = 0;
    int32_t kaikista = 0; // the starts, days or blocks counted against
};

struct JaanytAine {
    int32_t aineenID = 0;
    std::string nimi;
    std::vector<int32_t> ryhmat; // class ids
    int32_t opettajanID = 0;
    int32_t tunteja = 0; // its lessons without a time
    // What holds its starts, the one that holds most first; a reason that
    // holds every start stands alone where there is one.
    std::vector<JaamisenSyy> syyt;
};

// Every course of the placements as they stand with a lesson left without a
// time, in the order of its first such lesson. Reads the options' tests of
// teachers, classes and classrooms and the one-a-day rule as the builder
// does.
std::vector<JaanytAine> jaaneetAineet(const AppData& app);

// The placements standing at a time at which their teacher, one of their
// classes or their classroom is marked unavailable, by position: a mark
// made after the build, an opened timetable or a move kept by hand. With
// `valinnoin`, each kind only while the builder's options test it (as the
// builder places them again); else every mark. A time given twice in the
// week is one time.
std::vector<int32_t> osutVarattuinaAikoina(const AppData& app, bool valinnoin = true);
// The same of one teacher, class or classroom's marks alone (laji
// lajiOpettaja, lajiRyhma or lajiTila); every resource's with laji -1.
std::vector<int32_t> osutVarattuinaAikoina(const AppData& app, bool valinnoin, int32_t laji,
                                           int32_t id);
// How many lessons stand at a time marked unavailable for the resource,
// as the builder's options test them.
int32_t resurssinOsutVarattuina(const AppData& app, int32_t laji, int32_t id);

// One line per course of those placements, localized: its name, classes and
// teacher and how many of its lessons stand so.
std::vector<std::string> varatuillaRiveina(const AppData& app, const std::vector<int32_t>& osut);

// The courses with no placement at all (left out when the placements were
// made, or added since), and the periods a week they ask, each cut to the
// length of the week.
struct PuuttuvatKurssit {
    int64_t kursseja = 0;
    int64_t jaksoja = 0;
};
PuuttuvatKurssit puuttuvatKurssit(const AppData& app);

// One line per course, localized: its name, classes and teacher, how many
// lessons are left and why.
std::vector<std::string> jaaneetRiveina(const AppData& app, const std::vector<JaanytAine>& aineet);
