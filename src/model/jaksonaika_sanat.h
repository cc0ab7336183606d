// The day words of jaksonaika: how they are compared, the weekday names of
// the languages schools write their weeks in and the short forms of them
// that are no start of the full name. Private to src/model/jaksonaika*.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The word as day words are compared: letters in lower case and without
// their accents ("MÅN" and "man", "Śr" and "sr", "Sábado" and "sabado"),
// every other character as it is.
std::string taitettuSana(std::string_view sana);

// One weekday list made ready to look words up in: for each weekday, Monday
// first, its folded name and the folded short forms schools write for it.
struct Paivalista {
    std::vector<std::vector<std::string>> nimet;
};
Paivalista paivalistaksi(const std::vector<std::string>& nimet);

// The number 1 to 7 of the one weekday of the list that a folded word
// names, 0 when it names none, -1 when it names several. A word names a
// weekday when it begins one of its names ("mer" of "mercredi"), else when
// it shares one's first two characters.
int32_t paivaListalla(const Paivalista& lista, const std::string& taitettu);

// The weekday names of the languages schools commonly write their weeks
// in, Monday first, comma-separated.
const std::vector<std::string>& kieltenPaivalistat();
