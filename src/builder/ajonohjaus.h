// Run control of a build: what each tick of the builder's timer does next,
// and a driver that runs a whole build without a window.
#pragma once

#include "builder/laadinta.h"

#include <atomic>
#include <cstdint>

// What the window knows when its timer ticks.
struct TikinTiedot {
    bool lopeta = false;          // the user asked to stop
    bool looppiKaynnissa = false; // the build loop is switched on
    bool osujaOn = false;         // osut holds placements
    LaadinnanTila tila;
};

enum class TikinToimi {
    eiMitaan,
    lopetaPysaytettyna, // closing sequence, stop form
    lopetaValmiina,     // closing sequence, finish form
    aloitaAlusta,       // create the placements from the courses, then a generation
    uusiSukupolvi,      // a generation on the placements as they stand
    loppurutistus,      // the final squeeze
};

// The tick's decision. Nothing listed yet starts over; a failed generation
// (whose periods were put back) is followed by a further generation on the
// same placements; a listed mean beneath the limit runs a generation, as does
// one at the limit while lessons the week could hold are without a time and
// the last listings still placed more (jaaneetLoppuun); a mean at or above it
// squeezes once and finishes on the next tick. A fault ends
// the run like a stop.
TikinToimi paataTikki(const TikinTiedot& t);

// What Start and New Timetable set up alike as a run begins on the timetable
// of `app` as it stands: the kept best (Start keeps the one it began from
// unless the run finds a better one), the warm-up, and the count of lessons
// left. Start goes straight to improvement steps only on a complete
// timetable; on one with lessons left, or none at all, it warms up as New
// Timetable does, and it goes on while the lessons it began without get
// fewer. Lessons standing at a time marked unavailable (osutVarattuinaAikoina)
// count as left: the generations place them again, and a timetable with
// them is never kept as the best. Start also takes the mean of the
// placements as its last listing, as the window shows it once the
// timetable is open.
void aloitaAjonTila(LaadinnanTila& tila, const AppData& app, bool uusi);
// A run starts counting its lessons left afresh, from those `osut` leave
// without a time now, so that a run begun on lessons left goes on placing
// them.
void aloitaJaaneidenLaskenta(LaadinnanTila& tila, const std::vector<osuma>& osut);

struct AjonAsetukset {
    uint64_t siemen = 0;
    double terveysraja = 10.0;
    bool uusi = true;               // New Timetable: start from scratch; else Start
    int64_t sukupolviaEnintaan = 0; // 0: no cap
    double sekunteja = 0;           // 0: no cap
    int64_t askeliaKerralla = 100;  // improvement steps in one generation
    bool tarkistaAskeleet = false;  // the self-check after every step (Laadinta::tarkista)
};

struct AjonTulos {
    enum Loppu { valmis, katkaistu, pysaytetty, virhe } loppu = valmis;
    int64_t sukupolvet = 0;  // generations run, the first one included
    int64_t epaonnistui = 0; // of them failed
    ListausSummat summat;
    int32_t ajatta = 0; // placements without a period
    double sekunnit = 0;
    double ensimmainenValmis = -1; // seconds to the first complete timetable; -1 for none
    bool parasPalautettu = false;  // the run ended on its kept best timetable
    VaiheAjat vaiheet;
};

// Runs a build as the timer would, without the waits: New Timetable (or
// Start), generations until the mean reaches the limit, the final squeeze.
// Stops at a cap (loppu katkaistu, with the timetable as the last
// generation left it) or when `lopeta` is set.
AjonTulos ajaLaadinta(AppData& app, const AjonAsetukset& asetukset,
                      const std::atomic<bool>* lopeta = nullptr,
                      LaadinnanTarkkailija* tarkkailija = nullptr);
