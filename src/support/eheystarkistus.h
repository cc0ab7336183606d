// The whole-project check that every saved project and timetable must pass:
// every id that a course or placement names exists, ids are unique and above
// 0, block links point both ways, each placement's number is its position, and
// each placement's teacher and classes are its course's. Tests run it on what a
// window saved; the bench runs it on files.
#pragma once

#include "model/appdata.h"

#include <string>
#include <vector>

// Every fault found, one sentence each (at most `enintaan`, then a count of
// the rest); empty when the project is whole.
std::vector<std::string> eheysvirheet(const AppData& app, size_t enintaan = 20);

// Reads a project file and, when `lukkari` is not empty, a timetable file into
// a fresh project and checks them together. A file that does not read, and a
// project file that had to be mended as it was read, is a fault of its own.
std::vector<std::string> tarkistaTiedostot(const std::string& projekti, const std::string& lukkari,
                                           size_t enintaan = 20);
