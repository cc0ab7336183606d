// Project and timetable files by path, for tools and windows. Each returns
// true on success and otherwise puts in virhe a one-line reason that names the
// file once ("a.ljpr: No such file or directory"); a failed read leaves app
// unchanged, a failed write leaves the change flag set.
#pragma once

#include "model/appdata.h"
#include "model/levy.h"

#include <string>

// Reads a project file; on success the records and id are the file's, osut is
// empty, tiedostonimi/nauttonimi name the file, tietojamuutettuPR is false
// and the remembered timetable file is forgotten. A file that had to be
// mended as it was read (projektitiedosto.h) counts as changed, and the
// message about it, naming the file, goes to ilmoitus; else ilmoitus is
// emptied.
bool lataaProjektiTiedosto(const std::string& polku, AppData& app, std::string& virhe,
                           std::string* ilmoitus = nullptr);

// Writes the project atomically (temp file beside the target, then rename);
// makes a project id when there is none. On success clears tietojamuutettuPR
// and remembers the file (tiedostonimi, nauttonimi).
bool tallennaProjektiTiedostoon(const std::string& polku, AppData& app, std::string& virhe);

// Replaces app.osut by the placements of a timetable file, whatever its
// project id; the id question is the caller's (lukkaritiedosto.h). The
// message about a file that had to be mended as it was read goes to
// ilmoitus, naming the file; else ilmoitus is emptied.
bool lataaLukkariTiedosto(const std::string& polku, AppData& app, std::string& virhe,
                          std::string* ilmoitus = nullptr);

// Writes the timetable atomically; fails when osut is empty. On success clears
// tietojamuutettuLJ and remembers the file (tiedostolukkarinimi).
bool tallennaLukkariTiedostoon(const std::string& polku, AppData& app, std::string& virhe);

// The file state after a project file was read or written: polku is the
// remembered file, its name the display name, and the project counts as saved.
void muistaProjektiTiedosto(AppData& app, const std::string& polku);
// The same for the timetable file.
void muistaLukkariTiedosto(AppData& app, const std::string& polku);
