// Lookup of a localized text by its full key ("tk_kielet." + key).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tekstihaku
{

// The translation of `taysiAvain` in the running language, or `oletus` when
// that language has no table or its table lacks the key.
std::string haeTeksti(std::string_view taysiAvain, std::string_view oletus);

// One known text: its key (without "tk_kielet.") and its built-in English.
struct Teksti {
    std::string_view avain;
    std::string_view englanniksi;
};

// Every key that the program looks up, in table order.
std::span<const Teksti> tunnetutTekstit();

} // namespace tekstihaku
