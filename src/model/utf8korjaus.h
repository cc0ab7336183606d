// Text read from a file that is not UTF-8 is kept with U+FFFD in place of
// each byte that starts no UTF-8 sequence, so that the planner sees where it
// was and a save writes UTF-8.
#pragma once

#include "model/tiivisteksti.h"

#include <string>

// Puts U+FFFD in place of each such byte of kentta; false, and kentta
// untouched, when it was UTF-8 already.
bool korjaaKentta(std::string& kentta);
bool korjaaKentta(TiivisTeksti& kentta);
