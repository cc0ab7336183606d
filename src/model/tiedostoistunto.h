// The File commands' decisions, free of any window: opening a project or a
// timetable, saving either, and the unsaved-changes check.
//
// How the shell uses them: it implements TiedostoYmparisto with Qt (file
// dialogs, the save-changes dialog, the project-id question, message boxes;
// disk and clock may stay the defaults), and the project document, which
// alone holds the writable project, calls them, for example:
//   File > Open:      if (!tallennusvaroituscheckaus(app, false, ymp)) lueTiedosto(app, ymp);
//   File > Import:    if (!tallennusvaroituscheckaus(app, true, ymp)) tuoLukkariTiedosto(app, ymp);
//   File > Save:      tallennaTiedosto(app, false, false, ymp);   Save As: (true, false)
//   File > Export:    tallennaTiedosto(app, false, true, ymp);    Export As: (true, true)
//   File > Quit:      cancel the quit when tallennusvaroituscheckaus(app, false, ymp) is true
//   desktop open:     check (vainLukkari false), then avaaProjektiPolusta / avaaLukkariPolusta
// where app is the document's own writable AppData; windows reach these
// through the document's file methods (lueProjekti, tuoLukkari, tallenna,
// kysyTallennus, avaaProjektiPolusta, avaaLukkariPolusta).
// After an opener returns true, the project document tells every window
// through its change signal (a new project, or new placements), and the
// windows refresh themselves from it. Everything runs on the main thread and
// never while laadintaOnMenossa.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <optional>
#include <string>

struct ViiteKorjaus;

enum class TiedostoLaji { projekti, lukkari };

// Messages the shell shows in words (texts from tk_kielet).
enum class TiedostoViesti {
    eiValidiProjekti,     // dialogiteksti_ei_validi_projekti, "Not a valid project file!"
    eiValidiLukkari,      // dialogiteksti_ei_validi_lukkari, "Not a valid timetable file!"
                          // (both after the file's name)
    lukuEpaonnistui,      // the file could not be read: name the file and the reason
    kirjoitusEpaonnistui, // the file could not be written: name the file and the reason
    luettuKorjaten,       // the file was read but had to be mended, or names periods
                          // whose start cannot be read: name the file and what was
                          // mended or named
};

// Answer of the save-changes dialog; closing it without a button is peruuta.
enum class TallennusVastaus { tallenna = 1, peruuta = 2, alaTallenna = 3 };

class TiedostoYmparisto
{
  public:
    virtual ~TiedostoYmparisto() = default;

    // Open dialog filtered by the kind's document type (".ljpr" / ".ljlj"),
    // starting in alkukansio; nullopt when cancelled.
    virtual std::optional<std::string> valitseAvattava(TiedostoLaji laji,
                                                       const std::string& alkukansio) = 0;
    // Save dialog ("Save", "Save the project"/"Save the timetable") starting in
    // alkukansio; ehdotus is the suggested name, empty for the kind's default
    // name ("untitled.ljpr"/"timetable.ljlj"). No extension is added.
    virtual std::optional<std::string> valitseTallennettava(TiedostoLaji laji,
                                                            const std::string& alkukansio,
                                                            const std::string& ehdotus) = 0;
    // The save-changes dialog about the project file or the timetable file.
    virtual TallennusVastaus kysyTallennetaanko(TiedostoLaji laji) = 0;
    // The "not a timetable for the current project" question; true only for
    // "Open after all" (the default button is "Don't open").
    virtual bool kysyAvataankoSilti() = 0;
    // A message box that names the file: "<tiedosto>: <syy>", or for the
    // validity messages (syy empty) "<tiedosto>: " and the message. For a
    // failed read or write syy is the reason alone (the system's, or that
    // the file was cut short or is damaged).
    virtual void naytaViesti(TiedostoViesti viesti, const std::string& tiedosto,
                             const std::string& syy) = 0;

    // Disk and clock; the defaults use the real ones (levy.h). virhe is the
    // reason alone, without the file's name.
    virtual bool lue(const std::string& polku, std::string& sisalto, std::string& virhe);
    virtual bool kirjoita(const std::string& polku, const std::string& sisalto, std::string& virhe);
    virtual bool kansioOlemassa(const std::string& polku);
    virtual std::string dokumenttikansio(); // $HOME/Documents, else $HOME
    virtual int64_t nyt();                  // whole seconds
};

// File > Open: dialog, then avaaProjektiPolusta. True when a project was read.
bool lueTiedosto(AppData& app, TiedostoYmparisto& ymp);
// A chosen project file: read it whole into a fresh project; only on success
// replace the project, remember the file and its folder, forget the timetable
// file and count both unchanged. Otherwise tell why and keep all. A file that
// had to be mended as it was read (projektitiedosto.h) is read, the planner
// is told what was mended, and the project counts as changed: the file stays
// as it was until it is saved. Periods whose start cannot be read are named
// under it (lukemattomatAlut), alone when nothing was mended; they change
// nothing.
bool avaaProjektiPolusta(AppData& app, const std::string& polku, TiedostoYmparisto& ymp);

// File > Import: dialog, then avaaLukkariPolusta. True when osut was replaced.
bool tuoLukkariTiedosto(AppData& app, TiedostoYmparisto& ymp, ViiteKorjaus* korjaus = nullptr);
// A chosen timetable file: the id question when ids differ; osut replaced only
// when the whole file read. Only then is the file remembered and the timetable
// counted unchanged, unless reading it had to mend it: the placements read are
// mended to name only records of the project (korjaaViitteet), which a
// timetable saved before a delete does not; the counts go to korjaus, and
// whatever was mended counts as changed.
bool avaaLukkariPolusta(AppData& app, const std::string& polku, TiedostoYmparisto& ymp,
                        ViiteKorjaus* korjaus = nullptr);

// File > New, after the check: empties the project and forgets both files,
// the project id and the display name; nothing counts as changed.
void aloitaUusiProjekti(AppData& app);

enum class TallennusTulos { tallennettu, peruttu, epaonnistui };

// Save, Save As, Export, Export As. The dialog shows when saveAs is set, no
// file is remembered, or the remembered file's folder is gone; a project saved
// through the dialog gets a new id. The flag is cleared and the file
// remembered only after the file was written.
TallennusTulos tallennaTiedosto(AppData& app, bool saveAs, bool lukkari, TiedostoYmparisto& ymp);

// Where the web export's folder question starts: the folder exported to
// last, else the folder of the project's file, else the documents folder;
// only a folder that exists.
std::string vientikansionAlku(const AppData& app, TiedostoYmparisto& ymp);

// Asks about unsaved project changes (unless vainLukkari) and then timetable
// changes. True means the caller's command is cancelled: Cancel, a closed
// dialog, or Save that saved nothing (except a timetable Save with no
// placements, which has nothing to write and goes on). Don't Save clears no
// flag: the data is still there until the command replaces it.
bool tallennusvaroituscheckaus(AppData& app, bool vainLukkari, TiedostoYmparisto& ymp);
