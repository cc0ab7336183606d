// The week of one teacher or class as the scoring sees it: one slot per
// period, in time order (aikaNro), plus a closing slot, each holding a copy
// of the lesson placed there.
#pragma once

#include "builder/laadinta.h"

#include <bit>
#include <cstdint>
#include <vector>

struct Aikajana {
    struct Paikka {
        bool kaytossa = false; // a lesson with a course id of 1 or more
        int32_t osumaID = 0;
        int32_t terveys = 0; // the working score
        int32_t paiva = 0;   // day key of its period; 0 for an empty slot
        // The resource is marked unavailable at the slot's period: no gap
        // in its day when free.
        bool varattu = false;
    };
    std::vector<Paikka> paikat; // P + 2 slots
    // Bit s: tayta() wrote slot s. A week holds a few lessons among many
    // periods: the passes read the written slots from the bits.
    std::vector<uint64_t> kirjoitetut;
    bool varauksia = false; // some slot is varattu

    // Calls f(s) for each slot tayta() wrote, in order.
    template <class F> void kirjoitetuille(F&& f) const
    {
        for (size_t w = 0; w < kirjoitetut.size(); ++w)
            for (uint64_t b = kirjoitetut[w]; b != 0; b &= b - 1)
                f(w * 64 + size_t(std::countr_zero(b)));
    }

    // Copies the timed placements of `indeksit` (array order; a later one at
    // the same period replaces an earlier one) and marks the slots of
    // `varatut`, the places of the resource's unavailable periods
    // (varatutpaikat.h). Throws out_of_range for a period id beyond the week.
    void tayta(const std::vector<osuma>& osut, const std::vector<int32_t>& indeksit,
               const std::vector<JaksonTiedot>& jaksot,
               const std::vector<int32_t>* varatut = nullptr);
    void pisteyta(int32_t passi, bool tyhjiaPaivia);
    // Occupied slots 0..viimeinen whose working score is not 0 replace their
    // placement's score.
    void kirjoitaTakaisin(std::vector<osuma>& osut, size_t viimeinen) const;
};
