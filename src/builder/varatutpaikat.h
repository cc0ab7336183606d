// The places of a week at which a teacher or class is marked unavailable,
// as the gap counts read them: such a place is no gap in its day, since the
// resource cannot have a lesson there (a lunch taken in turns, say). Not
// for callers outside the builder.
#pragma once

#include "builder/laadinta.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The time-order places (ViikonJakso::aikaNro) of the periods `ajat` that
// lie in the week, ascending, each once.
inline std::vector<int32_t> varatutPaikat(const std::vector<int32_t>& ajat,
                                          const std::vector<JaksonTiedot>& jaksot)
{
    std::vector<int32_t> paikat;
    for (int32_t t : ajat)
        if (t >= 1 && size_t(t) <= jaksot.size())
            paikat.push_back(jaksot[size_t(t - 1)].aikaNro);
    std::sort(paikat.begin(), paikat.end());
    paikat.erase(std::unique(paikat.begin(), paikat.end()), paikat.end());
    return paikat;
}

// The places of each row's unavailable periods; empty for a row without one.
inline std::vector<std::vector<int32_t>>
rivienVaratutPaikat(const std::vector<std::vector<int32_t>>& varatut,
                    const std::vector<JaksonTiedot>& jaksot)
{
    std::vector<std::vector<int32_t>> paikat(varatut.size());
    for (size_t r = 0; r < varatut.size(); ++r)
        if (!varatut[r].empty())
            paikat[r] = varatutPaikat(varatut[r], jaksot);
    return paikat;
}

// How many of the places `paikat` (ascending) from eka to vika are free,
// that is `vapaa(k)` holds: those free entries of a day are no gaps. A lesson
// that stands at such a place all the same keeps it from counting.
template <class Vapaa>
int32_t vapaatVaratut(const std::vector<int32_t>& paikat, int32_t eka, int32_t vika, Vapaa vapaa)
{
    int32_t n = 0;
    for (auto it = std::lower_bound(paikat.begin(), paikat.end(), eka);
         it != paikat.end() && *it <= vika; ++it)
        n += vapaa(*it) ? 1 : 0;
    return n;
}
