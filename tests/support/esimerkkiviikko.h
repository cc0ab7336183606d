// The small example with the week its teachers use in the window tests: the
// school day in English without Wednesday, made as the time generator makes
// it, the lessons following their weekday and start.
#pragma once

#include "editors/aikageneraattori.h"
#include "model/appdata.h"
#include "model/tiedostot.h"
#include "model/viikonjarjestys.h"

#include <string>

namespace esimerkkiviikko
{

inline const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

// The example's school day without Wednesday as the time generator's
// settings: 08:00 to 16:35, periods of 45, breaks of 10, lunch of 40 from 11:30.
inline AikaAsetukset paivaIlmanKeskiviikkoa()
{
    AikaAsetukset a;
    a.paivat = {true, true, false, true, true, false, false};
    a.alku = "08:00";
    a.loppu = "16:35";
    a.tunti = "45";
    a.tauko = "10";
    a.lounas = "40";
    a.lounaanAlku = "11:30";
    return a;
}

// Reads the example into app and makes its week anew; false with virhe
// when a file did not read or the week stayed as it was.
inline bool lueIlmanKeskiviikkoa(AppData& app, std::string& virhe)
{
    if (!lataaProjektiTiedosto(esimerkit + "small-school.ljpr", app, virhe) ||
        !lataaLukkariTiedosto(esimerkit + "small-school.ljlj", app, virhe))
        return false;
    if (!vaihdaViikko(app, luoAjat(paivaIlmanKeskiviikkoa(), "Monday,Tuesday,Wednesday,Thursday,"
                                                             "Friday,Saturday,Sunday"))
             .muuttui) {
        virhe = "the week stayed as it was";
        return false;
    }
    return true;
}

} // namespace esimerkkiviikko
