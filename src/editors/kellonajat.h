// Clock times of the lesson time generator: typed loosely (8, 815, 8.15,
// 0815, 8:15), tidied to hours, ":" and two-digit minutes, and worked with
// as minutes after midnight. The 12-hour clock carries no am or pm mark in
// the text; the window's am/pm buttons say which half of the day is meant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The whole number the text begins with (blanks before it skipped, no
// sign), clamped to the Int32 range; 0 when it begins with no digit.
// Lengths and parts of clock times are read with it, so none is negative.
int32_t lukuarvo(std::string_view teksti);

// The typed text as a clock text ("8:15"), or the empty text for an empty
// one. Only the forms with "." or ":" are folded to the hours 1 to 12 when
// kaksitoista is set.
std::string sievennaTunneiksiJaMinuuteiksi(const std::string& teksti, bool kaksitoista);

// Minutes after midnight of a clock text; 0 unless the text splits at ":"
// into exactly two parts. On the 12-hour clock "12" is the hour after
// midnight in the morning and the hour after noon in the afternoon.
int64_t tunnitMinuuteiksi(const std::string& teksti, bool kaksitoista, bool aamu);

// The clock text of minutes after midnight: "08:15" on the 24-hour clock,
// "8:15" on the 12-hour clock (hours 1 to 12, past a day's end 12).
std::string minuutitTunneiksi(int64_t minuutit, bool kaksitoista);

// Which keys the generator's fields take. merkki is the key's character
// (9 Tab, 8 backspace, 127 delete; 0 for none), nuoli an arrow key; the
// rest describe the field: whether it holds a clock time (else a length in
// minutes), how many characters it holds, whether some are selected and
// whether its text already has a "." or ":".
struct KentanTila {
    bool kellonaika = false;
    int merkkeja = 0;
    bool valittu = false;
    bool erotin = false;
};
bool paastaNappain(char32_t merkki, bool nuoli, const KentanTila& kentta);
