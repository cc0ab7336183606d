// The builder's passes that the optimising tools run on the whole timetable.
// Each works on the project's placements and rescores them after.
#pragma once

#include <cstdint>
#include <string>

struct AppData;

// The gap passes, repeated while the number of gaps changes.
void poistaHyppytunnit(AppData& app);
// The morning passes, repeated while the number of gaps changes.
void poistaHyppytunnitAamuun(AppData& app);
// The classes' days packed towards the morning from period offset alku.
void optimoiAamuun(AppData& app, int32_t alku);
// Class ryhmaID's lessons of weekday paiva packed from period offset tunti.
void tiivistaRyhmanPaiva(AppData& app, int32_t ryhmaID, int32_t paiva, int32_t tunti);
