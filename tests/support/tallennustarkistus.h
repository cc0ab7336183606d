// Saving the project as it stands and checking what was written: the tests
// that change records, weeks or timetables end with it.
#pragma once

#include "model/appdata.h"
#include "model/tiedostot.h"
#include "support/eheystarkistus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes the project into kansio as koulu.ljpr, and the timetable as
// koulu.ljlj when it holds lessons (an empty timetable is no file: the
// project is then checked alone), and returns every fault of what was
// written: a save that failed, then what the whole-project check finds.
inline std::vector<std::string> tallennaJaTarkistaKoulu(AppData& app, const std::string& kansio)
{
    const std::string projekti = kansio + "/koulu.ljpr";
    std::string lukkari;
    std::string virhe;
    if (!tallennaProjektiTiedostoon(projekti, app, virhe))
        return {"project not saved: " + virhe};
    if (!app.osut.empty()) {
        lukkari = kansio + "/koulu.ljlj";
        if (!tallennaLukkariTiedostoon(lukkari, app, virhe))
            return {"timetable not saved: " + virhe};
    }
    return tarkistaTiedostot(projekti, lukkari);
}

// The pair tallennaJaTarkistaKoulu wrote into kansio, read back into luettu.
inline ::testing::AssertionResult lueKouluTakaisin(const std::string& kansio, AppData& luettu)
{
    std::string virhe;
    if (!lataaProjektiTiedosto(kansio + "/koulu.ljpr", luettu, virhe))
        return ::testing::AssertionFailure() << "project: " << virhe;
    if (!lataaLukkariTiedosto(kansio + "/koulu.ljlj", luettu, virhe))
        return ::testing::AssertionFailure() << "timetable: " << virhe;
    return ::testing::AssertionSuccess();
}
