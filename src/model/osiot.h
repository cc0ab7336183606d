// Tagged sections shared by the project, timetable and preferences files:
// tag line, one content line, tag line, every line ended by CR (13).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends tag CR content CR tag CR. Empty lines between sections are the
// caller's (the project file puts a CR before every section).
void lisaaOsio(std::string& teksti, const std::string& tagi, const std::string& sisalto);

// The raw content of the first section tagged tagi (e.g. "<1.0.0.1>"), found
// by the separator CR tag CR. The section is present when the text splits
// into more than kynnys fields: kynnys 2 for project and timetable files (both
// tag lines needed), 1 for the preferences file (the opening one is enough,
// and the content then runs to the end of the text).
std::optional<std::string> etsiOsio(const std::string& teksti, const std::string& tagi, int kynnys);

// True when the text opens the section tagged tagi (CR tag CR) and never
// closes it: a file that ends inside a section was cut short.
// etsiOsio with kynnys 2, pointing into teksti instead of copying.
std::optional<std::string_view> osionSisalto(std::string_view teksti, const std::string& tagi);

bool osioKesken(const std::string& teksti, const std::string& tagi);

// How the sections of a project or timetable text stand, for a reader that
// must tell a whole file from one cut short or damaged inside. The first of
// tagit names the section that ends every file.
enum class OsioRakenne {
    ehja,      // every section found is closed, the last one included (or
               // no section is there at all)
    katkennut, // the text ends inside its last section or between two: only
               // that one is open and nothing follows but its content and
               // part of its closing tag line, or, with the last section
               // missing, nothing follows but part of the next opening one
    vioittunut // anything else: a section open with others after it, a tag
               // line where no writer puts one (a tag changed in place)
};
OsioRakenne tutkiOsiot(const std::string& teksti, const std::vector<std::string>& tagit);

// The sections of a project or timetable text laid out as the writers lay
// them out: the header line, then nothing but empty lines and whole sections
// (a tag line of tunnetut, one content line, the same tag line again), and
// at the end blank space (blanks, tabs, line feeds) that is read as nothing.
// ehja is false when anything else stands there: a line outside every
// section, a tag no reader knows, a section whose closing line is not its
// tag, or a tag used twice. tagit lists the sections found, in file order.
struct OsioJako {
    bool ehja = true;
    std::vector<std::string> tagit;

    bool sisaltaa(const std::string& tagi) const;
};
OsioJako jaaOsioihin(std::string_view teksti, const std::vector<std::string>& tunnetut);

// True when the text holds a byte that no writer of these files writes: a
// control byte other than CR, LF and TAB.
bool onVieraitaTavuja(std::string_view teksti);

// True when rivi is one record as the writers write it: exactly as many
// TAB-separated columns as sarakkeet has letters, each of its kind:
// 't' text, 'i' a whole number in the writers' form ("-12", "0", within
// Int32), 'd' a decimal number ("1.5", "2"), ';' and '|' whole numbers joined
// by that separator or nothing.
bool onEhjaTietue(std::string_view rivi, std::string_view sarakkeet);
