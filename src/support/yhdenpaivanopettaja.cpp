/*
 * Sums the weekly periods of each teacher, confines the one with the largest sum to a single day,
 * then counts what cannot fit there.
 */
#include "support/yhdenpaivanopettaja.h"

#include "model/jaksonaika.h"

#include <algorithm>
#include <map>
#include <vector>

int32_t rajaaOpettajaYhteenPaivaan(AppData& app)
{
    std::map<int32_t, int32_t> tunnit;
    for (const opetusaine& a : app.aineet)
        if (a.opettajanID > 0 && !a.ryhmanID.empty())
            tunnit[a.opettajanID] += int32_t(a.montaKertaaViikossa() * a.montaTuntiaKerralla());
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    if (tunnit.empty() || ajat.empty())
        return 0;
    // The map runs by teacher id and max_element keeps the first of equals, so a tie goes to the
    // lowest id.
    const auto eniten = std::max_element(tunnit.begin(), tunnit.end(),
                                         [](auto& x, auto& y) { return x.second < y.second; });
    const int32_t ope = eniten->first;
    std::vector<int32_t> varatut;
    int32_t ensimmaisena = 0;
    for (size_t t = 0; t < ajat.size(); ++t) {
        // Period ids start at 1, so index t stands for id t + 1.
        if (ajat[t].paiva != ajat.front().paiva)
            varatut.push_back(int32_t(t) + 1);
        else
            ++ensimmaisena;
    }
    // Replaces the teacher's earlier reserved times.
    for (resurssi& r : app.opet)
        if (r.idnro == ope)
            r.varatutAjat = varatut;
    int32_t eiMahdu = 0, yksiKerta = 0;
    for (const opetusaine& a : app.aineet) {
        if (a.opettajanID != ope || a.ryhmanID.empty())
            continue;
        const int32_t kerrat = int32_t(a.montaKertaaViikossa()),
                      pituus = int32_t(a.montaTuntiaKerralla());
        // One block of each course can stay: 3 blocks of 2 periods lose 4 here and add 2 to
        // `yksiKerta`.
        eiMahdu += (kerrat - 1) * pituus;
        yksiKerta += pituus;
    }
    // If those single blocks need 12 periods and the day has 9, 3 more are lost.
    return eiMahdu + std::max(0, yksiKerta - ensimmaisena);
}
