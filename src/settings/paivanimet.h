// The week's day titles: seven names, Monday first, joined by commas.
#pragma once

#include "model/viikko.h"

#include <array>
#include <string>
#include <vector>

// The names of a comma-separated list; an empty text gives no names.
std::vector<std::string> erottelePaivat(const std::string& lista);

// Seven titles: the typed title where one was typed (its commas, CR and LF
// dropped so it stays one name), else the day's name in nykyinen, else its
// name in paikallinen.
std::string kokoaPaivalista(const std::array<std::string, viikonpaivia>& kirjoitetut,
                            const std::string& nykyinen, const std::string& paikallinen);
