// Printing timetables: the page setup and print dialogs once per job, then
// one timetable per page, drawn by the same painter as the screen.
#pragma once

#include "display/gui/lukkaripiirtaja.h"
#include "display/tulostettavat.h"

#include <functional>
#include <vector>

class QPrinter;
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

// Draws the timetables on the printer, one per page, each scaled down when
// it would not fit the page. Returns the number of pages drawn.
int tulostaSivut(QPrinter& tulostin, const NayttoFontit& fontit, const AppData& app,
                 const std::vector<Tulostettava>& lista);

// The whole job: dialogs, then the pages. Returns the pages printed.
int tulosta(const NayttoFontit& fontit, const AppData& app, const std::vector<Tulostettava>& lista,
            QWidget* isanta);

} // namespace tulostus
