// Holds the program's one Base64 codec and codes the content of a file
// section to its stored form and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Base64;

namespace KPSalaus
{
// Builds the codec, replacing any earlier one.
void rakennab64taulu();
// koodaa true: the Base64 form of the bytes of teksti. koodaa false: strips
// the bytes that cannot be Base64 and decodes the rest; throws
// std::out_of_range when what is left is not whole groups of four.
std::string KPSkoodaaTeksti(const std::string& teksti, bool koodaa);
// The text a stored section content stands for when it is whole Base64
// (Base64::DecodeWhole); nothing when it is not.
std::optional<std::string> puraEhjana(std::string_view teksti);
// The program's codec, built on first use.
const Base64& koodekki();
} // namespace KPSalaus
