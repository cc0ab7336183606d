// The Help menu's documents: the manual, the tutorial (each with a Finnish
// version under "fi.lproj" when the program runs in Finnish), the read-me and
// the licence text, looked up in the program's resources folder and handed
// to the desktop. A missing document is reported by a numbered message.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The resources folder: share/tuntikaari beside the program (the build tree)
// or one level up (installed), else the build tree's share folder.
QString resurssikansio();
QString etsiResurssikansio(const QString& ohjelmanKansio);
void asetaResurssikansio(const QString& kansio); // tests

void avaaOhjeTiedosto();
void avaaTutorialTiedosto();
void avaaReadMeTiedosto();
void avaaLisenssiTiedosto();

// How a found document is opened (the desktop by default); for tests. The
// opener tells whether it could open the document; when not, the user is
// told which document and where it is.
void asetaDokumentinAvaaja(std::function<bool(const QString& polku)> avaaja);

// The program that opens a document, given its path as its one argument,
// where the desktop's own call cannot tell a failure ("xdg-open" on Linux
// and the BSDs; empty elsewhere: the desktop's call). It runs in the
// background; an exit status other than 0, a crash or a failed start is
// reported like any document that did not open. For tests.
void asetaAvausOhjelma(const QString& ohjelma);
QString avausOhjelma();
// Documents being opened: the desktop still being asked or the opener
// still running.
int avauksiaKesken();

// Before the opener program runs, the desktop is asked which program opens
// the document's type (a MIME type such as "application/pdf"): its name, ""
// when the desktop has none, which is reported without running the opener,
// or nullopt when it cannot tell, and the opener decides. By default
// "xdg-mime query default" where the opener is xdg-open, run in the
// background under the busy cursor. For tests, a function that answers at
// once; an empty function brings the default back.
using OhjelmanHaku = std::function<std::optional<QString>(const QString& tyyppi)>;
void asetaOhjelmanHaku(OhjelmanHaku haku);
