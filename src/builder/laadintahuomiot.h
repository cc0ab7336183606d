// The builder's notes as the planner reads them: the courses a build leaves
// out, what keeps the school from being finished, the warnings, a fault, and
// the courses with lessons left without a time; and the count of what is
// still missing that a run's end shows in place of "Done!".
#pragma once

#include "builder/tarkkailija.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AppData;

// What the notes hold: what the build's first step told of the courses and
// the week, and the courses with lessons the latest step left without a time.
struct LaadinnanHuomiot {
    std::vector<std::pair<std::string, AineenOhitus>> ohitetut;
    std::vector<std::pair<std::string, ValmistumisEste>> esteet;
    std::vector<std::pair<LaadintaVaroitus, int32_t>> varoitukset;
    bool sisainenVirhe = false;
    std::vector<std::string> jaaneet;
};

// The notes, one per line, in the user's language; empty when there are none.
std::string huomiotTekstina(const LaadinnanHuomiot& h);

// "229 periods of left-out courses and 3 lessons are left without a time",
// or the part of it that counts anything; empty when nothing is missing.
std::string jaamisenTeksti(const AppData& app);
