// Placement keys of the conflict analysis: a placement's entries sorted by
// key, so the placements of one key stand together in index order. Private
// to the analysis.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

using Avaimet = std::vector<std::pair<uint64_t, uint32_t>>;

inline uint64_t avain(int32_t ylempi, int32_t alempi)
{
    return uint64_t(uint32_t(ylempi)) << 32 | uint32_t(alempi);
}

inline void jarjesta(Avaimet& avaimet)
{
    std::sort(avaimet.begin(), avaimet.end());
    // A class named twice in one placement is one entry.
    avaimet.erase(std::unique(avaimet.begin(), avaimet.end()), avaimet.end());
}

inline bool onPysaytetty(const std::atomic<bool>* lopeta)
{
    return lopeta && lopeta->load(std::memory_order_relaxed);
}
