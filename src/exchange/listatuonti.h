// Import of a list text into the project: every record becomes a new record
// of the chosen kind, its fields filled through the column mapping.
#pragma once

#include "exchange/kenttakartta.h"
#include "exchange/listatietueet.h"
#include "model/appdata.h"
#include "model/tuntiaikavaihto.h"
#include "model/viikonjarjestys.h"
#include "model/viitteet.h"

#include <cstdint>
#include <string>
#include <vector>

// A value of an id or number column that the import does not take: it is
// not wholly a number, or (checked against a project) names no record of its
// kind. The record keeps the field's start value (0, or no such class).
struct Arvovika {
    size_t tietue = 0; // the record's number in the text, from 1, blank lines counted
    size_t sarake = 0; // the column, from 1
    Kohde kohde = Kohde::ei;
    std::string arvo;   // the value as the text holds it, cut when long
    bool eiLuku = true; // else a number that names no record
};

// The records read from a text, not yet in the project and without ids.
struct Tuontiera {
    int32_t laji = -1;
    bool uudeksi = false; // the kind's list is emptied first
    std::vector<resurssi> resurssit;
    std::vector<opetusaine> aineet;
    std::vector<size_t> aineRivit; // each course's number in the text, from 1
    size_t tyhjia = 0;             // empty records skipped
    size_t vikoja = 0;             // values not taken, all counted
    std::vector<Arvovika> viat;    // the first of them, at most naytettavatViat
    // Records a number column of the mapping was empty in or missing from:
    // their field took its start value. All counted, the first kept by
    // their number in the text (from 1, blank lines counted).
    size_t lukujaPuuttui = 0;
    std::vector<size_t> lukujaPuuttuu;
    // Courses whose periods their sessions do not divide, which the builder
    // leaves out: all counted, the first kept by their number in the text.
    size_t eiTasan = 0;
    std::vector<size_t> eiTasanRivit;
    // Bit 1 << Kohde of each field a row of the mapping fills.
    uint32_t kohteet = 0;

    bool liianMonta = false; // over suurinTuonti records: none were made
    static constexpr size_t naytettavatViat = 1000;
    // A record takes some 150 bytes however short its line, so a file of
    // short lines could otherwise take tens of times its size. No school's
    // list comes near this.
    static constexpr size_t suurinTuonti = 4000000;

    size_t koko() const { return laji == lajiAine ? aineet.size() : resurssit.size(); }
    bool tuo(Kohde k) const { return (kohteet >> unsigned(k)) & 1u; }
};

// Builds one record per record of the text. A record whose imported fields
// are all empty is skipped and counted in tyhjia: a blank line a spreadsheet
// leaves, or one whose text stands only in columns not imported. Field j goes to the target
// that row j - 1 of the mapping chooses; fields after the 15th are not read.
// A resource carries its kind, a course the course kind and one week unless a
// column gives its weeks. A number or id column must hold a number wholly
// (ids a whole one) or nothing; any other value is listed in viat and not
// stored. With a project given, an id that names no teacher, class or
// classroom of it is listed and left out too (0 for "none" is taken). A
// record that a size, periods, weeks or blocks column of the mapping was
// empty in, or too short to reach, is counted in lukujaPuuttui.
Tuontiera teeTuontiera(int32_t laji, const std::vector<std::string>& tietueet, const Kartta& kartta,
                       bool uudeksi);
Tuontiera teeTuontiera(int32_t laji, const Listatietueet& tietueet, const Kartta& kartta,
                       bool uudeksi, const AppData* projekti, const Edistyminen& edistyminen = {});

// The older import routine's course mapping, kept beside the current one:
// index 2 the periods, 3 the weeks, 4 the blocks, 5 the curriculum; no
// classes, teacher or classroom, and no default weeks.
Tuontiera teeVanhaTuontiera(int32_t laji, const std::vector<std::string>& tietueet,
                            const Kartta& kartta, bool uudeksi);

struct Sijoitus {
    bool muuttui = false; // records were appended or a list emptied
    // What a replaced list left pointing nowhere, mended as a delete mends
    // it: references to the old records became 0, lessons of old courses
    // left the timetable, lessons on old periods lost their time.
    ViiteKorjaus korjaus;
    // Periods only: lessons that kept their weekday and start under the id
    // of their period's new position.
    int32_t siirretytOsumat = 0;
    // Periods only: imported periods left out, as the week had their
    // weekday and start already.
    int32_t jaksojaPois = 0;
};

// Puts the records in place: with uudeksi the kind's list is emptied first.
// Each new record takes the largest id its kind had before + 1, in the order
// of the text, so an id the courses and placements hold never comes to name
// a new record; those references are mended (korjaaViitteet). A batch with
// no records changes nothing, "New" or not; so does one whose ids would pass
// the Int32 range.
// "New" of teachers, classes, classrooms or courses keeps the people: a
// record whose name the old list has takes the id of the old record of that
// name (the k-th of a name the k-th) and keeps every field no column of the
// mapping fills, its unavailable times and what no list carries included;
// only the others take new ids as above, and only what named an old record
// not kept is mended (korjaaPoistettujenViitteet).
Sijoitus sijoitaTuodut(AppData& app, const Tuontiera& era);
// The same, moving the records out of the batch: a large import then needs
// no second copy of them.
Sijoitus sijoitaTuodut(AppData& app, Tuontiera&& era);

// Periods are numbered by their position in the week whatever the import
// does, "New" or not: the imported ones join the project's (or replace
// them) in weekday and start order, one whose weekday and start came before
// left out, and lessons and unavailable times follow their periods by
// weekday and start time (vaihdaViikko). "New" keeps, in a period whose
// name the old week has (the k-th of a name the k-th), the fields no column
// fills, the lunch and coffee marks of its extra information among them.
// An "Add" whose every period the week has already changes nothing.
// sijoitaTuodut takes this way for periods.
Sijoitus sijoitaTuodutJaksot(AppData& app, Tuontiera&& era);
// What importing the periods of era would do, for the question asked
// before it; its pois counts the imported periods left out. The project is
// not changed.
ViikonVaihto tuotujenJaksojenVaihto(const AppData& app, const Tuontiera& era);

// What replacing the list of a kind would mend, for the question asked
// before it: the courses and lessons that name its records. The project is
// not changed.
ViiteKorjaus korvauksenKorjaus(const AppData& app, int32_t laji);
// The same for the batch about to replace its kind's list: for teachers,
// classes, classrooms and courses only the references to the old records
// whose names the batch lacks count.
ViiteKorjaus korvauksenKorjaus(const AppData& app, const Tuontiera& era);

// The names that its kind's list would hold more than once after the batch
// is put in place, each once, in the list's order: repeats of the text, of
// the list kept (adding) and between the two. Teachers, classes and
// classrooms, whose lists show only the name; empty names are left out.
std::vector<std::string> kahdestiNimet(const AppData& app, const Tuontiera& era);

// The courses of the batch that come as new records (in New, those whose
// names the old list lacks) while no column of the mapping gives their
// periods or their lesson blocks: they come with none.
size_t kurssejaIlmanTunteja(const AppData& app, const Tuontiera& era);
