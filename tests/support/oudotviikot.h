// Odd weeks for the tests of where lessons are drawn: a school's periods
// renamed in place, so every lesson keeps its period id while its weekday
// and start change, and the place each lesson should stand, worked out from
// the new names alone.
#pragma once

#include "model/appdata.h"
#include "model/tekstiapu.h"
#include "model/tiedostot.h"
#include "support/koulugeneraattori.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace oudotviikot
{

enum class Muoto {
    tavallinen,        // as it was
    ilmanKeskiviikkoa, // the third day and on move a day later
    lyhyempiEkaPaiva,  // the first day's first period moves to the sixth day
    eriAlut,           // the second day starts 65 minutes later
    epajarjestys,      // two periods of different days trade names
    kaksitoista,       // the same times on the 12-hour clock
};

inline const std::vector<std::pair<Muoto, const char*>> muodot{
    {Muoto::tavallinen, "ordinary"},
    {Muoto::ilmanKeskiviikkoa, "without Wednesday"},
    {Muoto::lyhyempiEkaPaiva, "a shorter first day"},
    {Muoto::eriAlut, "days that start apart"},
    {Muoto::epajarjestys, "periods out of order"},
    {Muoto::kaksitoista, "the 12-hour clock"},
};

// A period's weekday (1 up) and start in minutes.
struct Aika {
    int32_t paiva = 0;
    int32_t alku = 0;
    bool operator==(const Aika&) const = default;
};

inline std::string kello(int32_t m, bool kaksitoista)
{
    char p[16];
    if (kaksitoista)
        std::snprintf(p, sizeof p, "%d:%02d", (m / 60 + 11) % 12 + 1, m % 60);
    else
        std::snprintf(p, sizeof p, "%02d:%02d", m / 60, m % 60);
    return p;
}

// The weekday and start of a full name written "Ma 08:00-08:45" (the form
// the generated schools and the examples use) with the day words of the
// weekday list.
inline Aika luettu(const std::string& apunimi, const std::string& paivalista)
{
    Aika a;
    const std::vector<std::string> nimet = pilko(paivalista, ',');
    for (size_t k = 0; k < nimet.size(); ++k)
        if (nimet[k].substr(0, 2) == apunimi.substr(0, 2))
            a.paiva = int32_t(k) + 1;
    a.alku = std::stoi(apunimi.substr(3, 2)) * 60 + std::stoi(apunimi.substr(6, 2));
    return a;
}

// Renames the periods of app (a generated school's week) to the shape and
// returns the weekday and start of each period id from 1 (element 0 unused).
inline std::vector<Aika> muotoile(AppData& app, Muoto muoto)
{
    const std::vector<std::string> nimet = pilko(app.g_paivalista_taysi, ',');
    std::vector<Aika> ajat(1);
    std::vector<int32_t> pituudet;
    for (const resurssi& r : app.tuntiajat) {
        const Aika a = luettu(r.apunimi, app.g_paivalista_taysi);
        // The end is the last five characters, whatever dash comes before.
        const size_t toka = r.apunimi.size() - 5;
        const int32_t loppu =
            std::stoi(r.apunimi.substr(toka, 2)) * 60 + std::stoi(r.apunimi.substr(toka + 3, 2));
        ajat.push_back(a);
        pituudet.push_back(loppu - a.alku);
    }
    const int32_t ekaPaiva = ajat[1].paiva;
    switch (muoto) {
    case Muoto::tavallinen:
    case Muoto::kaksitoista:
        break;
    case Muoto::ilmanKeskiviikkoa:
        for (size_t k = 1; k < ajat.size(); ++k)
            ajat[k].paiva += ajat[k].paiva >= ekaPaiva + 2;
        break;
    case Muoto::lyhyempiEkaPaiva:
        ajat[1].paiva = ekaPaiva + 5;
        break;
    case Muoto::eriAlut:
        for (size_t k = 1; k < ajat.size(); ++k)
            ajat[k].alku += ajat[k].paiva == ekaPaiva + 1 ? 65 : 0;
        break;
    case Muoto::epajarjestys: {
        const size_t toinen = std::min(ajat.size() - 1, app.tuntiajat.size() / 2 + 2);
        std::swap(ajat[2], ajat[toinen]);
        std::swap(pituudet[1], pituudet[toinen - 1]);
        break;
    }
    }
    const bool kaksitoista = muoto == Muoto::kaksitoista;
    for (size_t k = 1; k < ajat.size(); ++k) {
        resurssi& r = app.tuntiajat[k - 1];
        const Aika& a = ajat[k];
        r.apunimi = nimet[size_t(a.paiva - 1)].substr(0, 2) + " " + kello(a.alku, kaksitoista) +
                    "-" + kello(a.alku + pituudet[k - 1], kaksitoista);
        r.nimi = r.apunimi.substr(0, 2) + r.nimi.substr(std::min<size_t>(2, r.nimi.size()));
    }
    return ajat;
}

// Where the period of each id should stand: the column of its weekday from
// the earliest weekday of the week, the row of its start among every start
// of the week, earliest first.
struct Ruutu {
    int32_t sarake = 0;
    int32_t rivi = 0;
    bool operator==(const Ruutu&) const = default;
};

inline std::vector<Ruutu> ruudut(const std::vector<Aika>& ajat)
{
    int32_t eka = 99;
    std::vector<int32_t> alut;
    for (size_t k = 1; k < ajat.size(); ++k) {
        eka = std::min(eka, ajat[k].paiva);
        alut.push_back(ajat[k].alku);
    }
    std::sort(alut.begin(), alut.end());
    alut.erase(std::unique(alut.begin(), alut.end()), alut.end());
    std::vector<Ruutu> r(ajat.size());
    for (size_t k = 1; k < ajat.size(); ++k)
        r[k] = {ajat[k].paiva - eka,
                int32_t(std::lower_bound(alut.begin(), alut.end(), ajat[k].alku) - alut.begin())};
    return r;
}

// The schools the tables run over: a generated small school with the
// timetable the builder gives it, and the small example with its own.
inline std::vector<std::pair<std::string, AppData>>
koulut(const std::function<void(AppData&)>& rakenna, const std::string& esimerkit)
{
    std::vector<std::pair<std::string, AppData>> k;
    AppData tehty;
    teeKoulu(tehty, KoulunKoko::pieni, 7);
    rakenna(tehty);
    k.emplace_back("generated", std::move(tehty));
    AppData esimerkki;
    std::string virhe;
    if (lataaProjektiTiedosto(esimerkit + "small-school.ljpr", esimerkki, virhe) &&
        lataaLukkariTiedosto(esimerkit + "small-school.ljlj", esimerkki, virhe)) {
        esimerkki.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        k.emplace_back("example", std::move(esimerkki));
    }
    return k;
}

} // namespace oudotviikot
