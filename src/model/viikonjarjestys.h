// The week of periods kept in weekday and start order: whatever adds,
// imports or renames a period passes the list it would make through here,
// then through vaihdaTuntiajat, so ids stay positions in an ordered week and
// one weekday and start is one period.
#pragma once

#include "model/records.h"
#include "model/tuntiaikavaihto.h"

#include <cstdint>
#include <string>
#include <vector>

struct AppData;

// A period named without a day word and the name it took: "07:05-07:50"
// and "Fr 07:05-07:50".
struct AnnettuPaivasana {
    std::string ennen;
    std::string jalkeen;
    bool operator==(const AnnettuPaivasana&) const = default;
};

struct JarjestettyViikko {
    std::vector<resurssi> jaksot;
    // Periods left out as their weekday and start came earlier in the list.
    int32_t pois = 0;
    // Periods named without a day word that were given their day's word,
    // so the sort moves none of them to another day.
    int32_t paivasanat = 0;
    // The first of them, for the planner to read (at most naytettavatSanat).
    std::vector<AnnettuPaivasana> annetutSanat;
    static constexpr size_t naytettavatSanat = 3;
    // The position in the given list of each period kept, in the new order.
    std::vector<size_t> lahteet;
};

// The periods sorted stably by weekday, then by start, as jaksojenAjat
// reads them, the first of each weekday and start kept and the later ones
// left out. A period named without a day word is first given the word of
// its day (the first period of its weekday that has one), so it keeps the
// weekday it was read on. A period whose start cannot be read stays after the period
// listed before it on its day and is never left out: nothing tells its
// time, so nothing makes it the same as another.
JarjestettyViikko jarjestaViikko(std::vector<resurssi> jaksot,
                                 const std::vector<std::string>& paivalistat);

struct ViikonVaihto {
    TuntiaikaVaihto vaihto;
    // As in JarjestettyViikko: so a window finds the period it added or
    // renamed at its new place (id = place + 1).
    int32_t pois = 0;
    int32_t paivasanat = 0;
    std::vector<AnnettuPaivasana> annetutSanat;
    std::vector<size_t> lahteet;
    bool muuttui = false; // the week was put in place

    // The new id of the period given at position i; 0 when it was left out.
    int32_t uusiId(size_t i) const;

    // Lessons leave their time or unavailable times are dropped: the planner
    // is asked first.
    bool menettaa() const { return vaihto.korjaus.osumat > 0 || vaihto.korjaus.varatutAjat > 0; }
};

// The ordered week put in place of the project's (vaihdaTuntiajat with the
// weekday lists tunnetutPaivalistat gives). A list that orders to nothing
// changes nothing.
ViikonVaihto vaihdaViikko(AppData& app, std::vector<resurssi> ehdokkaat);
// What vaihdaViikko would do, on a copy: the project is not changed.
ViikonVaihto koeViikonVaihto(const AppData& app, std::vector<resurssi> ehdokkaat);

// The question asked before a change of the week that loses something:
// "272 lessons lose their time and 7 unavailable times are dropped. Make the
// new week?"; empty when nothing is lost.
std::string viikonVaihdonKysymys(const ViikonVaihto& v);

// What the planner is told of the periods the change gave their day's word:
// "1 period named without its weekday was given its day's word:
// 07:05-07:50 → Fr 07:05-07:50."; empty when none took one.
std::string paivasanojenRivi(const ViikonVaihto& v);
