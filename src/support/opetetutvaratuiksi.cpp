/*
 * Adds an unavailable time to records whose lesson already stands at it, leaving the placements
 * themselves untouched. One helper serves classes and teachers, which differ in how a placement is
 * matched to a record.
 */
#include "support/opetetutvaratuiksi.h"

#include <algorithm>

namespace
{

void merkitse(std::vector<resurssi>& lista, uint64_t maara, const std::vector<osuma>& osut,
              bool ryhmat)
{
    uint64_t merkitty = 0;
    for (resurssi& r : lista) {
        if (merkitty >= maara)
            break;
        // Takes the first match in the order of `osut`, which need not be the earliest in the
        // week.
        const auto oma = std::find_if(osut.begin(), osut.end(), [&](const osuma& o) {
            if (o.aikatauluID < 1)
                return false;
            if (!ryhmat)
                return o.opettajanID == r.idnro;
            return std::find(o.ryhmanID.begin(), o.ryhmanID.end(), r.idnro) != o.ryhmanID.end();
        });
        if (oma == osut.end() || r.idnro <= 0)
            continue;
        // A period already listed is not added again, yet the record still counts towards `maara`.
        if (std::find(r.varatutAjat.begin(), r.varatutAjat.end(), oma->aikatauluID) ==
            r.varatutAjat.end())
            r.varatutAjat.push_back(oma->aikatauluID);
        ++merkitty;
    }
}

} // namespace

void merkitseOpetetutVaratuiksi(AppData& app, uint64_t luokkia, uint64_t opettajia)
{
    merkitse(app.ryh, luokkia, app.osut, true);
    merkitse(app.opet, opettajia, app.osut, false);
}
