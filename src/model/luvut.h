// Numbers in the record lines of the project and timetable files: written
// and read with "." whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The decimal number with which the text begins (optional "-", then digits),
// clamped to the Int32 range; 0 when the text does not begin with one.
int32_t lueInt32(std::string_view teksti);

// The decimal number with which the text begins, "." as the decimal point;
// 0 when there is none (infinities and NaN included).
double lueDouble(std::string_view teksti);

// The shortest decimal text that reads back to the same value: "1", "2.5".
std::string kirjoitaDouble(double arvo);

// The ids of a column joined by erotin: an empty column gives none, any
// other every field (an empty field reads as 0).
std::vector<int32_t> lueIdLista(const std::string& sarake, char erotin);

// Replaces TAB and CR by a blank so a text cannot split a record line.
std::string siistiKentta(const std::string& teksti);
