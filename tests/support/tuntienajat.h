// When each lesson stands, read from its period's full name by the tests'
// own rule: the day word in Finnish or English ("Ke", "We") and the clock
// text after it up to the dash. A new week is checked lesson by lesson with
// it, independently of how the program pairs the periods.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tuntienajat
{

// Weekday (1 Monday) and start "08:00"; an empty start for no period.
using Aika = std::pair<int32_t, std::string>;

inline Aika jaksonAika(const resurssi& jakso)
{
    static const std::map<std::string, int32_t> paivat{
        {"Ma", 1}, {"Mo", 1}, {"Ti", 2}, {"Tu", 2}, {"Ke", 3}, {"We", 3}, {"To", 4},
        {"Th", 4}, {"Pe", 5}, {"Fr", 5}, {"La", 6}, {"Sa", 6}, {"Su", 7}};
    const auto paiva = paivat.find(jakso.apunimi.substr(0, 2));
    std::string alku = jakso.apunimi.size() > 3 ? jakso.apunimi.substr(3) : "";
    alku = alku.substr(0, alku.find_first_of("-\xE2"));
    if (alku.size() == 4)
        alku = "0" + alku;
    return {paiva == paivat.end() ? 0 : paiva->second, alku};
}

// The period id of each placement, in osut order.
inline std::vector<int32_t> jaksoIdt(const AppData& app)
{
    std::vector<int32_t> idt;
    for (const osuma& o : app.osut)
        idt.push_back(o.aikatauluID);
    return idt;
}

// The time of each placement, in osut order; {0, ""} for none.
inline std::vector<Aika> osujenAjat(const AppData& app)
{
    std::map<int32_t, Aika> jaksot;
    for (const resurssi& r : app.tuntiajat)
        jaksot.emplace(r.idnro, jaksonAika(r));
    std::vector<Aika> ajat;
    for (const osuma& o : app.osut) {
        const auto j = jaksot.find(o.aikatauluID);
        ajat.push_back(j == jaksot.end() ? Aika{0, ""} : j->second);
    }
    return ajat;
}

// The unavailable times of every teacher, class and classroom by name.
inline std::map<std::string, std::vector<Aika>> varatutAjat(const AppData& app)
{
    std::map<int32_t, Aika> jaksot;
    for (const resurssi& r : app.tuntiajat)
        jaksot.emplace(r.idnro, jaksonAika(r));
    std::map<std::string, std::vector<Aika>> ajat;
    for (const auto* lista : {&app.opet, &app.ryh, &app.tilat})
        for (const resurssi& r : *lista)
            for (int32_t id : r.varatutAjat)
                ajat[r.nimi].push_back(jaksot.count(id) ? jaksot.at(id) : Aika{0, ""});
    return ajat;
}

// How a week that should be the old one again differs from it: its periods
// numbered from 1 with the old full names, every lesson and unavailable time
// on its old weekday and start. Empty when it does not.
inline std::vector<std::string> samanViikonErot(const AppData& app, const AppData& vanha)
{
    std::vector<std::string> erot;
    if (app.tuntiajat.size() != vanha.tuntiajat.size())
        erot.push_back("periods: " + std::to_string(app.tuntiajat.size()));
    for (size_t k = 0; k < app.tuntiajat.size() && k < vanha.tuntiajat.size(); ++k)
        if (app.tuntiajat[k].idnro != int32_t(k) + 1 ||
            app.tuntiajat[k].apunimi != vanha.tuntiajat[k].apunimi)
            erot.push_back("period " + std::to_string(k + 1) + ": " + app.tuntiajat[k].apunimi);
    if (osujenAjat(app) != osujenAjat(vanha))
        erot.push_back("lessons on other times");
    if (varatutAjat(app) != varatutAjat(vanha))
        erot.push_back("unavailable times on other times");
    return erot;
}

// The positions of the placements of each lesson block, as the links join them.
inline std::vector<std::vector<size_t>> lohkot(const std::vector<osuma>& osut)
{
    std::vector<std::vector<size_t>> lohkot;
    std::vector<bool> jatko(osut.size(), false);
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t s = osut[i].yhteistunnitSeuraava;
        if (s > int32_t(i) && size_t(s) < osut.size())
            jatko[size_t(s)] = true;
    }
    for (size_t i = 0; i < osut.size(); ++i) {
        if (jatko[i])
            continue;
        lohkot.push_back({i});
        for (size_t k = i; osut[k].yhteistunnitSeuraava > int32_t(k) &&
                           size_t(osut[k].yhteistunnitSeuraava) < osut.size();)
            lohkot.back().push_back(k = size_t(osut[k].yhteistunnitSeuraava));
    }
    return lohkot;
}

// What a new week must leave: a lesson keeps its time when every lesson of
// its block has its weekday and start in the new week (ajat), else none.
inline std::vector<Aika> odotetut(const AppData& vanha, const std::vector<resurssi>& uudet)
{
    std::map<Aika, int> viikossa;
    for (const resurssi& r : uudet)
        ++viikossa[jaksonAika(r)];
    std::vector<Aika> ajat = osujenAjat(vanha);
    for (const std::vector<size_t>& lohko : lohkot(vanha.osut)) {
        bool pysyy = true;
        for (size_t i : lohko)
            pysyy = pysyy && (ajat[i].second.empty() || viikossa.count(ajat[i]));
        if (!pysyy)
            for (size_t i : lohko)
                ajat[i] = {0, ""};
    }
    return ajat;
}

} // namespace tuntienajat
