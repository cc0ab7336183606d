// The drawing of one timetable as a list of filled rectangles and texts, the
// same for the screen and the printer: the painter only carries it out.
#pragma once

#include "display/ruudukko.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AppData;
class LukkarienOsumat;
class Nimisto;

enum class Fontti {
    otsikko,     // day names and time labels
    alaviite,    // the "Printed in" line
    teksti,      // cell lines and the count line
    nimiotsikko, // the name above a printed timetable
};

struct PiirtoLaatikko {
    int32_t x, y, leveys, korkeus;
};

struct PiirtoTeksti {
    int32_t x, y; // y is the baseline
    std::string teksti;
    Fontti fontti;
    // The font's share of its size the text is drawn at, about (x, y): below
    // 1 only for a time label made smaller to fit its column.
    double mittakaava = 1.0;
};

using TekstinLeveys = std::function<double(const std::string&, Fontti)>;

struct PiirtoAsetukset {
    bool toinenrivi = true;
    bool kolmasrivi = true;
    bool tulostus = false;
    int32_t rullaus = 0;  // pixels scrolled up; 0 when printing
    std::string alaviite; // "Printed in" and the date
};

struct Piirros {
    std::vector<PiirtoLaatikko> laatikot;
    std::vector<PiirtoTeksti> tekstit;
    RuudukonMitat mitat;
    // Set only when the project has placements and a timetable was gathered.
    bool koottu = false;
    std::string kenenlukkari;
    int32_t porukankoko = 0;
    std::vector<int32_t> paikkojenOsumaIDt;
    int32_t tunteja = 0; // cells that hold a lesson
};

// The timetable of kind laji (0 teacher, 1 class, 3 classroom, 4 course) and
// id; any other kind draws the empty week. The names come from nimet, made
// once for the app by a caller that draws many timetables (a print, a redraw
// of the screen): a table of every name of a large school costs more than
// the drawing itself. A print gathers the lessons from osumat, made once for
// all its pages; without it they are looked for in the whole of osut.
Piirros teeLukkariPiirros(const AppData& app, const Nimisto& nimet, int32_t laji, int32_t id,
                          const PiirtoAsetukset& asetukset, const TekstinLeveys& leveys,
                          const LukkarienOsumat* osumat = nullptr);
// The same with a name table of its own, for a single drawing.
Piirros teeLukkariPiirros(const AppData& app, int32_t laji, int32_t id,
                          const PiirtoAsetukset& asetukset, const TekstinLeveys& leveys);
