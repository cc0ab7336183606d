// Geometry of a drawn timetable week: day columns, period rows, the cell
// under a point, and the arithmetic of the display window's scroll bar and
// height. Shared by the screen, the printer and the mouse handling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

// Text lines per cell: 1 plus one for each optional line shown.
int32_t rivienMaara(bool toinenrivi, bool kolmasrivi);

struct RuudukonMitat {
    int32_t L = 1;        // text lines per cell
    int32_t h = 20;       // row height
    int32_t c = 100;      // column width
    int32_t o = 0;        // top offset
    int32_t N = -1;       // last index of the periods
    int32_t S = 0;        // period rows (periods of the first day)
    int32_t ekaPaiva = 1; // day index 1..7 of the first period
    int32_t vikaPaiva = 5;
    std::vector<std::string> aikaTekstit; // time label per row
    std::vector<int32_t> ruudut;          // period of each cell, column by column (Viikko::ruudut)
    std::vector<int32_t> haltijat; // the period holding each period's cell (Viikko::haltijat)
    std::vector<std::string> paivanNimet; // heading per day column shown
    std::vector<int32_t> gridix;          // column lines, left to right
    std::vector<int32_t> gridiy;          // row lines, top to bottom, unscrolled
    int32_t X = 0;                        // right edge
    int32_t Y = 0;                        // bottom edge
    int32_t leveys = 5;
    int32_t korkeus = 0;

    bool onJaksoja() const { return N >= 0; }
    int32_t paivia() const { return vikaPaiva - ekaPaiva + 1; }
    // The period id at a cell; past N + 1 where no period stands.
    int32_t jaksoPaikassa(int32_t sarake, int32_t rivi) const;
};

// The grid of the week (viikko.h) in app's periods; with no periods only L,
// h, c and o are set.
RuudukonMitat laskeRuudukko(const AppData& app, bool toinenrivi, bool kolmasrivi, bool tulostus);

// Period id of the cell whose top-left corner is exactly (x, y); 0 when no
// cell has that corner, -1 when no grid has been drawn. The cells are the
// week's (Viikko::ruudut, with its jaksoja); without them ids run down one
// column and on into the next.
int32_t aikaIDgridista(const std::vector<int32_t>& gridix, const std::vector<int32_t>& gridiy,
                       int32_t x, int32_t y, const std::vector<int32_t>& ruudut = {},
                       int32_t jaksoja = 0);

// The line at which the cell holding the coordinate starts; 0 at or past
// the last line or with fewer than two lines.
int32_t solunAlku(const std::vector<int32_t>& viivat, int32_t kohta);

// Period id of the cell under a point of the grid (y without scroll);
// 0 outside the cells, -1 with no grid. Cells as above.
int32_t aikaPisteessa(const std::vector<int32_t>& gridix, const std::vector<int32_t>& gridiy,
                      int32_t x, int32_t y, const std::vector<int32_t>& ruudut = {},
                      int32_t jaksoja = 0);

struct RullausArvot {
    int32_t maksimi = 0;
    int32_t rivi = 20;
    int32_t sivu = 20;
};

// Scroll bar range for a canvas of height H in a window of height W.
RullausArvot rullausArvot(int32_t L, int32_t H, int32_t W);

// Snaps a new scroll value v to whole rows of height s, L being the value
// last applied: a move down by less than a row goes a full row down.
int32_t rullausAskeleen(int32_t v, int32_t L, int32_t s);

// The window height that fits a canvas of height C on a screen of available
// height A; the open font panel asks for 400 at least.
int32_t sovitettuKorkeus(int32_t A, int32_t C, bool fonttipaneeliAuki);

// Scale of a drawing onto a page, both in points: 1, or less when it
// would not fit.
double sivunMittakaava(double piirrosLeveys, double piirrosKorkeus, double sivuLeveys,
                       double sivuKorkeus);
