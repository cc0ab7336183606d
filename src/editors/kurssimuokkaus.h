// Adding, writing back and deleting the courses of a project. A course is
// always reached by its id; the position it was listed at is only a hint,
// used while the course there still carries the id, so that a list drawn
// before another window added or deleted courses never writes into the
// wrong one.
#pragma once

#include "model/appdata.h"
#include "model/viitteet.h"

#include <cstdint>
#include <vector>

// The position of the course with this id: vihje when the course there
// carries the id, else the first that does; -1 when none does or the id is
// 0 or less.
int32_t etsiAine(const std::vector<opetusaine>& aineet, int32_t id, int32_t vihje = -1);

// Appends the course with the next id (the largest + 1, 1 for the first; a
// deleted id can come back) and kind 4; returns the id, 0 when no id is left.
int32_t lisaaAine(AppData& app, opetusaine aine);

// Replaces the whole record of the course with this id, which it keeps;
// false when the course is gone.
bool paivitaAine(AppData& app, int32_t id, int32_t vihje, opetusaine aine);

// Deletes the course and its lessons, each block whole; the lessons left are
// renumbered to their positions and keep their times (see
// korjaaPoistettujenViitteet, whose counts korjaus gets when given). False,
// and nothing changed, when the course is gone.
bool poistaAine(AppData& app, int32_t id, int32_t vihje, ViiteKorjaus* korjaus = nullptr);

// Placements that name a course the project does not have (a timetable
// saved before a course was deleted): their positions in osut and the
// missing course ids, each once, in the order met.
struct AineettomatOsumat {
    std::vector<int32_t> osumat;
    std::vector<int32_t> aineet;
    bool tyhja() const { return osumat.empty(); }
};
AineettomatOsumat etsiAineettomatOsumat(const std::vector<opetusaine>& aineet,
                                        const std::vector<osuma>& osut);
