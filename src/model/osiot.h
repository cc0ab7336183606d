// Tagged sections shared by the project, timetable and preferences files:
// tag line, one content line, tag line, every line ended by CR (13).
#pragma once

#include <optional>
#include <string>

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
bool osioKesken(const std::string& teksti, const std::string& tagi);
