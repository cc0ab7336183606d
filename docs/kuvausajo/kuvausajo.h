// A scripted run for the help documents' screenshots: the documentation tool
// tuntikaari-screenshots starts the program and carries out the steps of a
// step file one by one, as a user would through the menus and controls, and
// saves pictures of its windows. scripts/screenshots drives it under Xvfb.
//
// One step a line, arguments after the first word split at " | ":
//   avaa FILE                 open a project or timetable file
//   komento NAME              a menu command, as chosen in the front window
//   odota MS                  let the program run for MS milliseconds
//   koko W H                  resize the front window
//   valitse TEXT              choose the row or pop-up entry showing TEXT
//   kirjoita LABEL | TEXT     type TEXT into the field beside LABEL
//   poimi LABEL | ITEM        choose ITEM from the picker beside LABEL's field
//   paina TEXT                click the button captioned TEXT (or with that
//                             tool tip); "#N" is the N-th icon button
//   veda X1 Y1 X2 Y2          drag with the mouse inside the front window
//   kuva FILE [| TITLE]       save a picture of the front window, or of the
//                             window whose title holds TITLE (none: skipped;
//                             "-": the modal window in front)
//   ruutu FILE                save a picture of the whole screen
//   sulje                     close the front dialog or window
//   lopeta                    end the program without saving anything
// Lines starting with "#" and empty lines are skipped. A step that finds
// nothing to act on is reported on standard error and the run goes on.
#pragma once

#include <QString>

#include <functional>

// Starts the run of the steps in askelTiedosto; avaaDokumentti opens a file
// the way a document handed over by the desktop is opened.
void aloitaKuvausajo(const QString& askelTiedosto,
                     std::function<void(const QString& polku)> avaaDokumentti);
