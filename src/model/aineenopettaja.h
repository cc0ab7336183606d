// The teacher a course's lessons get, wherever lessons are made or checked.
#pragma once

#include "model/records.h"

#include <cstdint>

// A course's own teacher when it has one, else the first id of the possible
// teachers written with a comma in front of it.
int32_t aineenOpettaja(const opetusaine& a);
