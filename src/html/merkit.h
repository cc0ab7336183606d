// Character references of the web pages: the 240 characters outside ASCII
// that HTML 4.01 names, and the escaping of the four markup characters.
// Shared by both page writers; knows nothing of pages.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct Merkkiviite {
    char32_t merkki;   // code point, above 127
    std::string viite; // "&auml;" or "&#8212;"
};

// The table rows in their fixed order: Latin-1, then symbols and Greek
// letters, then the special characters, as HTML 4.01 lists them.
const std::array<Merkkiviite, 240>& merkkitaulu();

// Every character of the table becomes its reference and every other
// character outside ASCII becomes "&#N;", so the result is pure ASCII. ASCII
// passes unchanged, markup included, so converting twice changes nothing.
// A byte that is no part of valid UTF-8 becomes "&#65533;".
std::string koodaaErikoismerkeiksi(std::string_view teksti);

// "&", "<", ">" and the double quote as "&amp;", "&lt;", "&gt;", "&quot;";
// nothing else changes.
std::string suojaaMerkit(std::string_view teksti);

// Plain text as it enters a page: escaped and converted in one pass.
std::string koodaaHtmlTekstiksi(std::string_view teksti);

// The same two conversions, appended to kohde.
void lisaaErikoismerkkeina(std::string& kohde, std::string_view teksti);
void lisaaHtmlTekstina(std::string& kohde, std::string_view teksti);
