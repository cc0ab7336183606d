// tuntikaari-bench periods IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj --days 1,2,4,5 --start 08:00
// --end 16:35 --length 45 --break 10 [--lunch MIN --lunch-from HH:MM] [--coffee MIN
// --coffee-from HH:MM]: a new week from the time generator's settings (days
// Monday = 1, the 24-hour clock), put in place through the week change the
// project document applies once its question is answered; writes both
// files, prints the counts of the message the planner gets, how the
// lessons' weekdays and starts compare before and after, and the whole-file
// check of what was written.
#include "komennot.h"

#include "editors/aikageneraattori.h"
#include "editors/kellonajat.h"
#include "model/appdata.h"
#include "model/tekstiapu.h"
#include "model/tiedostot.h"
#include "model/tuntiaikavaihto.h"
#include "model/viikonjarjestys.h"
#include "support/eheystarkistus.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

namespace
{

// Turns the option pairs into AikaAsetukset, makes periods from them, puts these into the loaded
// school and saves the result under two new names. The lessons' times are taken once before the
// change and once after it, and the two lists are compared position by position. The final check
// is given the paths of the saved files, so it has to follow both saves, and its findings decide
// the exit code.
const char* const kaytto =
    "usage: tuntikaari-bench periods IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj --days 1,2,4,5 "
    "--start 08:00 --end 16:35 --length 45 --break 10 [--lunch MIN --lunch-from HH:MM] "
    "[--coffee MIN --coffee-from HH:MM]\n";

// The settings as the window holds them once each field has been left:
// clock times tidied, lengths as typed.
bool lueAsetukset(const std::vector<std::string>& a, AikaAsetukset& asetukset)
{
    // Options start after the four file names and are read in pairs. An option given twice keeps
    // its last value.
    std::map<std::string, std::string> arvot;
    for (size_t i = 4; i + 1 < a.size(); i += 2)
        arvot[a[i]] = a[i + 1];
    // Four names and whole pairs make an even count: the five required options give 4 + 10 = 14.
    // An option without its value makes the count odd and is refused.
    if (a.size() % 2 != 0)
        return false;
    for (const auto& [nimi, arvo] : arvot) {
        static const char* const tunnetut[] = {"--days",       "--start",  "--end",
                                               "--length",     "--break",  "--lunch",
                                               "--lunch-from", "--coffee", "--coffee-from"};
        if (std::find(std::begin(tunnetut), std::end(tunnetut), nimi) == std::end(tunnetut))
            return false;
    }
    // Has to come before the reads below, since operator[] would add a missing name with an empty
    // value and count would then find it.
    for (const char* pakollinen : {"--days", "--start", "--end", "--length", "--break"})
        if (!arvot.count(pakollinen))
            return false;
    for (const std::string& paiva : pilko(arvot["--days"], ',')) {
        uint64_t d = 0;
        // The range is tested before d becomes an index, so 0 or a day past viikonpaivia is
        // refused.
        if (!lueKokonaisluku(paiva, d) || d < 1 || d > uint64_t(viikonpaivia))
            return false;
        // Days count from 1 and slots from 0: 1,2,4,5 sets slots 0, 1, 3 and 4. A day named twice
        // sets the same slot again.
        asetukset.paivat[size_t(d - 1)] = true;
    }
    const auto kello = [](const std::string& t) {
        return sievennaTunneiksiJaMinuuteiksi(t, false);
    };
    asetukset.kaksitoista = false;
    asetukset.alku = kello(arvot["--start"]);
    asetukset.loppu = kello(arvot["--end"]);
    asetukset.tunti = arvot["--length"];
    asetukset.tauko = arvot["--break"];
    // The lunch and coffee options may be absent; operator[] then yields an empty text, which is
    // passed on as the value.
    asetukset.lounas = arvot["--lunch"];
    asetukset.lounaanAlku = kello(arvot["--lunch-from"]);
    asetukset.kahvi = arvot["--coffee"];
    asetukset.kahvinAlku = kello(arvot["--coffee-from"]);
    return true;
}

// The weekday and start of each lesson's period; none for a lesson without one.
std::vector<JaksonAika> osujenAjat(const AppData& app)
{
    // Entry k belongs to app.tuntiajat[k], which lets the loop below pair each time with its
    // period's id.
    const std::vector<JaksonAika> jaksot = jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app));
    std::map<int32_t, JaksonAika> idlla;
    for (size_t k = 0; k < jaksot.size(); ++k)
        idlla.try_emplace(app.tuntiajat[k].idnro, jaksot[k]);
    std::vector<JaksonAika> ajat;
    for (const osuma& o : app.osut) {
        const auto j = idlla.find(o.aikatauluID);
        // A lesson whose id matches no period still gets an entry, with weekday -1, so the list
        // stays in step with app.osut.
        ajat.push_back(j == idlla.end() ? JaksonAika{-1, {}} : j->second);
    }
    return ajat;
}

// Entry i of both lists is taken to be the same lesson, so the order of app.osut must not change
// between the two calls of osujenAjat.
void tulostaVertailu(const std::vector<JaksonAika>& ennen, const std::vector<JaksonAika>& jalkeen)
{
    int32_t ennenAjalla = 0, jalkeenAjalla = 0, samalla = 0, toisella = 0, toisenaPaivana = 0;
    for (size_t i = 0; i < ennen.size() && i < jalkeen.size(); ++i) {
        ennenAjalla += ennen[i].paiva >= 0;
        jalkeenAjalla += jalkeen[i].paiva >= 0;
        // A lesson missing a time on either side counts only in the before and after totals, not
        // as kept or moved.
        if (ennen[i].paiva < 0 || jalkeen[i].paiva < 0)
            continue;
        if (ennen[i] == jalkeen[i])
            ++samalla;
        else
            ++toisella;
        // A part of toisella, not a further group: Monday 08:00 to Monday 09:00 adds to toisella
        // alone, Monday 08:00 to Tuesday 08:00 adds to both.
        toisenaPaivana += ennen[i].paiva != jalkeen[i].paiva;
    }
    std::printf("lessons with a time: %d before, %d after; kept weekday and start %d, another "
                "weekday or start %d (another weekday %d)\n",
                ennenAjalla, jalkeenAjalla, samalla, toisella, toisenaPaivana);
}

int ajaJaksot(const std::vector<std::string>& a)
{
    AikaAsetukset asetukset;
    // The size is tested first, as a[0] to a[3] are used as file names further down.
    if (a.size() < 4 || !lueAsetukset(a, asetukset)) {
        std::fprintf(stderr, "%s", kaytto);
        return 1;
    }
    AppData app;
    std::string virhe;
    if (!lataaProjektiTiedosto(a[0], app, virhe) || !lataaLukkariTiedosto(a[1], app, virhe)) {
        std::fprintf(stderr, "periods: %s\n", virhe.c_str());
        return 1;
    }
    // Must be taken before vaihdaViikko replaces the periods, or there would be nothing to compare
    // with.
    const std::vector<JaksonAika> ennen = osujenAjat(app);
    std::vector<resurssi> jaksot = luoAjat(asetukset, tk_kielet::Viikonpaivalista());
    if (jaksot.empty()) {
        // Settings that yield no period end the run here, before the school is changed or a file
        // written.
        std::fprintf(stderr, "periods: the settings give no period\n");
        return 1;
    }
    // jaksot is moved from here on; the period count printed later is read from app.tuntiajat.
    const TuntiaikaVaihto v = vaihdaViikko(app, std::move(jaksot)).vaihto;
    // The timetable is saved only after the project file has been written without an error.
    if (!tallennaProjektiTiedostoon(a[2], app, virhe) ||
        !tallennaLukkariTiedostoon(a[3], app, virhe)) {
        std::fprintf(stderr, "periods: %s\n", virhe.c_str());
        return 1;
    }
    std::printf("periods %zu; lessons changed %d: without a time as their period is gone %d, as "
                "their block came apart %d; unavailable times dropped %d\n",
                app.tuntiajat.size(), v.korjaus.osumat, v.korjaus.ajattomat, v.hajonneet,
                v.korjaus.varatutAjat);
    std::printf("followed their period to a new id: lessons %d, unavailable times %d\n",
                v.siirretyt, v.siirretytVaratut);
    tulostaVertailu(ennen, osujenAjat(app));
    const std::vector<std::string> viat = tarkistaTiedostot(a[2], a[3]);
    for (const std::string& vika : viat)
        std::printf("check: %s\n", vika.c_str());
    std::printf("whole-file check: %s\n", viat.empty() ? "ok" : "FAILED");
    return viat.empty() ? 0 : 1;
}

} // namespace

static BenchKomento
    rekisteroi("periods",
               "IN.ljpr IN.ljlj OUT.ljpr OUT.ljlj --days 1,2,4,5 --start 08:00 "
               "--end 16:35 --length 45 --break 10 [--lunch MIN --lunch-from HH:MM] "
               "[--coffee MIN --coffee-from HH:MM]",
               ajaJaksot);
