// The MacRoman encoding of list text files: one byte a character, the
// lower half ASCII.
#pragma once

#include <string>

// The bytes taken as MacRoman, as UTF-8.
std::string macRomanista(const std::string& tavut);

// UTF-8 text as MacRoman bytes. A character MacRoman cannot hold, and a byte
// that is no part of valid UTF-8, becomes "?".
std::string macRomaniksi(const std::string& teksti);
