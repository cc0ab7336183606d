// Values put into a text of the program: "^0", "^1", ... stand for them.
#pragma once

#include <initializer_list>
#include <string>

// The text with ^0, ^1, ... replaced by the values in order, in one pass, so
// a value that itself holds "^1" stays as it is. A mark without a value is
// kept.
std::string taytaTeksti(const std::string& teksti, std::initializer_list<std::string> arvot);
