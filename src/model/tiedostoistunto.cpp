/*
 * Runs the File commands on an AppData, while everything shown or asked goes through the
 * TiedostoYmparisto the caller passes in. Openers get a path, read the whole text, hand it to
 * sijoitaTuodut or sijoitaLukkariTuodut, and change the remembered file names only after a result
 * that replaced data. Saving turns the AppData into text, writes it and then records the file
 * through the muista functions. The flags tietojamuutettuPR and tietojamuutettuLJ link the parts:
 * opening and saving set or clear them, and tallennusvaroituscheckaus asks according to them, so
 * it has to run before a command that replaces data.
 */
#include "model/tiedostoistunto.h"

#include "model/jaksonaika.h"
#include "model/lukkaritiedosto.h"
#include "model/projektiid.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"
#include "model/tiedostot.h"
#include "model/viitteet.h"
#include "texts/tk_kielet.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

bool TiedostoYmparisto::lue(const std::string& polku, std::string& sisalto, std::string& virhe)
{
    return lueKokoTiedosto(polku, sisalto, virhe);
}

bool TiedostoYmparisto::kirjoita(const std::string& polku, const std::string& sisalto,
                                 std::string& virhe)
{
    return kirjoitaAtomisesti(polku, sisalto, virhe);
}

bool TiedostoYmparisto::kansioOlemassa(const std::string& polku)
{
    // The error_code overload does not throw on a file system error: a path that cannot be
    // examined counts as no folder, and so does an empty one.
    std::error_code ec;
    return fs::is_directory(polku, ec);
}

std::string TiedostoYmparisto::dokumenttikansio()
{
    const char* koti = std::getenv("HOME");
    // Without HOME the answer is empty, so a dialog may be given a start folder that names
    // nothing.
    if (!koti)
        return {};
    const fs::path dokumentit = fs::path(koti) / "Documents";
    return kansioOlemassa(dokumentit.string()) ? dokumentit.string() : std::string(koti);
}

int64_t TiedostoYmparisto::nyt()
{
    return kelloSekunnit();
}

namespace
{

std::string kansioOf(const std::string& polku)
{
    // "/t/a.ljpr" gives "/t"; a bare "a.ljpr" gives an empty string.
    return fs::path(polku).parent_path().string();
}

// The name the save dialog offers: the file's own, or for a timetable not
// saved yet its project's name, as the two belong together.
std::string tallennusEhdotus(const AppData& app, bool lukkari)
{
    const std::string& muistettu = lukkari ? app.tiedostolukkarinimi : app.tiedostonimi;
    if (!muistettu.empty())
        return tiedostonNimi(muistettu);
    // Only the last extension changes: "/t/spring.2008.ljpr" suggests "spring.2008.ljlj". With no
    // project file either, the result is empty.
    if (lukkari && !app.tiedostonimi.empty())
        return fs::path(tiedostonNimi(app.tiedostonimi)).replace_extension("ljlj").string();
    return {};
}

std::string avausKansio(const AppData& app, TiedostoYmparisto& ymp)
{
    return app.projektiKansio.empty() ? ymp.dokumenttikansio() : app.projektiKansio;
}

} // namespace

bool lueTiedosto(AppData& app, TiedostoYmparisto& ymp)
{
    const std::optional<std::string> polku =
        ymp.valitseAvattava(TiedostoLaji::projekti, avausKansio(app, ymp));
    if (!polku)
        return false;
    return avaaProjektiPolusta(app, *polku, ymp);
}

bool avaaProjektiPolusta(AppData& app, const std::string& polku, TiedostoYmparisto& ymp)
{
    std::string teksti, virhe;
    if (!ymp.lue(polku, teksti, virhe)) {
        ymp.naytaViesti(TiedostoViesti::lukuEpaonnistui, polku, virhe);
        return false;
    }
    ProjektinKorjaus korjaus;
    const ProjektiLuku luku = sijoitaTuodut(app, std::move(teksti), &korjaus);
    // A result with a reason text is told as a failed read, any other that is not ok as an invalid
    // project. The reason is looked at first, since the plain test against ok would catch both
    // kinds.
    if (const std::string syy = projektiLuvunSyy(luku); !syy.empty()) {
        ymp.naytaViesti(TiedostoViesti::lukuEpaonnistui, polku, syy);
        return false;
    }
    if (luku != ProjektiLuku::ok) {
        ymp.naytaViesti(TiedostoViesti::eiValidiProjekti, polku, {});
        return false;
    }
    app.projektiKansio = kansioOf(polku);
    // This clears tietojamuutettuPR, so the check for mending has to come after it; the other way
    // round a mended project would count as saved.
    muistaProjektiTiedosto(app, polku);
    app.tiedostolukkarinimi.clear();
    app.tietojamuutettuLJ = false; // the placements went with the project
    if (!korjaus.tyhja())
        app.tietojamuutettuPR = true;
    // Periods whose start cannot be read are named too, though nothing was
    // mended for them: the week stands as the file has it.
    const std::string korjattu = projektinKorjauksenViesti(korjaus);
    const std::string alut = lukemattomatAlut(app);
    // One message carries both texts, with a line break between them only when neither is empty.
    if (!korjattu.empty() || !alut.empty())
        ymp.naytaViesti(TiedostoViesti::luettuKorjaten, polku,
                        korjattu + (korjattu.empty() || alut.empty() ? "" : "\n") + alut);
    return true;
}

bool tuoLukkariTiedosto(AppData& app, TiedostoYmparisto& ymp, ViiteKorjaus* korjaus)
{
    const std::optional<std::string> polku =
        ymp.valitseAvattava(TiedostoLaji::lukkari, avausKansio(app, ymp));
    if (!polku)
        return false;
    // Kept as soon as a file is picked, before it is read, so the next open dialog starts there
    // even when this file is refused.
    app.projektiKansio = kansioOf(*polku);
    return avaaLukkariPolusta(app, *polku, ymp, korjaus);
}

bool avaaLukkariPolusta(AppData& app, const std::string& polku, TiedostoYmparisto& ymp,
                        ViiteKorjaus* korjaus)
{
    std::string teksti, virhe;
    bool korvattu = false;
    LukkarinKorjaus tekstit;
    if (!ymp.lue(polku, teksti, virhe)) {
        ymp.naytaViesti(TiedostoViesti::lukuEpaonnistui, polku, virhe);
    } else {
        // The id question goes in as a callback, so it is asked from within the reading. A result
        // that is neither eiValidi nor has a reason ends without a message.
        const LukkariLuku tulos = sijoitaLukkariTuodut(
            app, teksti, [&] { return ymp.kysyAvataankoSilti(); }, &tekstit);
        if (tulos == LukkariLuku::eiValidi)
            ymp.naytaViesti(TiedostoViesti::eiValidiLukkari, polku, {});
        else if (const std::string syy = lukkariLuvunSyy(tulos); !syy.empty())
            ymp.naytaViesti(TiedostoViesti::lukuEpaonnistui, polku, syy);
        korvattu = tulos == LukkariLuku::korvattu;
    }
    // Placements kept (a refused or declined file) keep their changes.
    if (korvattu) {
        app.tiedostolukkarinimi = polku;
        // Cleared first, as the mending below may set it again. tietojamuutettuPR is only raised
        // here, since the project may hold unsaved changes from before the import.
        app.tietojamuutettuLJ = false;
        // A timetable saved before records were deleted names them still:
        // it is mended now, and what was mended counts as changed.
        const ViiteKorjaus k = korjaaViitteet(app);
        if (k.aineet > 0 || k.varatutAjat > 0)
            app.tietojamuutettuPR = true;
        if (k.osumat > 0)
            app.tietojamuutettuLJ = true;
        // Written only when osut was replaced; after a false return the caller's counts are what
        // they were.
        if (korjaus)
            *korjaus = k;
        if (!tekstit.tyhja()) {
            app.tietojamuutettuLJ = true;
            ymp.naytaViesti(TiedostoViesti::luettuKorjaten, polku,
                            lukkarinKorjauksenViesti(tekstit));
        }
    }
    return korvattu;
}

void aloitaUusiProjekti(AppData& app)
{
    // The reset comes before the flags, so both end up false whatever it does to them.
    app.nollaaAikaisemmat();
    app.tiedostonimi.clear();
    app.tiedostolukkarinimi.clear();
    app.nauttonimi.clear();
    app.tietojamuutettuPR = false;
    app.tietojamuutettuLJ = false;
}

TallennusTulos tallennaTiedosto(AppData& app, bool saveAs, bool lukkari, TiedostoYmparisto& ymp)
{
    const std::string& muistettu = lukkari ? app.tiedostolukkarinimi : app.tiedostonimi;
    const TiedostoLaji laji = lukkari ? TiedostoLaji::lukkari : TiedostoLaji::projekti;
    std::optional<std::string> polku;
    // The folder test stands last because it needs a remembered name. With "/usb/a.ljpr"
    // remembered and "/usb" gone, the dialog shows instead of a write that would fail.
    if (saveAs || muistettu.empty() || !ymp.kansioOlemassa(kansioOf(muistettu))) {
        polku =
            ymp.valitseTallennettava(laji, ymp.dokumenttikansio(), tallennusEhdotus(app, lukkari));
        // Every project written through the dialog gets an id of its own.
        if (polku && !lukkari)
            app.projektiID.clear();
    } else {
        // A copy is needed: the muista functions below assign to the same field that muistettu
        // refers to.
        polku = muistettu;
    }
    // A project without an id gets one even when the dialog was cancelled.
    const std::string teksti = lukkari ? keraaLukkarivietavat(app) : keraaVietavat(app, ymp.nyt());
    if (!polku)
        return TallennusTulos::peruttu;
    std::string virhe;
    // A failed write returns before the muista functions, which are what clears the flag and
    // changes the remembered name.
    if (!ymp.kirjoita(*polku, teksti, virhe)) {
        ymp.naytaViesti(TiedostoViesti::kirjoitusEpaonnistui, *polku, virhe);
        return TallennusTulos::epaonnistui;
    }
    if (lukkari)
        muistaLukkariTiedosto(app, *polku);
    else
        muistaProjektiTiedosto(app, *polku);
    return TallennusTulos::tallennettu;
}

std::string vientikansionAlku(const AppData& app, TiedostoYmparisto& ymp)
{
    // The folders stand in order of preference. A project without a file adds an empty string,
    // which is skipped before the disk is asked.
    for (const std::string& kansio :
         {app.htmlKansio, app.tiedostonimi.empty() ? std::string() : kansioOf(app.tiedostonimi)})
        if (!kansio.empty() && ymp.kansioOlemassa(kansio))
            return kansio;
    return ymp.dokumenttikansio();
}

bool tallennusvaroituscheckaus(AppData& app, bool vainLukkari, TiedostoYmparisto& ymp)
{
    // The project comes first, and a cancel here skips the timetable question. With both flags
    // set, saving the project and answering alaTallenna for the timetable gives false, with
    // tietojamuutettuLJ still set.
    if (app.tietojamuutettuPR && !vainLukkari) {
        switch (ymp.kysyTallennetaanko(TiedostoLaji::projekti)) {
        case TallennusVastaus::tallenna:
            // With saveAs false a remembered file in an existing folder is written without a
            // dialog. A cancelled dialog and a failed write both stop the command, so it cannot
            // replace changes the user wanted saved.
            if (tallennaTiedosto(app, false, false, ymp) != TallennusTulos::tallennettu)
                return true;
            break;
        case TallennusVastaus::alaTallenna:
            // The changes stay in memory until something replaces them, and
            // so does their flag: the command may not replace them at all.
            break;
        // An answer outside the enum is taken as peruuta, which keeps the data.
        case TallennusVastaus::peruuta:
        default:
            return true;
        }
    }
    if (app.tietojamuutettuLJ) {
        switch (ymp.kysyTallennetaanko(TiedostoLaji::lukkari)) {
        // Unlike the project, the timetable is saved with saveAs true, so the dialog shows even
        // when a timetable file is remembered.
        case TallennusVastaus::tallenna:
            // With no placements there is nothing to write: go on, flag set.
            if (!app.osut.empty() &&
                tallennaTiedosto(app, true, true, ymp) != TallennusTulos::tallennettu)
                return true;
            break;
        case TallennusVastaus::alaTallenna:
            break;
        case TallennusVastaus::peruuta:
        default:
            return true;
        }
    }
    return false;
}
