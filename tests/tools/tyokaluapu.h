// Small weeks and lessons for the optimising tools' tests.
#pragma once

#include "model/appdata.h"
#include "tests/support/testiviikko.h"

#include <string>
#include <vector>

// `paivia` days of `tunteja` periods ("Mo01" ..., full names "Mo 8:00" ...),
// lunch after the fourth period, English weekday names, every booking test on.
inline AppData tyokaluViikko(int paivia, int tunteja)
{
    AppData app;
    app.g_paivalista_taysi = testiviikko::paivatEnglanniksi;
    testiviikko::lisaa(app, testiviikko::englanniksi, testiviikko::tasan(paivia, tunteja),
                       [](resurssi& r, const testiviikko::Jakso&) { r.kuvaus = "04-05"; });
    app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
    return app;
}

// Appends a lesson block of `pituus` periods from period `aika` (0: no
// period), chained as the builder chains them; returns its first position.
inline int32_t lisaaLohko(AppData& app, int32_t aika, int32_t ope, std::vector<int32_t> ryhmat,
                          int32_t tila = 0, int32_t pituus = 1, int32_t aine = 1)
{
    const int32_t eka = int32_t(app.osut.size());
    for (int32_t k = 0; k < pituus; ++k) {
        osuma o;
        o.osumaID = eka + k;
        o.aikatauluID = aika > 0 ? aika + k : 0;
        o.opettajanID = ope;
        o.ryhmanID = ryhmat;
        o.paikanID = tila;
        o.aineenID = aine;
        o.tuntiaKerrallaan = pituus;
        o.kertaaViikossa = 1;
        o.yhteistunnitSeuraava = k + 1 < pituus ? eka + k + 1 : 0;
        o.yhteistunnitEdellinen = k > 0 ? eka + k - 1 : 0;
        app.osut.push_back(o);
    }
    return eka;
}
