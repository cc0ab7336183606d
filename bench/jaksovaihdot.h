// Periods out of order in the list, as a week typed by hand can have them:
// shared by the commands that make such weeks.
#pragma once

#include "model/appdata.h"
#include "model/records.h"
#include "model/tuntiaikavaihto.h"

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

// The project's own week with `pareja` pairs of periods swapped, its
// lessons and unavailable times following their periods.
inline TuntiaikaVaihto sekoitaViikko(AppData& app, uint64_t pareja, uint64_t siemen)
{
    std::vector<resurssi> jaksot = app.tuntiajat;
    vaihdaJaksopareja(jaksot, pareja, siemen);
    return vaihdaTuntiajat(app, std::move(jaksot), tunnetutPaivalistat(app));
}
