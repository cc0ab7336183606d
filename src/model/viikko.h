// The week as every output lays it out: the weekdays, the rows and their
// time texts, where each period stands, the period table that the builder's
// passes and the optimising tools read, and what a lesson cell says. The
// screen, the printer, both web writers and the tools take it from here, so
// a change to the week is made once.
//
// Each period stands where jaksonaika.h reads it: under its weekday and
// beside its start. The grid has a column for each weekday from the
// earliest to the latest of the periods and a row for each start of the
// week, earliest first, so every period stands under its own weekday and
// beside its own start whatever order the list has and however long each
// day is. A period whose start cannot be read has a row of its own, right
// after the period listed before it on its day.
#pragma once

#include "model/jaksonaika.h"
#include "model/records.h"
#include "model/viikonpaivia.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct AppData;

// The number a text begins with (blanks skipped, optional sign), clamped
// into Int32; 0 when none.
int32_t alkunumero(const std::string& teksti);

struct Viikonpaiva {
    int32_t numero = 0;   // 1 to 7
    std::string nimi;     // as the weekday list has it; empty past its end
    std::string etuliite; // the first two characters of the name
};

// One day of the week: the periods of one weekday, in time order. Its
// places are those of ViikonJakso::aikaNro; in a week listed in order with
// each time once, they are positions in tuntiajat.
struct Paivaruni {
    std::string etuliite; // the day word of its periods, the earliest's that has one
    int32_t paiva = 0;    // the weekday
    int32_t alku = 0;     // place of its first period
    int32_t loppu = 0;    // place past its last period
};

// What the builder's passes and the tools read of one period, by position.
struct ViikonJakso {
    int32_t paiva = 0;          // the weekday (jaksonaika.h)
    int32_t numero = 0;         // number within its day: the last two characters of `nimi`
    int32_t ennenLounasta = 0;  // `kuvaus` characters 1-2: last period before lunch
    int32_t lounaanJalkeen = 0; // `kuvaus` characters 4-5: first period after lunch
    int32_t siirtoNumero = 0;   // the period's number as the shift of a run reads it
    int32_t lounasRaja = 0;     // the number before the first "-" of the lunch text
    // On one of the first seven days of the week, and no earlier period has
    // its weekday and start: one time holds one period.
    bool kaytettava = true;
    // The day of the period, from 1: its weekday's place among the weekdays
    // the week has (Monday, Tuesday, Thursday give 1, 2, 3). Periods share a
    // day when they share this number.
    int32_t paivaNro = 0;
    // Its place, from 0, in time order (by weekday, then start); a period
    // with the weekday and start of an earlier one shares its place.
    int32_t aikaNro = 0;
    // The position of the first period with its weekday and start; its own
    // when none comes before it.
    int32_t ajanJakso = 0;
};

// The first placement and the number of placements of the lesson block that
// placement i (a position in osut) belongs to, where the block's placements
// stand one after the other in osut: a placement runs on into the next when
// it links to it and the next links back, the rule of lohkojenAlut
// (viitteet.h).
std::pair<int32_t, int32_t> osumanLohko(const std::vector<osuma>& osut, int32_t i);

// Where a period stands in the grid: column from the first day shown and
// row, both from 0.
struct JaksonPaikka {
    int32_t sarake = 0;
    int32_t rivi = 0;
};

// In a grid of `riveja` rows, period ids (positions from 1) run down one day
// column, then down the next: the id that stands at a place of such a grid,
// whether the week has that period or not. The cells of a week read as the
// list runs.
int32_t jaksoPaikassa(const JaksonPaikka& paikka, int32_t riveja);

// The id at a place of a grid of `riveja` rows whose cells, column by
// column, are `ruudut`: past `jaksoja` outside them or where no period
// stands. Without cells, ids run as the list does (above).
int32_t jaksoPaikassa(const JaksonPaikka& paikka, int32_t riveja,
                      const std::vector<int32_t>& ruudut, int32_t jaksoja);

struct Viikko {
    std::array<Viikonpaiva, viikonpaivia> paivat; // the weekday list, numbers 1 to 7
    int32_t paivaNimia = 1;                       // names in the weekday list, past seven too
    int32_t ekaPaiva = 1;                         // weekdays shown: ekaPaiva to vikaPaiva
    int32_t vikaPaiva = 5;
    // The rows: the time text of each start, from the first period in the
    // list with it.
    std::vector<std::string> aikaTekstit;
    // The period standing in each cell, column by column (column * rows +
    // row); an id past jaksoja where none stands. Of two periods of one
    // weekday and start, the first in the list holds the cell.
    std::vector<int32_t> ruudut;
    // The cell of each period by position; sarake -1 for one shown nowhere.
    std::vector<JaksonPaikka> paikat;
    int32_t jaksoja = 0; // periods of the project
    // Where each period stands in the week, read once (jaksonaika.h).
    std::vector<JaksonAika> ajat;
    std::vector<Paivaruni> runit; // the days, in weekday order
    std::vector<ViikonJakso> jaksot;
    int32_t paivaAvaimia = 1; // one past the largest ViikonJakso::paiva

    bool onJaksoja() const { return jaksoja > 0; }
    int32_t riveja() const { return int32_t(aikaTekstit.size()); }
    // Day columns shown; 0 or less when the first day comes after the last.
    int32_t sarakkeita() const { return vikaPaiva - ekaPaiva + 1; }
    // Name of weekday numero; empty outside 1 to 7.
    const std::string& paivanNimi(int32_t numero) const;
    // The cell of period jaksoID (a position from 1). False for an id
    // outside 1 to jaksoja, a period shown nowhere or a week without rows.
    bool paikka(int32_t jaksoID, JaksonPaikka& paikka) const;
    // The id that stands at a place of the grid; past jaksoja where the
    // week has no period there.
    int32_t jaksoPaikassa(const JaksonPaikka& paikka) const
    {
        return ::jaksoPaikassa(paikka, riveja(), ruudut, jaksoja);
    }
    // For each period id (index 0 unused) the id of the period whose cell it
    // stands in: itself, or the first period of its weekday and start.
    std::vector<int32_t> haltijat() const;
    // Does a block of lisa + 1 periods from period t (from 1) fit: within
    // the week, usable, one after the other in time on one day, not across
    // lunch?
    bool lohkoMahtuu(int32_t t, int32_t lisa) const;
    // Each period stands at its own place in time order and each weekday
    // and start is given once: ids are then places in time.
    bool aikajarjestyksessa() const;
    // The positions of the periods in time order (aikajarjestys), the ones
    // no lesson may take after all others, list order kept between equals.
    std::vector<int32_t> aikajarjestys() const;
};

// The same test on a period table alone, as the builder's passes keep it.
bool lohkoMahtuu(const std::vector<ViikonJakso>& jaksot, int32_t t, int32_t lisa);
// The same but for the lunch break: within the week, usable, one after the
// other in time on one day.
bool lohkoMahtuuYliLounaan(const std::vector<ViikonJakso>& jaksot, int32_t t, int32_t lisa);

// The week of the project's periods and weekday names.
Viikko teeViikko(const AppData& app);

// The names of the courses, teachers, classes and classrooms by id, looked
// up in tables made once; the first record with an id gives its name, an id
// no record has gives "". Each name, and the joiner of class names, is
// passed once through muunna when one is given (a web writer escapes them
// so), else kept as it is.
class Nimisto
{
  public:
    using Muunnos = std::function<std::string(std::string_view)>;
    explicit Nimisto(const AppData& app, const Muunnos& muunna = {});

    const std::string& aine(int32_t id) const { return hae(aineet_, id); }
    const std::string& opettaja(int32_t id) const { return hae(opet_, id); }
    const std::string& ryhma(int32_t id) const { return hae(ryhmat_, id); }
    const std::string& tila(int32_t id) const { return hae(tilat_, id); }
    // The resource of kind laji (0, 1, 3) or the course (4); "" for any other kind.
    const std::string& lukkari(int32_t laji, int32_t id) const;
    // The classes joined by " & ", converted as the names are.
    std::string ryhmat(const std::vector<int32_t>& idt) const;

  private:
    using Taulu = std::unordered_map<int32_t, std::string>;
    static const std::string& hae(const Taulu& taulu, int32_t id);
    Taulu aineet_, opet_, ryhmat_, tilat_;
    std::string erotin_;
};

// The three lines of a lesson cell in the timetable of kind laji: a
// teacher's shows classes, course, classroom; a class's course, teacher,
// classroom; a classroom's classes, course, teacher; a course's teacher,
// classroom, classes. Any other kind gives three empty lines.
std::array<std::string, 3> solunRivit(const Nimisto& nimet, int32_t laji, int32_t aineenID,
                                      int32_t opettajanID, int32_t paikanID,
                                      const std::vector<int32_t>& ryhmanID);
