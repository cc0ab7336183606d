// Printing timetables: the page setup and print dialogs once per job, then
// one timetable per page, drawn by the same painter as the screen.
#pragma once

#include "display/gui/lukkaripiirtaja.h"
#include "display/tulostettavat.h"

#include <functional>
#include <vector>

class QPrinter;
class QString;
class QWidget;
struct AppData;

namespace tulostus
{

// Readies the printer for a job: the page setup dialog while no page setup
// is stored, then the print dialog (system printers and PDF files). False
// when the user cancels either.
bool valmisteleTulostin(QPrinter& tulostin, QWidget* isanta);

// Tests answer the dialogs through a hook instead: it sets the printer up
// and says whether to print. An empty hook brings the real dialogs back.
void asetaTulostinKoukku(std::function<bool(QPrinter&)> koukku);

// Told after each page the pages drawn and all of them; false stops the
// print before the next page.
using JatketaankoTulostusta = std::function<bool(int tehty, int kaikki)>;

// Draws the timetables on the printer, one per page, each scaled down when
// it would not fit the page, with one name table for the whole job. A PDF
// file goes through the file layer as a save does: a target it refuses ends
// the print before a page, and the PDF is written under a temporary name
// beside the file chosen and renamed into place after its last page, so a
// print that stops or fails leaves no part of a file and an older file of
// that name as it was. Returns the number of pages printed; 0 when stopped or
// failed, and then in virhe why it failed ("FILE: reason"), empty when it
// was stopped.
int tulostaSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                 const std::vector<Tulostettava>& lista,
                 const JatketaankoTulostusta& jatketaanko = {}, QString* virhe = nullptr);

// More pages than this show their progress, with a Cancel that stops the
// print between pages.
inline constexpr int edistyminenNakyyYli = 5;

// The whole job: dialogs, then the pages; a failure is shown in a message.
// Returns the pages printed.
int tulosta(const NayttoFontit& fontit, const AppData& app, const std::vector<Tulostettava>& lista,
            QWidget* isanta);

} // namespace tulostus
