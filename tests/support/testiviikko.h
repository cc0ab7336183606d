// The hand-built week of the tests: periods day by day, ids running on in
// week order as the lesson time generator gives them.
#pragma once

#include "model/appdata.h"
#include "tests/support/tietueet.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testiviikko
{

inline const std::vector<std::string> suomeksi{"Ma", "Ti", "Ke", "To", "Pe", "La", "Su"};
inline const std::vector<std::string> englanniksi{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
inline const char* const paivatSuomeksi =
    "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
inline const char* const paivatEnglanniksi =
    "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday";

// One period as it is added: its day's prefix, its number in the day (1 up)
// and its id.
struct Jakso {
    const std::string& etuliite;
    int tunti;
    int32_t id;
};

// `paivia` days of `tunteja` periods each.
inline std::vector<int> tasan(int paivia, int tunteja)
{
    return std::vector<int>(size_t(std::max(paivia, 0)), tunteja);
}

// Appends tunteja[d] periods to day d, whose prefix is etuliitteet[d] (taken
// round again past the last one), with ids from the next free one. A period
// is named "Ma01" and in full "Ma 8:00" (the n-th at 7+n o'clock), unless
// `nimea` gives it names and texts of its own.
inline void lisaa(AppData& app, const std::vector<std::string>& etuliitteet,
                  const std::vector<int>& tunteja,
                  const std::function<void(resurssi&, const Jakso&)>& nimea = {})
{
    int32_t id = int32_t(app.tuntiajat.size());
    for (size_t d = 0; d < tunteja.size(); ++d) {
        const std::string& etuliite = etuliitteet[d % etuliitteet.size()];
        for (int n = 1; n <= tunteja[d]; ++n) {
            resurssi r =
                teeResurssi(lajiTuntiaika, ++id, etuliite + (n < 10 ? "0" : "") + std::to_string(n))
                    .apunimella(etuliite + " " + std::to_string(7 + n) + ":00");
            if (nimea)
                nimea(r, Jakso{etuliite, n, id});
            app.tuntiajat.push_back(r);
        }
    }
}

// Appends one period for each full name ("Ma 8:00"), ids from the next free
// one; `nimea` may name them.
inline void lisaaNimilla(AppData& app, const std::vector<std::string>& apunimet,
                         const std::function<void(resurssi&)>& nimea = {})
{
    for (const std::string& apunimi : apunimet) {
        resurssi r =
            teeResurssi(lajiTuntiaika, int32_t(app.tuntiajat.size()) + 1, "").apunimella(apunimi);
        if (nimea)
            nimea(r);
        app.tuntiajat.push_back(r);
    }
}

} // namespace testiviikko
