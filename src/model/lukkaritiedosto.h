// The timetable file (".ljlj"): header "ljljfile 1.0", the placements as one
// Base64 section and, after an empty line, the plain project id.
#pragma once

#include "model/appdata.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* lukkariOsumaTagi = "<1.0.0.0>";

// The whole text of the timetable file, or the empty text when osut is empty.
// Writes projektiID as it stands and never makes one, and each lesson's
// period by the id the project's file gave it (AppData::luetutJaksoIdt).
std::string keraaLukkarivietavat(const AppData& app);

// The placements of a decoded body: one per non-empty line, in file order.
// osumaID values that are not 0, 1, 2 ... are renumbered to the positions and
// the block links remapped (a link to no placement becomes 0).
std::vector<osuma> lueOsumat(const std::string& runko);

enum class LukkariLuku {
    korvattu,      // osut replaced by the file's placements
    eiValidi,      // no id section
    hylatty,       // another project's timetable, and the user said no
    eiOsumaOsiota, // accepted id but no placements section: nothing done
    katkennut,     // cut short: the text ends inside a section, or the id
                   // section that ends the file is missing after the placements
    vioittunut,    // damaged inside: a byte no writer writes, a tag line
                   // changed or lost in the middle, placements that are not
                   // whole Base64 or whose lines are not whole placements
    ulkopuolista,  // damaged: text outside the sections, a tag no timetable
                   // file has, or a section twice
    numeroVaarin,  // damaged: a placement's number is not its position
    projekti,      // a project file: record sections and no placements
};

// Why a text was refused, in the user's language, for the message that
// names the file; empty for the outcomes the caller words itself.
std::string lukkariLuvunSyy(LukkariLuku luku);

// What reading a timetable mended: text that was not UTF-8, read with
// U+FFFD for each bad byte. The file itself is left as it is.
struct LukkarinKorjaus {
    size_t viikonpaivat = 0; // placements whose weekday text was not UTF-8
    std::string viikonpaiva; // the first of those weekday texts, as it now reads
    std::string vierasID;    // the project id as read, when it was not UTF-8
    // Lessons that followed their period to the id of its place, the project
    // read before having numbered its periods so (AppData::luetutJaksoIdt).
    // Not a mend: the timetable is written back on the file's ids.
    size_t jaksot = 0;
    // Lessons saved on an id the project's file gave no period: without a
    // time now.
    size_t ajattomat = 0;

    bool tyhja() const { return viikonpaivat == 0 && vierasID.empty() && ajattomat == 0; }
};

// The reading message about a mend, in the user's language, for the message
// that names the file; empty for an empty mend.
std::string lukkarinKorjauksenViesti(const LukkarinKorjaus& k);

// Moves each lesson from the period id it was saved on to the id of that
// period's place, luetutIdt being the ids as a project file gave them, by
// place (AppData::luetutJaksoIdt). A lesson on an id the list does not have
// loses its time, counted in ajattomat; one below 1 had none and is left.
// Returns how many lessons moved to another period id; nothing when
// luetutIdt is empty.
size_t seuraaJaksojaan(std::vector<osuma>& osut, const std::vector<int32_t>& luetutIdt,
                       size_t* ajattomat = nullptr);

// Reads a timetable text. A text cut short or damaged, or a project file,
// is refused before anything is asked; placements are never renumbered. Text
// that is not UTF-8 (the weekdays and the project id) gets U+FFFD for its bad
// bytes, as the project reader mends it, so that the ids of a project and its
// timetable still match; then the id is compared (onkoSamaProjektiID with
// avaaSilti as the question); osut is replaced only when the whole section
// decoded, and only then does korjaus get what was mended. A lesson on a
// period the project reader numbered by place follows it there. Touches
// nothing but osut.
LukkariLuku sijoitaLukkariTuodut(AppData& app, const std::string& teksti,
                                 const std::function<bool()>& avaaSilti,
                                 LukkarinKorjaus* korjaus = nullptr);
