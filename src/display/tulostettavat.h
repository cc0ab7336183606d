// Which timetables a print-all job prints, in page order.
#pragma once

#include <cstdint>
#include <vector>

struct AppData;

struct Tulostettava {
    int32_t laji; // 0 teacher, 1 class, 3 classroom, 4 course
    int32_t id;
};

// Teachers, classes, classrooms and courses of the chosen kinds, each kind
// in the order of its array.
std::vector<Tulostettava> tulostettavat(const AppData& app, bool opettajat, bool ryhmat, bool tilat,
                                        bool aineet);
