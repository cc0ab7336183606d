#pragma once
// The web-page export: one page per teacher, class, classroom and course,
// the index page and the style sheet, written into a folder.

#include <cstdint>
#include <functional>
#include <string>

struct AppData;

// The 21 settings of one export, in the order the settings window reads them.
struct HtmlVientiAsetukset {
    bool teeOpettajat = true, teeRyhmat = true, teeTilat = true, teeAineet = true;
    std::string taustavari, tekstivari, taustaviikonpaiva, taustaaikaotsikot, taustaopptunnit;
    int32_t kehystapa = -1, kehysleveys = 0;
    std::string otsifontti, aikaotsifontti, tuntifontti;
    std::string otsiformaatti, aikaotsiformaatti, tuntiformaatti;
    std::string otsikoko, aikaotsikoko, tuntikoko;
    bool teeCSS = true;
};

struct HtmlVientiTulos {
    std::string virhe;        // empty: every file asked for was written
    bool keskeytetty = false; // stopped by the caller between pages
    int sivuja = 0;           // timetable pages written
};

// Writes the style sheet (when asked), the pages and index.html into kansio
// (an existing folder). paivays is the short date shown on every page.
// jatketaanko is asked before each page; false stops the passes (the index
// is still written). edistyminen(tehty, kaikkiaan) after each page. Never
// throws for a file that cannot be written: the error comes back in virhe.
HtmlVientiTulos teeHTMLsarja(const AppData& app, const HtmlVientiAsetukset& asetukset,
                             const std::string& kansio, const std::string& paivays,
                             const std::function<bool()>& jatketaanko = {},
                             const std::function<void(int, int)>& edistyminen = {});
