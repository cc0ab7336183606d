// List text files: one record a line, fields between tabs, no header line,
// UTF-8 after a byte-order mark or MacRoman. The text is held decoded (UTF-8)
// and cut into records and fields on demand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes as text: UTF-8 with its first U+FEFF removed wherever it
// stands, or MacRoman decoded.
std::string lueListateksti(const std::string& tavut, bool utf8);

// Text as the file holds it: the byte-order mark and UTF-8, or MacRoman.
// Empty text stays empty only without the mark.
std::string koodaaListateksti(const std::string& teksti, bool utf8);

// The records of a text. A line ends at CR, LF or CR LF; the empty piece
// after the last line end is no record, so empty text has none. An empty
// line inside the text is an empty record.
std::vector<std::string> listanTietueet(const std::string& teksti);

// The fields of a record, cut at every tab: n tabs give n + 1 fields.
std::vector<std::string> tietueenKentat(const std::string& tietue);

// A number column: the number after any leading blanks (sign, digits,
// fraction, exponent), cut to a whole number towards zero and clamped into
// Int32; 0 when the text holds none.
int32_t lueLukuSarake(std::string_view teksti);

// A class column: the ids between commas, each read as a number column; an
// empty column holds none.
std::vector<int32_t> lueIdSarake(const std::string& teksti);

// A text field as written into a record: tab and line ends become blanks so
// a name can never split a record.
std::string vientiKentta(const std::string& teksti);
