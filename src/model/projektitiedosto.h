// The project file (".ljpr"): header "ljprfile 1.0", five Base64 record
// sections and the plain project id, each section after an empty line.
// Pure text in and out; the disk is tiedostot.h's.
#pragma once

#include "model/appdata.h"
#include "model/viitteet.h"

#include <cstdint>
#include <string>
#include <vector>

// Section tags of the record kinds 0 to 4 and of the project id.
std::string projektiOsionTagi(int32_t laji);
inline constexpr const char* projektiIDTagi = "<1.0.0.1>";

// The whole text of the project file. Makes a project id (teeProjektiID with
// the clock value nyt) when projektiID is empty and gives the periods the
// ids they are written with (annaJaksoilleIdt); changes nothing else.
std::string keraaVietavat(AppData& app, int64_t nyt);

// Appends the records of one decoded section body of kind laji (0 to 4) to the
// matching array. Only lines ended by CR count; an empty line is a default
// record; other kinds add nothing.
void lisaaObjektiin(AppData& app, int32_t laji, const std::string& runko);

// Outcome of reading a project text.
enum class ProjektiLuku {
    ok,
    eiProjekti,   // none of the six tags is there
    virheellinen, // damaged inside: a byte no writer writes, a tag line
                  // changed or lost in the middle, some record sections
                  // without the others, a record section that is not whole
                  // Base64 or whose lines are not whole records
    katkennut,    // cut short: the text ends inside a section, or the id
                  // section that ends every project file is missing
    ulkopuolista, // damaged: text outside the sections, a tag no project
                  // file has, or a section twice
    idKahdesti,   // damaged: two records of one list share an id above 0
    idTyhja,      // damaged: the project id section is there but empty
    lukkari,      // a timetable file: its placements and no record section
};

// Why a text was refused, in the user's language, for the message that
// names the file; empty for ok and eiProjekti, whose message is the caller's.
std::string projektiLuvunSyy(ProjektiLuku luku);

// A record whose text was not UTF-8: it was read with each bad byte as
// U+FFFD. nimi is its name as read.
struct VieraTeksti {
    int32_t laji = -1;
    int32_t idnro = 0;
    std::string nimi;
};

// What reading mended so that the project read is whole; the file itself is
// left as it is.
struct ProjektinKorjaus {
    // Courses and unavailable times that named records the file lacks,
    // mended as korjaaViitteet mends them after a delete.
    ViiteKorjaus viitteet;
    std::vector<VieraTeksti> tekstit;
    // The project id as read, when it was not UTF-8; else empty.
    std::string vierasID;
    // Periods whose ids were not their places in the list, numbered by
    // place. Not a mend: the files are written back with the ids they came
    // with (AppData::luetutJaksoIdt), so the planner is not told.
    int32_t jaksot = 0;
    // Those of them whose id was 0 or less, which names no period: they are
    // written with new ids, and a lesson saved on one has no time.
    int32_t jaksotIlmanIdta = 0;

    bool tyhja() const
    {
        return viitteet.tyhja() && tekstit.empty() && vierasID.empty() && jaksotIlmanIdta == 0;
    }
};

// The reading message about a mend, in the user's language, for the message
// that names the file: what was mended, counted by kind, the records whose
// text was not UTF-8 and the project id when it was not. Empty for an empty
// mend.
std::string projektinKorjauksenViesti(const ProjektinKorjaus& k);

// Every part of the program takes a period's id for its place in the
// week's list. Where app's ids are other than the places, the periods are
// numbered by place and the unavailable times follow them (one naming no
// period is dropped). Returns the ids as they were, by place, and counts the
// periods renumbered in maara; empty when every id was its place. Lessons
// are left to seuraaJaksojaan.
std::vector<int32_t> numeroiJaksotPaikoilleen(AppData& app, int32_t& maara);

// The ids a project file gave its periods, by place (AppData::luetutJaksoIdt)
// made fit to write back: each id below 1 or given twice, and each 0 of a
// period the week gained since, becomes one above all the others, in list
// order. Both files of the pair are written with these and keep them once
// written, so a project and a timetable saved at different times still
// agree on every period.
void annaJaksoilleIdt(std::vector<int32_t>& idt);

// The id period `id` (its place) is written with: the file's from idt when
// idt holds it, else the place.
int32_t kirjoitettavaJaksoId(const std::vector<int32_t>& idt, int32_t id);

// Reads a project text into a fresh project and, only when that worked,
// replaces the records, osut (emptied) and projektiID of app. File state and
// settings are untouched. The records read are then made whole: references
// to records the text lacks are mended as a delete would mend them, and text
// that is not UTF-8, the project id's included, gets U+FFFD for its bad
// bytes; what was mended goes to korjaus. The writer always ends the file
// with the id, so a text with record sections that ends before the id
// section was cut short and is refused as katkennut, as is one that ends
// inside any section. Line ends and blanks between the Base64 characters of
// a section are read past.
ProjektiLuku sijoitaTuodut(AppData& app, const std::string& teksti,
                           ProjektinKorjaus* korjaus = nullptr);
// The same for a text read for this alone: its memory is given back as its
// records are read, so a large project does not need room for the text and
// all its records at once. teksti is left empty.
ProjektiLuku sijoitaTuodut(AppData& app, std::string&& teksti, ProjektinKorjaus* korjaus = nullptr);
