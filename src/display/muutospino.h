// The undo stack of one display window: classroom changes and moves of
// placements, newest last. A record names its placement by position in osut,
// so each is checked against the placement it was made for before it is
// used, and the window empties the stack whenever osut is replaced.
#pragma once

#include "model/undoluokka.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct AppData;

class Muutospino
{
  public:
    // The placement at indeksi had period vanhaAika, and the moved-by-hand
    // mark kasinSiirretty, before a move.
    void lisaaAikamuutos(const AppData& app, int32_t indeksi, int32_t vanhaAika,
                         bool kasinSiirretty);
    // The placement at indeksi had classroom vanhaTila before a change.
    void lisaaTilamuutos(const AppData& app, int32_t indeksi, int32_t vanhaTila);

    // What stands in the way of taking back the newest record, as a drop
    // is tested (model/siirto.h): the lessons at the period a move would go
    // back to, the lessons beside it for a classroom. Another window may
    // have filled that cell since. 0 when nothing does or there is no record.
    unsigned viimeisimmanEsteet(const AppData& app) const;

    // Takes back the newest record: a move gets its period and its
    // moved-by-hand mark back, a classroom change its classroom (the caller
    // marks the timetable changed and its scores pending). A record
    // whose placement is no longer there is dropped without touching osut;
    // one that would double-book (viimeisimmanEsteet) stays, and nothing
    // changes. True when something was restored.
    bool peruViimeisin(AppData& app);

    void tyhjenna() { poistettu.clear(); }
    bool tyhja() const { return poistettu.empty(); }
    size_t koko() const { return poistettu.size(); }

  private:
    struct Merkinta {
        undoluokka tieto;
        int32_t aineenID = 0;        // the course of the placement, to recognise it
        bool kasinSiirretty = false; // the mark before a move
    };
    void lisaa(const AppData& app, undoluokka tieto, bool kasinSiirretty = false);

    std::vector<Merkinta> poistettu;
};
