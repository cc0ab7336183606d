// The number of weekdays, apart from the rest of the week so that the texts,
// which check a translated weekday list, need nothing else of the model.
#pragma once

#include <cstdint>

// The days of a week: the weekday list's names, the day columns and the day
// runs that the builder and the displays take part in.
inline constexpr int32_t viikonpaivia = 7;
