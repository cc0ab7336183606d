// The older web-page writer: one page per teacher, class, classroom and
// course and an index page, with the colours and fonts written into every
// page and no style sheet. No command reaches it; it stays beside the
// current writer (sivusto.h) and takes the same settings less the style
// sheet switch.
#pragma once

#include "html/sivusto.h"
#include "html/vanhatyyli.h"
#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <vector>

// What one run prepares once for all of its pages.
struct VanhaSivupohja {
    std::string taustavari, tekstivari; // six hexadecimal digits each, without "#"
    std::string reunus;                 // the index table's border attribute
    TagiPari otsikkofontti, solufontti;
    // The texts below are escaped and converted, ready for the page.
    std::string otsikko;          // page title
    std::string paluuteksti;      // the link back to index.html
    std::string paivitettyteksti; // before the date
    std::string hakemistootsikko; // title and heading of index.html
    std::string paivays;          // the short date of the run
};

VanhaSivupohja teeVanhaSivupohja(const HtmlVientiAsetukset& asetukset, const std::string& paivays);

// One resource's page around its timetable; nimi is the page name as the
// index lists it (koodaaHtmlTekstiksi of the resource's name).
std::string teeVanhaSivu(const VanhaSivupohja& pohja, const std::string& nimi,
                         const std::string& taulukko);

// index.html: a one-column table linking tiedostot[k] by nimet[k].
std::string teeVanhaHakemisto(const VanhaSivupohja& pohja,
                              const std::vector<std::string>& tiedostot,
                              const std::vector<std::string>& nimet);

struct VanhaVientiTulos {
    // Empty when every page and index.html were written; else the file that
    // could not be written and the system's reason ("ttr5.html: No space left
    // on device"). The run stops there: the pages before it stay, and
    // index.html is not written.
    std::string virhe;
    int sivuja = 0; // timetable pages written
};

// Writes the pages of the kinds the settings choose, teachers, classes,
// classrooms and courses in this order and each kind in list order
// ("tto", "ttr", "ttt" or "ttk", the id and ".html"), then index.html, into
// kansio (an existing folder). Each page's timetable is the current writer's
// (HtmlLukkarit). paivays is the short date shown on every page.
VanhaVientiTulos teeHTMLsarjaVanha(const AppData& app, const HtmlVientiAsetukset& asetukset,
                                   const std::string& kansio, const std::string& paivays);
