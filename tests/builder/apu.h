// Small projects for the builder tests.
#pragma once

#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"
#include "model/appdata.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Every builder option on, as a new installation has them.
inline void kaikkiValinnat(AppData& app)
{
    app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = app.painota_aamua = true;
    app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
    app.vainPerakkaisTunnit = true;
}

// A week of `paivia` days of `tunteja` periods ("Ma01" ...), every period
// with the lunch text `lounas`, the default weekday names and every builder
// option on.
inline AppData viikko(int paivia, int tunteja, const std::string& lounas = "04-05")
{
    AppData app;
    app.g_paivalista_taysi = testiviikko::paivatSuomeksi;
    testiviikko::lisaa(app, testiviikko::suomeksi, testiviikko::tasan(paivia, tunteja),
                       [&](resurssi& r, const testiviikko::Jakso&) { r.kuvaus = lounas + "\v"; });
    kaikkiValinnat(app);
    return app;
}

// The scores of the placements, in order.
inline std::vector<int32_t> pisteet(const AppData& app)
{
    std::vector<int32_t> v;
    for (const osuma& o : app.osut)
        v.push_back(o.terveys);
    return v;
}

// A placement at period `aika`, numbered by its position when appended.
inline osuma osumaAt(AppData& app, int aika, int aine, std::vector<int32_t> ryhmat, int ope = 0,
                     int tila = 0, double pituus = 1.0, double kerrat = 1.0)
{
    osuma o;
    o.osumaID = int32_t(app.osut.size());
    o.aikatauluID = aika;
    o.aineenID = aine;
    o.ryhmanID = std::move(ryhmat);
    o.opettajanID = ope;
    o.paikanID = tila;
    o.tuntiaKerrallaan = pituus;
    o.kertaaViikossa = kerrat;
    app.osut.push_back(o);
    return o;
}

// Bookings of one teacher, class or room with an id above 0 at one period,
// counted beyond the first.
inline int kaksoisvaraukset(const AppData& app)
{
    std::map<std::tuple<int, int, int>, int> maara;
    int ylimaaraisia = 0;
    for (const osuma& o : app.osut) {
        if (o.aikatauluID < 1)
            continue;
        std::set<std::tuple<int, int, int>> omat;
        if (o.opettajanID > 0)
            omat.insert({0, o.opettajanID, o.aikatauluID});
        if (o.paikanID > 0)
            omat.insert({3, o.paikanID, o.aikatauluID});
        for (int g : o.ryhmanID)
            if (g > 0)
                omat.insert({1, g, o.aikatauluID});
        for (const auto& k : omat)
            ylimaaraisia += maara[k]++ > 0;
    }
    return ylimaaraisia;
}

// The day-shape scores of class 1's lessons, one at each period of `ajat`,
// in a week of `paivia` days of `tunteja` periods, without the morning term.
inline std::vector<int32_t> paivanMuodonPisteet(int paivia, int tunteja,
                                                const std::vector<int>& ajat)
{
    AppData app = viikko(paivia, tunteja);
    app.painota_aamua = false;
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    for (int a : ajat)
        osumaAt(app, a, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysPaivanTunneille();
    return pisteet(app);
}

// A new build to `raja` with the seed, at most `sukupolvia` generations.
inline AjonTulos rakennaRajaan(AppData& app, uint64_t siemen, double raja, int64_t sukupolvia)
{
    AjonAsetukset a;
    a.siemen = siemen;
    a.terveysraja = raja;
    a.sukupolviaEnintaan = sukupolvia;
    return ajaLaadinta(app, a);
}

// The placements' scores against `odotettu` (a full rescore's): on the first
// lesson that differs, its index, course, period and both scores.
inline ::testing::AssertionResult samatPisteet(const AppData& app,
                                               const std::vector<int32_t>& odotettu)
{
    if (app.osut.size() != odotettu.size())
        return ::testing::AssertionFailure()
               << app.osut.size() << " lessons scored, " << odotettu.size() << " expected";
    for (size_t i = 0; i < odotettu.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.terveys != odotettu[i])
            return ::testing::AssertionFailure()
                   << "lesson " << i << " (course " << o.aineenID << ", period " << o.aikatauluID
                   << ") scores " << o.terveys << " where " << odotettu[i] << " was expected";
    }
    return ::testing::AssertionSuccess();
}
