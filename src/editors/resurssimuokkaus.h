// Changing the teachers, classes and classrooms of a project: adding,
// writing the fields and unavailable times back, deleting. A record is always
// reached by its kind and id; the position it was listed at is only a hint,
// used when the record there still carries the id, so that a list drawn
// before another window added or deleted records can never write into the
// wrong one. Periods (kind 2) belong to the lesson time generator and are
// not changed here.
#pragma once

#include "model/appdata.h"
#include "model/viitteet.h"

#include <cstdint>
#include <string>
#include <vector>

// Teachers, classes and classrooms: the kinds the resource editor changes.
bool onMuokattavaLaji(int32_t laji);

// The position of the record with this id: vihje when the record there
// carries the id, else the first record that does; -1 when none does or the
// id names no resource (0 or less).
int32_t etsiResurssi(const std::vector<resurssi>& lista, int32_t id, int32_t vihje = -1);

// Appends the record as a resource of an editable kind with the next id (the
// largest of its kind + 1, 1 for the first) and returns that id. Its kind is
// laji and it starts with no unavailable periods, whatever uusi carries. An
// empty name, another kind or no id left gives 0 and changes nothing.
int32_t lisaaResurssi(AppData& app, int32_t laji, const resurssi& uusi);

// Writes the record over the one with the id, which keeps its id, kind and
// unavailable periods (asetaVaratutAjat writes those); false when it is gone.
bool paivitaResurssi(AppData& app, int32_t laji, int32_t id, int32_t vihje, const resurssi& uusi);

// Replaces the record's unavailable periods; false when it is gone.
bool asetaVaratutAjat(AppData& app, int32_t laji, int32_t id, int32_t vihje,
                      std::vector<int32_t> ajat);

// Deletes the record and mends what named it (korjaaPoistettujenViitteet):
// the courses lose it (teacher or classroom 0, the class taken out of every
// class list, however often it stands there), their lessons follow them and
// keep their times; korjaus, when given, gets the counts. False, and nothing
// changed, when the record is gone.
bool poistaResurssi(AppData& app, int32_t laji, int32_t id, int32_t vihje,
                    ViiteKorjaus* korjaus = nullptr);
