#include "tools/aamuun.h"

#include "builder/aikajarjestys.h"
#include "model/appdata.h"
#include "model/siirto.h"
#include "model/viikko.h"
#include "model/viikonsolut.h"

#include <algorithm>
#include <unordered_set>

namespace
{

// The placements at each period id (1 to the last), kept up to date as
// blocks move, so a clash test looks at one period's lessons only.
class Jaksoittain
{
  public:
    Jaksoittain(const std::vector<osuma>& osut, int32_t viimeinen)
        : paikalla_(size_t(std::max(viimeinen, 0)) + 1)
    {
        for (size_t i = 0; i < osut.size(); ++i)
            if (onJakso(osut[i].aikatauluID))
                paikalla_[size_t(osut[i].aikatauluID)].push_back(int32_t(i));
    }
    const std::vector<int32_t>& jaksolla(int32_t t) const { return paikalla_[size_t(t)]; }
    void siirra(int32_t i, int32_t vanha, int32_t uusi)
    {
        if (onJakso(vanha)) {
            auto& v = paikalla_[size_t(vanha)];
            v.erase(std::find(v.begin(), v.end(), i));
        }
        paikalla_[size_t(uusi)].push_back(i);
    }

  private:
    bool onJakso(int32_t t) const { return t >= 1 && size_t(t) < paikalla_.size(); }
    std::vector<std::vector<int32_t>> paikalla_;
};

// What keeps placement i out of period t, the display's move test with the
// lessons of i's own block left out (they move along).
unsigned esteet(const AppData& app, const Jaksoittain& jaksoittain, int32_t eka, int32_t pituus,
                int32_t i, int32_t t)
{
    const osuma& p = app.osut[size_t(i)];
    for (int32_t j : jaksoittain.jaksolla(t)) {
        if (j >= eka && j < eka + pituus)
            continue;
        if (const unsigned e = osumanEsteet(app, p, app.osut[size_t(j)]); e != 0)
            return e;
    }
    return 0;
}

// The sweep on a week whose ids run in time order.
AamuunTulos siirraJarjestetyllaAamuun(AppData& app, int32_t laji, int32_t id, int32_t viikonpaiva)
{
    AamuunTulos tulos;
    auto& osut = app.osut;
    const Viikko viikko = teeViikko(app);
    const int32_t sarakkeita = viikko.sarakkeita();
    const int32_t S = viikko.riveja();
    // The weekday's column of the grid.
    const int32_t paiva = viikonpaiva == -1 ? -1 : viikonpaiva - viikko.ekaPaiva;
    if (!viikko.onJaksoja() || osut.empty() || S < 2 || viikonpaiva == 0 || viikonpaiva < -1 ||
        paiva < -1 || paiva >= sarakkeita)
        return tulos;
    // The cells as the display draws them, before anything moves.
    const std::vector<int32_t> kartta =
        osumaKartta(kokoaJaksoittain(app, laji, id, viikko.jaksoja));
    const std::vector<ViikonJakso>& jaksot = viikko.jaksot;
    const int32_t P = viikko.jaksoja;
    Jaksoittain jaksoittain(osut, P);
    std::unordered_set<int32_t> siirretyt; // blocks by their first placement

    for (int32_t d = paiva < 0 ? 0 : paiva; d <= (paiva < 0 ? sarakkeita - 1 : paiva); ++d) {
        for (int32_t r = 1; r < S; ++r) {
            // The lesson moves into the period just before its own, so that
            // must be the one drawn above it.
            const int32_t t = viikko.jaksoPaikassa({d, r}), yla = t - 1;
            if (size_t(t) >= kartta.size() || viikko.jaksoPaikassa({d, r - 1}) != yla)
                continue;
            const int32_t p = kartta[size_t(t)];
            if (kartta[size_t(yla)] != -1 || p < 0 || size_t(p) >= osut.size())
                continue;
            const auto [eka, pituus] = osumanLohko(osut, p);
            if (siirretyt.count(eka))
                continue;
            const int32_t t0 = osut[size_t(eka)].aikatauluID;
            bool rivissa = t0 >= 2 && t0 + pituus - 1 <= P;
            for (int32_t k = 1; k < pituus && rivissa; ++k)
                rivissa = osut[size_t(eka + k)].aikatauluID == t0 + k;
            // A block already broken is left for the builder to mend.
            if (!rivissa || !viikko.lohkoMahtuu(t0 - 1, pituus - 1) ||
                jaksot[size_t(t0 - 2)].paiva != jaksot[size_t(t0 - 1)].paiva)
                continue;
            unsigned e = 0;
            for (int32_t k = 0; k < pituus && e == 0; ++k)
                e = esteet(app, jaksoittain, eka, pituus, eka + k, t0 - 1 + k);
            if (e != 0) {
                tulos.esteet = e;
                continue;
            }
            for (int32_t k = 0; k < pituus; ++k) {
                osuma& o = osut[size_t(eka + k)];
                jaksoittain.siirra(eka + k, o.aikatauluID, o.aikatauluID - 1);
                o.aikatauluID -= 1;
                o.manualSiirto = true;
            }
            siirretyt.insert(eka);
            ++tulos.siirretyt;
        }
    }
    return tulos;
}

} // namespace

AamuunTulos siirraAamuun(AppData& app, int32_t laji, int32_t id, int32_t viikonpaiva)
{
    // A block's periods in a row and the period above a cell are read from
    // the ids, so a week listed out of order is swept in time order.
    return ajaAikajarjestyksessa(app, [&](AppData& jarjestetty) {
        return siirraJarjestetyllaAamuun(jarjestetty, laji, id, viikonpaiva);
    });
}
