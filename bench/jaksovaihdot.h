// Periods out of order in the list, as a week typed by hand can have them:
// shared by the commands that make such weeks.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Swaps `pareja` pairs of periods drawn from the list, the same for the same
// seed on any machine (the engine is fixed by the standard, and no
// distribution is used).
inline void vaihdaJaksopareja(std::vector<resurssi>& jaksot, uint64_t pareja, uint64_t siemen)
{
    std::mt19937_64 arpa(siemen * 1000003 + 7);
    for (uint64_t i = 0; i < pareja && jaksot.size() > 1; ++i) {
        const size_t a = size_t(arpa() % jaksot.size()), b = size_t(arpa() % jaksot.size());
        std::swap(jaksot[a], jaksot[b]);
    }
}
