// Base64 of the file sections: the standard alphabet with "=" padding and no
// line breaks. Decoding is lenient: bytes that cannot be Base64 are dropped
// first, and whatever survives is decoded without complaint.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Base64
{
  public:
    Base64();

    std::string Encode(const std::string& s) const;
    // Expects text that passed StripIllegalCharacters. Throws std::out_of_range
    // when the length is not a multiple of four or a byte lies above "z".
    std::string Decode(const std::string& s) const;
    // Keeps "+", "=", "/" to "9" and "A" to "z" (the six bytes between "Z" and
    // "a" included); drops everything else.
    std::string StripIllegalCharacters(const std::string& s) const;
    bool IsValidBase64(const std::string& s) const;
    // The bytes of a whole Base64 text as the writers write it, with CR, LF,
    // TAB and blanks allowed between its characters: nothing when another
    // byte stands in it, its length is not whole groups of four, "=" stands
    // anywhere but as the padding of the last group, or the padded group
    // leaves bits over.
    std::optional<std::string> DecodeWhole(std::string_view s) const;
    // The number of bytes DecodeWhole would give, checking the text as it
    // does but decoding nothing; nothing when DecodeWhole would refuse it.
    std::optional<size_t> WholeLength(std::string_view s) const;
    // Decodes a text that WholeLength accepts, handing the bytes to pala in
    // pieces of at most 48 KiB, so that a large section never stands whole
    // in memory twice, with the number of characters of s read so far;
    // stops when pala returns false.
    void DecodeWholeInPieces(
        std::string_view s,
        const std::function<bool(std::string_view pala, size_t luettu)>& pala) const;

  protected:
    std::array<int32_t, 64> encodingTable{};
    std::array<int32_t, 123> decodingTable{};
};
