/*
 * Lists one weekday for each day run of the project's week, an unnamed day taking the run's own
 * prefix.
 */
#include "tools/valinnat.h"

#include "model/viikko.h"

std::vector<Opetuspaiva> opetuspaivat(const AppData& app)
{
    std::vector<Opetuspaiva> paivat;
    const Viikko viikko = teeViikko(app);
    for (const Paivaruni& r : viikko.runit) {
        const std::string& nimi = viikko.paivanNimi(r.paiva);
        paivat.push_back({r.paiva, nimi.empty() ? r.etuliite : nimi});
    }
    return paivat;
}
