// Lookups by id over the record arrays and small helpers shared by every area.
#pragma once

#include <string>

// The day prefix of a period name: its first two characters (UTF-8 code
// points, not bytes). Periods of one day share it.
std::string paivaEtuliite(const std::string& nimi);
