// A small school for the display tests: periods of whole days, a few
// resources and courses, placements put where a test needs them.
#pragma once

#include "model/appdata.h"
#include "tests/support/testiviikko.h"
#include "tests/support/tietueet.h"

#include <string>
#include <vector>

namespace naytto_testi
{

inline const char* paivat = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";

// Periods for the given days (prefixes such as "Ma"), tunteja[i] on day i.
inline void lisaaJaksot(AppData& app, const std::vector<std::string>& etuliitteet,
                        const std::vector<int>& tunteja)
{
    testiviikko::lisaa(app, etuliitteet, tunteja, [](resurssi& r, const testiviikko::Jakso& j) {
        r.nimi = j.etuliite + std::to_string(j.tunti);
    });
    app.g_paivalista_taysi = paivat;
}

// Five English days of eight periods from 8:00 to 15:00, each 45 minutes
// long and written in full: "Mo 8:00—8:45", or with a 12-hour clock and
// am/pm "Mo 8:00 AM—8:45 AM".
inline void lisaaKellonajat(AppData& app, bool ampm)
{
    auto kello = [ampm](int h, const char* min) {
        const std::string t = std::to_string(ampm ? (h + 11) % 12 + 1 : h) + ":" + min;
        return ampm ? t + (h < 12 ? " AM" : " PM") : t;
    };
    testiviikko::lisaa(app, testiviikko::englanniksi, testiviikko::tasan(5, 8),
                       [&](resurssi& r, const testiviikko::Jakso& j) {
                           const int h = 7 + j.tunti;
                           r.apunimi = j.etuliite + " " + kello(h, "00") + "—" + kello(h, "45");
                       });
    app.g_paivalista_taysi = testiviikko::paivatEnglanniksi;
}

inline opetusaine aine(int32_t id, const std::string& nimi, int32_t ope,
                       std::vector<int32_t> ryhmat, int32_t tunnit = 0, int32_t tila = 0)
{
    opetusaine a;
    a.idnro = id;
    a.nimi = nimi;
    a.opettajanID = ope;
    a.ryhmanID = std::move(ryhmat);
    a.kokoTuntimaara = tunnit;
    a.kurssinViikkomaara = 1;
    a.erityistilaID = tila;
    return a;
}

inline void lisaaOsuma(AppData& app, int32_t aika, int32_t aineID, int32_t ope,
                       std::vector<int32_t> ryhmat, int32_t tila)
{
    osuma o;
    o.osumaID = static_cast<int32_t>(app.osut.size());
    o.aikatauluID = aika;
    o.aineenID = aineID;
    o.opettajanID = ope;
    o.ryhmanID = std::move(ryhmat);
    o.paikanID = tila;
    app.osut.push_back(o);
}

// Five days of eight periods; teachers Virtanen (1) and Laine (2); classes
// 7A (1, 20 students), 7B (2, 22) and 7C (3, 18); classrooms B12 (1, 30
// seats) and Sali (2, 60); courses Maths (1) and Music (2).
inline AppData koulu()
{
    AppData app;
    lisaaJaksot(app, {"Ma", "Ti", "Ke", "To", "Pe"}, {8, 8, 8, 8, 8});
    app.opet = {teeResurssi(lajiOpettaja, 1, "Virtanen"), teeResurssi(lajiOpettaja, 2, "Laine")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A").koolla(20),
               teeResurssi(lajiRyhma, 2, "7B").koolla(22),
               teeResurssi(lajiRyhma, 3, "7C").koolla(18)};
    app.tilat = {teeResurssi(lajiTila, 1, "B12").koolla(30),
                 teeResurssi(lajiTila, 2, "Sali").koolla(60)};
    app.aineet = {aine(1, "Maths", 1, {1, 2}, 3, 1), aine(2, "Music", 2, {3}, 2)};
    return app;
}

// The school with both extra cell lines shown, fixed display fonts and three
// lessons: Maths of Virtanen on Monday 8:00 and Tuesday 10:00 (7A and 7B,
// B12) and Music of Laine on Tuesday 9:00 (7C, Sali).
inline AppData nayttoKoulu()
{
    AppData app = koulu();
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
    app.nayttokirjasin = {"Helvetica", "Helvetica"};
    app.nayttokirjasinkoko = {12, 10};
    lisaaOsuma(app, 1, 1, 1, {1, 2}, 1);
    lisaaOsuma(app, 10, 2, 2, {3}, 2);
    lisaaOsuma(app, 11, 1, 1, {1, 2}, 1);
    return app;
}

// Six pixels per character, counted in code points.
inline double kuusiPikselia(const std::string& t)
{
    double n = 0;
    for (unsigned char b : t)
        n += (b & 0xC0) != 0x80;
    return 6 * n;
}

} // namespace naytto_testi
