// List text files: one record a line, fields between tabs, no header line,
// UTF-8 after a byte-order mark or MacRoman. The text is held decoded (UTF-8)
// and cut into records and fields on demand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The largest list text file the import reads. A school's lists are a few
// hundred kilobytes; this leaves room for any real one and keeps a hostile
// file from taking the machine's memory.
inline constexpr size_t suurinListatiedosto = size_t(128) << 20;

// Why a file's bytes are no list text.
enum class Tekstivika {
    ei,
    liianSuuri, // over suurinListatiedosto
    nollatavu,  // a NUL byte: a binary file, not text
    eiUtf8,     // read as UTF-8, the bytes are not valid UTF-8
    utf16,      // UTF-16 text, as a spreadsheet's "Unicode text" is written
};
struct Tekstitarkistus {
    Tekstivika vika = Tekstivika::ei;
    size_t kohta = 0; // the offset of the first bad byte
};
Tekstitarkistus tarkistaListatavut(std::string_view tavut, bool utf8);

// The offset of the first byte that is no part of valid UTF-8 (overlong
// forms, surrogates and code points past U+10FFFF included), npos for none.
size_t ekaVirheellinenUtf8(std::string_view tavut);

// True when the bytes hold letters past ASCII and all of them are valid
// UTF-8. MacRoman text of real names never is: its letters past ASCII are
// single bytes that UTF-8 allows only after a lead byte. Such a file is read
// as UTF-8 whatever the encoding box says.
bool onUtf8Teksti(std::string_view tavut);

// True for UTF-16 text: a byte-order mark of either order, or NUL bytes on
// one side of the byte pairs only, as the upper half of Latin letters.
bool onUtf16(std::string_view tavut);

// The file's bytes as text: UTF-8 with its first U+FEFF removed wherever it
// stands, or MacRoman decoded.
std::string lueListateksti(std::string tavut, bool utf8);

// Text as the file holds it: the byte-order mark and UTF-8, or MacRoman.
// Empty text stays empty only without the mark.
std::string koodaaListateksti(const std::string& teksti, bool utf8);

// The records of a text. A line ends at CR, LF or CR LF; the empty piece
// after the last line end is no record, so empty text has none. An empty
// line inside the text is an empty record.
std::vector<std::string> listanTietueet(const std::string& teksti);

// The fields of a record, cut at every tab: n tabs give n + 1 fields.
std::vector<std::string> tietueenKentat(const std::string& tietue);
// The first `enintaan` fields at most, as views into the record: a record of
// a million tabs costs no more than one of a few.
std::vector<std::string_view> tietueenKentat(std::string_view tietue, size_t enintaan);

// True when a record holds nothing but tabs: a blank line.
bool onTyhjaTietue(std::string_view tietue);

// A number column read strictly: blanks around it are allowed, the rest must
// be wholly a number (sign, digits, fraction, exponent; with vainKokonainen
// sign and digits only). The value is read and clamped like lueLukuSarake.
struct Sarakeluku {
    enum Tulos { tyhja, luku, eiLuku } tulos = tyhja;
    int32_t arvo = 0;
};
Sarakeluku lueTarkkaLuku(std::string_view teksti, bool vainKokonainen);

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
