/*
 * Loads and saves project and timetable files by path without asking the user anything. Loading
 * reads the whole text, passes it to a sijoita function that puts it into app, and turns a refused
 * result into one line in virhe. Saving gathers the text, writes it, and only then calls a muista
 * function, which records the path and clears the change flag. The interactive save command ends
 * in the same muista functions.
 */
#include "model/tiedostot.h"

#include "model/lukkaritiedosto.h"
#include "model/projektiid.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"
#include "texts/tk_kielet.h"

#include <utility>

namespace
{

// The disk helpers give the reason alone; these messages stand by themselves.
bool lueNimeten(const std::string& polku, std::string& teksti, std::string& virhe)
{
    if (lueKokoTiedosto(polku, teksti, virhe))
        return true;
    // The path is added here, so callers pass virhe on as it is; adding it again would name the
    // file twice.
    virhe = polku + ": " + virhe;
    return false;
}

bool kirjoitaNimeten(const std::string& polku, const std::string& teksti, std::string& virhe)
{
    if (kirjoitaAtomisesti(polku, teksti, virhe))
        return true;
    virhe = polku + ": " + virhe;
    return false;
}

} // namespace

void muistaProjektiTiedosto(AppData& app, const std::string& polku)
{
    app.tiedostonimi = polku;
    // The folder has to go first, as it may hold dots itself: "/t.old/spring.2008.ljpr" becomes
    // "spring.2008.ljpr" and then "spring".
    app.nauttonimi = nimiEnnenPistetta(tiedostonNimi(polku));
    app.tietojamuutettuPR = false;
}

void muistaLukkariTiedosto(AppData& app, const std::string& polku)
{
    app.tiedostolukkarinimi = polku;
    app.tietojamuutettuLJ = false;
    // The ids the file was written with (keraaLukkarivietavat) stay its.
    annaJaksoilleIdt(app.luetutJaksoIdt);
}

bool lataaProjektiTiedosto(const std::string& polku, AppData& app, std::string& virhe,
                           std::string* ilmoitus)
{
    std::string teksti;
    if (!lueNimeten(polku, teksti, virhe))
        return false;
    ProjektinKorjaus korjaus;
    const ProjektiLuku luku = sijoitaTuodut(app, std::move(teksti), &korjaus);
    // There is no default: a new ProjektiLuku value needs a case here, or it would pass the switch
    // and reach the success steps below.
    switch (luku) {
    case ProjektiLuku::eiProjekti:
        virhe = polku + ": not a valid project file";
        return false;
    case ProjektiLuku::virheellinen:
    case ProjektiLuku::katkennut:
    case ProjektiLuku::ulkopuolista:
    case ProjektiLuku::idKahdesti:
    case ProjektiLuku::idTyhja:
    case ProjektiLuku::lukkari:
        virhe = polku + ": " + projektiLuvunSyy(luku);
        return false;
    case ProjektiLuku::ok:
        break;
    }
    muistaProjektiTiedosto(app, polku);
    app.tiedostolukkarinimi.clear();
    // Set after muistaProjektiTiedosto, which clears the flag; before it, the mark of a mended
    // file would be lost.
    app.tietojamuutettuPR = !korjaus.tyhja();
    if (ilmoitus)
        *ilmoitus =
            korjaus.tyhja() ? std::string() : polku + ": " + projektinKorjauksenViesti(korjaus);
    return true;
}

bool tallennaProjektiTiedostoon(const std::string& polku, AppData& app, std::string& virhe)
{
    const std::string teksti = keraaVietavat(app, kelloSekunnit());
    if (!kirjoitaNimeten(polku, teksti, virhe))
        return false;
    muistaProjektiTiedosto(app, polku);
    return true;
}

bool lataaLukkariTiedosto(const std::string& polku, AppData& app, std::string& virhe,
                          std::string* ilmoitus)
{
    std::string teksti;
    if (!lueNimeten(polku, teksti, virhe))
        return false;
    LukkarinKorjaus korjaus;
    // The callback that could ask about a differing project id answers yes at once, which is how a
    // file with another id gets through.
    const LukkariLuku luku = sijoitaLukkariTuodut(
        app, teksti, [] { return true; }, &korjaus);
    switch (luku) {
    case LukkariLuku::korvattu:
        // Unlike the project loader, this path does not call its muista function, so a caller that
        // wants the file remembered does that itself.
        if (ilmoitus)
            *ilmoitus =
                korjaus.tyhja() ? std::string() : polku + ": " + lukkarinKorjauksenViesti(korjaus);
        return true;
    case LukkariLuku::eiOsumaOsiota:
        virhe = polku + ": the file holds no placements section";
        return false;
    case LukkariLuku::katkennut:
    case LukkariLuku::vioittunut:
    case LukkariLuku::ulkopuolista:
    case LukkariLuku::numeroVaarin:
    case LukkariLuku::projekti:
        virhe = polku + ": " + lukkariLuvunSyy(luku);
        return false;
    // These two leave the switch for the general message after it, while the other cases return on
    // their own.
    case LukkariLuku::eiValidi:
    case LukkariLuku::hylatty:
        break;
    }
    virhe = polku + ": not a valid timetable file";
    return false;
}

bool tallennaLukkariTiedostoon(const std::string& polku, AppData& app, std::string& virhe)
{
    const std::string teksti = keraaLukkarivietavat(app);
    // An empty text means no placements. Stopping before the write keeps a file already at polku
    // from being replaced by an empty one.
    if (teksti.empty()) {
        virhe = "the timetable has no placements to save";
        return false;
    }
    if (!kirjoitaNimeten(polku, teksti, virhe))
        return false;
    muistaLukkariTiedosto(app, polku);
    return true;
}
