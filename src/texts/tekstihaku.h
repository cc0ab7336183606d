// Lookup of a localized text by its full key ("tk_kielet." + key).
//
// The running language's table (kaannostaulu.h) is read once, at the first
// lookup, from share/tuntikaari/texts/ beside the executable (the build tree)
// or from ../share/tuntikaari/texts/ (an installed program). Any thread may
// look up texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tekstihaku
{

// The translation of `taysiAvain` in the running language, or `oletus` when
// that language has no table, its table is damaged or it lacks the key.
std::string haeTeksti(std::string_view taysiAvain, std::string_view oletus);

// One known text: its key (without "tk_kielet.") and its built-in English.
struct Teksti {
    std::string_view avain;
    std::string_view englanniksi;
};

// Every key that the program looks up, in table order.
std::span<const Teksti> tunnetutTekstit();

// The folders searched for the tables, in order.
std::vector<std::string> taulukansiot();

// The weekday list of every language the program has: the built-in English
// one, then that of each table in the tables' folders (the test folder when
// one is set), by file name. A damaged table gives none. Read once, and
// again after the language is set.
std::vector<std::string> kaikkiPaivalistat();

// The language of the texts: "fi" and the like, empty for English.
std::string kaytettavaKieli();

// For tests: from the next lookup on, use language `kieli` and read its
// table from `kansio` (empty: the usual folders). kaytaYmparistonKielta()
// goes back to the user's language; both drop the table read so far.
void kaytaKielta(const std::string& kieli, const std::string& kansio = {});
void kaytaYmparistonKielta();

} // namespace tekstihaku
