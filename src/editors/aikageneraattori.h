// The periods of the week made from the school day: for every ticked day one
// period per lesson, from one start, one end and one set of lengths that
// serve all days. Lunch and a coffee break, each at most once a day, take the
// place of the ordinary break after the period at which they fall due.
#pragma once

#include "model/records.h"
#include "model/viikko.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the time generator window holds, as typed.
struct AikaAsetukset {
    std::array<bool, viikonpaivia> paivat{}; // Monday first
    std::string alku, loppu;                 // the school day, clock texts
    bool kaksitoista = false;                // the 12-hour clock
    bool alkuAamulla = true;                 // am of the start, read on the 12-hour clock
    bool loppuAamulla = false;               // am of the end
    // Lengths in minutes (number value of the text, empty 0) and the
    // earliest starts of lunch and coffee, read on the 24-hour clock; an
    // empty earliest start leaves that pause out.
    std::string tunti, tauko, lounas, lounaanAlku, kahvi, kahvinAlku;
};

// The day prefixes, Monday first: of each of the first seven names of the
// comma-separated list, its shortest start of two characters or more that
// begins no other name (paivienLyhenteet), so the periods named with them
// read back day by day. A list of one name gives none, a day beyond the list
// the empty prefix.
std::array<std::string, viikonpaivia> paivienEtuliitteet(const std::string& viikonpaivalista);

// More than one a minute over seven days of 25 hours, which no tidied time
// can ask for.
inline constexpr size_t suurinJaksomaara = size_t(viikonpaivia) * 25 * 60;

// The periods of the week: ids 1, 2, 3 ... day by day, names such as
// "Mo01", full names such as "Mo 08:00—08:45", and in every period the
// same `kuvaus`: the periods between which lunch falls, character 11, those
// between which coffee falls ("04-05\v"). Empty when the values give no
// period, among them lengths of a period and a break that add up to 0.
// Throws std::length_error when more than suurinJaksomaara would be made.
std::vector<resurssi> luoAjat(const AikaAsetukset& asetukset, const std::string& viikonpaivalista);
