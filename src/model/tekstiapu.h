// Small text helpers of the file formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits at every erotin: n separators give n + 1 pieces (never none).
std::vector<std::string> pilko(const std::string& teksti, char erotin);

// Field n (from 1) of a text split at every erotin; empty past the last
// field and for n below 1.
std::string kentta(std::string_view teksti, char erotin, int n);

// The ids in decimal with erotin between them and none after the last.
std::string liitaIdt(const std::vector<int32_t>& idt, char erotin);

// Code point c (below 0x110000) added to s in UTF-8.
void lisaaUtf8(std::string& s, char32_t c);

// The file name of a path: what follows the last "/".
std::string tiedostonNimi(const std::string& polku);

// A display name cut before its first ".": "spring.2008.ljpr" gives "spring".
std::string nimiEnnenPistetta(const std::string& nimi);
