// Odd weeks for the tests of where lessons are drawn: a school's periods
// renamed in place, so every lesson keeps its period id while its weekday
// and start change, and the place each lesson should stand, worked out from
// the new names alone.
#pragma once

#include "model/appdata.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"
#include "model/tiedostot.h"
#include "support/koulugeneraattori.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace oudotviikot
{

enum class Siirto {
    tavallinen,        // as it was
    ilmanKeskiviikkoa, // the third day and on move a day later
    lyhyempiEkaPaiva,  // the first day's first period moves to the sixth day
    eriAlut,           // the second day starts 65 minutes later
    epajarjestys,      // two periods of different days trade names
    iltapaivaEnsin,    // the first day's afternoon periods listed before its morning
    ilta,              // every day's last period starts at 19:05, an evening club
    // The first day's afternoon periods listed before its morning with their
    // ids kept, as a file made by hand has it, then read as the reader reads
    // it: numbered by place, the lessons and unavailable times following.
    idtSekaisin,
    // The last day's last period starts at 07:05 and is named by its time
    // alone: a morning club listed after the day's afternoon.
    aamukerho,
    // The first day's periods but its last three start at 13:00, 13:45 ...
    // and come first; its last three keep the day's first three starts: a
    // short morning listed after its afternoon, no period at noon.
    lyhytAamuLopussa,
};

// How starts are written: "08:00", "8:00", "8.00", "8h00", "08:00h", on the
// 12-hour clock "8:00" and "1:05", or marked "8am", "1:05pm" or "8 am",
// "1:05 pm".
enum class Kello {
    kaksiNumeroa,
    yksiNumero,
    piste,
    hoo,
    jalkiHoo,
    kaksitoista,
    merkitty,
    merkittyValilla
};

struct Muoto {
    Siirto siirto = Siirto::tavallinen;
    Kello kello = Kello::kaksiNumeroa;
    const char* viiva = "-";
    // The planner's weekday list and the day words written for it; none
    // keeps the school's, an empty one is none set.
    const char* paivalista = nullptr;
    std::vector<std::string> sanat = {};
    // The first day's last period is named by its time alone.
    bool ilmanPaivasanaa = false;
    // Moved as ilmanKeskiviikkoa moves it, after the shift above.
    bool keskiviikoton = false;
};

inline const char* const ranskaksi = "Lundi,Mardi,Mercredi,Jeudi,Vendredi,Samedi,Dimanche";
inline const char* const italiaksi = "Lunedì,Martedì,Mercoledì,Giovedì,Venerdì,Sabato,Domenica";
inline const char* const portugaliksi = "Segunda,Terça,Quarta,Quinta,Sexta,Sábado,Domingo";
inline const char* const saksaksi = "Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag";
inline const char* const englanniksi = "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";
inline const char* const suomeksi =
    "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";

// Each way of writing a week, on a five-day week and on one without Wednesday.
inline std::vector<std::pair<Muoto, std::string>> teeMuodot()
{
    using S = Siirto;
    std::vector<std::pair<Muoto, std::string>> m{
        {{S::tavallinen}, "ordinary"},
        {{S::ilmanKeskiviikkoa}, "without Wednesday"},
        {{S::lyhyempiEkaPaiva}, "a shorter first day"},
        {{S::eriAlut}, "days that start apart"},
        {{S::epajarjestys}, "periods out of order"},
        {{S::tavallinen, Kello::kaksitoista}, "the 12-hour clock"},
    };
    const std::pair<Muoto, std::string> tavat[] = {
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          ranskaksi,
          {"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"}},
         "French day words"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          italiaksi,
          {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"}},
         "Italian day words"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          portugaliksi,
          {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"}},
         "Portuguese day words"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          saksaksi,
          {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}},
         "German day words"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          englanniksi,
          {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}},
         "English day words"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          suomeksi,
          {"Ma", "Ti", "Ke", "To", "Pe", "La", "Su"}},
         "Finnish day words"},
        {{S::tavallinen, Kello::yksiNumero, "\u2013"}, "8:00 and an en dash"},
        {{S::tavallinen, Kello::piste, "\u2014"}, "8.00 and an em dash"},
        {{S::tavallinen, Kello::hoo, "-"}, "8h00"},
        {{S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {}, true},
         "a period without a day word"},
        {{S::iltapaivaEnsin, Kello::kaksitoista}, "the 12-hour clock, afternoon listed first"},
        {{S::ilta, Kello::kaksitoista}, "the 12-hour clock, an unmarked evening period"},
        {{S::ilta, Kello::merkitty}, "8am and 1:05pm, an evening period"},
        {{S::tavallinen, Kello::jalkiHoo, "~"}, "08:00h and a tilde"},
        {{S::idtSekaisin}, "ids out of list order"},
        {{S::aamukerho}, "a period without a day word, earliest in its day"},
        {{S::ilta, Kello::merkittyValilla}, "8 am and 1:05 pm, an evening period"},
        // Day words of another language than the planner's list, as on a
        // computer whose Preferences name none of them.
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"}},
         "French day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Lu", "Ma", "Mi", "Ju", "Vi", "Sá", "Do"}},
         "Spanish day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"}},
         "Italian day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"}},
         "Portuguese day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}},
         "German day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Må", "Ti", "On", "To", "Fr", "Lö", "Sö"}},
         "Swedish day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Ma", "Ti", "On", "To", "Fr", "Lø", "Sø"}},
         "Norwegian day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"ma", "di", "wo", "do", "vr", "za", "zo"}},
         "Dutch day words, the list Finnish"},
        {{S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"E", "T", "K", "N", "R", "L", "P"}},
         "Estonian day words, the list Finnish"},
        {{S::tavallinen,
          Kello::kaksiNumeroa,
          "-",
          nullptr,
          {"Pon", "Wto", "Śro", "Czw", "Pią", "Sob", "Nie"}},
         "Polish day words, the list Finnish"},
    };
    for (const auto& [muoto, nimi] : tavat) {
        m.emplace_back(muoto, nimi);
        Muoto ilman = muoto;
        ilman.keskiviikoton = true;
        m.emplace_back(ilman, nimi + ", without Wednesday");
    }
    // Read with no Preferences list and with the English and the Finnish one:
    // one letter a day, read as listed since no one list names them all;
    // words typed without their accents or in upper case, the short forms
    // schools write, and a short morning on the 12-hour clock after its
    // afternoon.
    const Muoto kolmella[] = {
        {S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"M", "T", "W", "T", "F", "S", "S"}},
        {S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"M", "T", "W", "R", "F", "S", "U"}},
        {S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"M", "D", "M", "D", "F", "S", "S"}},
        {S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"P", "W", "Ś", "C", "P", "S", "N"}},
        {S::tavallinen, Kello::kaksiNumeroa, "-", nullptr, {"M", "T", "K", "T", "P", "L", "S"}},
        {S::lyhyempiEkaPaiva,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"}},
        {S::tavallinen,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"}},
        {S::tavallinen,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"},
         false,
         true},
        {S::tavallinen,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"Pon", "Wt", "Śr", "Czw", "Pt", "Sob", "Nd"},
         false,
         true},
        {S::lyhyempiEkaPaiva,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"MÅN", "TIS", "ONS", "TOR", "FRE", "LÖR", "SÖN"},
         false,
         true},
        {S::lyhyempiEkaPaiva,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"MAN", "TIR", "ONS", "TOR", "FRE", "LØR", "SØN"}},
        {S::tavallinen,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"MAN", "TIR", "ONS", "TOR", "FRE", "LØR", "SØN"},
         false,
         true},
        {S::lyhyempiEkaPaiva,
         Kello::kaksiNumeroa,
         "-",
         nullptr,
         {"LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB", "DOM"}},
        {S::lyhytAamuLopussa, Kello::kaksitoista},
    };
    const std::pair<const char*, const char*> listat[] = {{"", "no Preferences list set"},
                                                          {englanniksi, "the list English"},
                                                          {suomeksi, "the list Finnish"}};
    for (const Muoto& muoto : kolmella) {
        std::string nimi =
            muoto.siirto == S::lyhytAamuLopussa
                ? std::string("the 12-hour clock, a short morning after its afternoon")
                : "day words";
        for (const std::string& s : muoto.sanat)
            nimi += " " + s;
        if (muoto.siirto == S::lyhyempiEkaPaiva)
            nimi += ", a day of its sixth";
        if (muoto.keskiviikoton)
            nimi += ", without Wednesday";
        for (const auto& [lista, listanNimi] : listat) {
            Muoto m2 = muoto;
            m2.paivalista = lista;
            m.emplace_back(m2, nimi + ", " + listanNimi);
        }
    }
    return m;
}

inline const std::vector<std::pair<Muoto, std::string>> muodot = teeMuodot();

// A period's weekday (1 up) and start in minutes.
struct Aika {
    int32_t paiva = 0;
    int32_t alku = 0;
    bool operator==(const Aika&) const = default;
};

// A start as the shape writes it.
inline std::string kello(int32_t m, Kello tapa)
{
    char p[16];
    const int h = m / 60, min = m % 60;
    switch (tapa) {
    case Kello::kaksiNumeroa:
        std::snprintf(p, sizeof p, "%02d:%02d", h, min);
        break;
    case Kello::yksiNumero:
        std::snprintf(p, sizeof p, "%d:%02d", h, min);
        break;
    case Kello::piste:
        std::snprintf(p, sizeof p, "%d.%02d", h, min);
        break;
    case Kello::hoo:
        std::snprintf(p, sizeof p, "%dh%02d", h, min);
        break;
    case Kello::jalkiHoo:
        std::snprintf(p, sizeof p, "%02d:%02dh", h, min);
        break;
    case Kello::kaksitoista:
        std::snprintf(p, sizeof p, "%d:%02d", (h + 11) % 12 + 1, min);
        break;
    case Kello::merkitty:
    case Kello::merkittyValilla: {
        const char* merkki =
            tapa == Kello::merkitty ? (h < 12 ? "am" : "pm") : (h < 12 ? " am" : " pm");
        if (min == 0)
            std::snprintf(p, sizeof p, "%d%s", (h + 11) % 12 + 1, merkki);
        else
            std::snprintf(p, sizeof p, "%d:%02d%s", (h + 11) % 12 + 1, min, merkki);
        break;
    }
    }
    return p;
}

// What the row of a start is labelled with at its beginning.
inline std::string rivinAlku(const Muoto& muoto, int32_t m)
{
    return kello(m, muoto.kello) + muoto.viiva;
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

// Lists the first day's afternoon periods before its morning, each keeping
// its id, then mends the week as the project and timetable readers do;
// ajat follows the periods to their new ids.
inline void lueIdtSekaisin(AppData& app, std::vector<Aika>& ajat)
{
    auto eka = app.tuntiajat.begin();
    auto paivanLoppu = eka;
    while (paivanLoppu != app.tuntiajat.end() &&
           ajat[size_t(paivanLoppu->idnro)].paiva == ajat[1].paiva)
        ++paivanLoppu;
    const auto iltapaiva = std::find_if(
        eka, paivanLoppu, [&](const resurssi& r) { return ajat[size_t(r.idnro)].alku >= 12 * 60; });
    std::rotate(eka, iltapaiva, paivanLoppu);
    int32_t maara = 0;
    const std::vector<int32_t> luetut = numeroiJaksotPaikoilleen(app, maara);
    seuraaJaksojaan(app.osut, luetut);
    std::vector<Aika> uudet(1);
    for (int32_t id : luetut)
        uudet.push_back(ajat[size_t(id)]);
    ajat = std::move(uudet);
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
    switch (muoto.siirto) {
    case Siirto::tavallinen:
        break;
    case Siirto::ilmanKeskiviikkoa:
    case Siirto::idtSekaisin:
        break; // below
    case Siirto::lyhyempiEkaPaiva:
        ajat[1].paiva = ekaPaiva + 5;
        break;
    case Siirto::eriAlut:
        for (size_t k = 1; k < ajat.size(); ++k)
            ajat[k].alku += ajat[k].paiva == ekaPaiva + 1 ? 65 : 0;
        break;
    case Siirto::epajarjestys: {
        const size_t toinen = std::min(ajat.size() - 1, app.tuntiajat.size() / 2 + 2);
        std::swap(ajat[2], ajat[toinen]);
        std::swap(pituudet[1], pituudet[toinen - 1]);
        break;
    }
    case Siirto::aamukerho:
        ajat.back().alku = 7 * 60 + 5;
        break;
    case Siirto::ilta:
        for (size_t k = 1; k < ajat.size(); ++k)
            if (k + 1 == ajat.size() || ajat[k + 1].paiva != ajat[k].paiva)
                ajat[k].alku = 19 * 60 + 5;
        break;
    case Siirto::lyhytAamuLopussa: {
        size_t paivan = 1;
        while (paivan < ajat.size() && ajat[paivan].paiva == ekaPaiva)
            ++paivan;
        const size_t n = paivan - 1;
        if (n < 4)
            break;
        const int32_t aamu[] = {ajat[1].alku, ajat[2].alku, ajat[3].alku};
        for (size_t k = 1; k <= n; ++k) {
            ajat[k].alku = k + 3 <= n ? 13 * 60 + 45 * int32_t(k - 1) : aamu[k + 3 - n - 1];
            pituudet[k - 1] = 40;
        }
        break;
    }
    case Siirto::iltapaivaEnsin: {
        // The first day's periods from noon on come first, then the morning's.
        size_t paivan = 1;
        while (paivan < ajat.size() && ajat[paivan].paiva == ekaPaiva)
            ++paivan;
        const auto iltapaiva = std::find_if(ajat.begin() + 1, ajat.begin() + long(paivan),
                                            [](const Aika& a) { return a.alku >= 12 * 60; });
        const long k = iltapaiva - ajat.begin();
        std::rotate(ajat.begin() + 1, iltapaiva, ajat.begin() + long(paivan));
        std::rotate(pituudet.begin(), pituudet.begin() + (k - 1),
                    pituudet.begin() + long(paivan - 1));
        break;
    }
    }
    if (muoto.siirto == Siirto::ilmanKeskiviikkoa || muoto.keskiviikoton)
        for (size_t k = 1; k < ajat.size(); ++k)
            ajat[k].paiva += ajat[k].paiva >= ekaPaiva + 2;
    std::vector<std::string> sanat = muoto.sanat;
    if (sanat.empty())
        for (const std::string& n : nimet)
            sanat.push_back(n.substr(0, 2));
    // An empty list is none set: the program starts with the interface's.
    if (muoto.paivalista)
        app.g_paivalista_taysi =
            *muoto.paivalista ? std::string(muoto.paivalista) : tk_kielet::Viikonpaivalista();
    for (size_t k = 1; k < ajat.size(); ++k) {
        resurssi& r = app.tuntiajat[k - 1];
        const Aika& a = ajat[k];
        const bool paivaton = (muoto.ilmanPaivasanaa && a.paiva == ajat[1].paiva &&
                               (k + 1 == ajat.size() || ajat[k + 1].paiva != a.paiva)) ||
                              (muoto.siirto == Siirto::aamukerho && k + 1 == ajat.size());
        r.apunimi = (paivaton ? "" : sanat[size_t(a.paiva - 1)] + " ") +
                    kello(a.alku, muoto.kello) + muoto.viiva +
                    kello(a.alku + pituudet[k - 1], muoto.kello);
        r.nimi = sanat[size_t(a.paiva - 1)] + r.nimi.substr(std::min<size_t>(2, r.nimi.size()));
    }
    if (muoto.siirto == Siirto::idtSekaisin)
        lueIdtSekaisin(app, ajat);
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
