// The translation tables beside the program and the user's language.
//
// A table is a UTF-8 text file named after its language ("fi.txt"), one entry
// a line: the full key ("tk_kielet." and the key), one TAB, then the text.
// In the text "\t", "\r", "\n" and "\\" stand for TAB, CR, LF and a backslash;
// blanks are kept as they stand, leading and trailing ones included. Lines end
// in LF (a CR before the LF is dropped). Empty lines and lines that begin with
// "#" are skipped, and so is a UTF-8 byte-order mark at the very start.
//
// A table is damaged, and the program then shows English, when a line has no
// TAB or a raw TAB or CR in its text, a key is malformed or given twice, a
// backslash starts any other escape, the bytes are not UTF-8, or the file is
// larger than kaannostaulunMaksimikoko. An empty text is no translation, and a
// weekday list that is not seven comma-separated names is left out, so that
// the day names and prefixes stay whole.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Full key -> translated text.
using Kaannokset = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t kaannostaulunMaksimikoko = 1 << 20;

// The entries of a table, or nothing when the table is damaged.
std::optional<Kaannokset> jasennaKaannostaulu(std::string_view sisalto);

// The language code of a locale name: "fi_FI.UTF-8" -> "fi". Empty for the
// C and POSIX locales and for anything that is not two or three letters, so
// a locale can never name a file outside the tables' folder.
std::string kieliLokaalista(std::string_view lokaali);

// The language of the messages as the C library picks it: the first
// non-empty of LC_ALL, LC_MESSAGES and LANG. Empty means English. The
// second form reads the variables through `haeMuuttuja`.
std::string kieliYmparistosta();
std::string kieliYmparistosta(const std::function<const char*(const char*)>& haeMuuttuja);
