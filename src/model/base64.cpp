/*
 * Turns bytes into Base64 text and back through two lookup tables that the constructor fills and
 * the other methods only read. There are two ways to decode. Decode takes text already put through
 * StripIllegalCharacters and throws on a bad length or a byte past its table. DecodeWhole first
 * has WholeLength check the entire text, then collects the pieces DecodeWholeInPieces hands it, so
 * a refused text yields no bytes at all.
 */
#include "model/base64.h"

#include <stdexcept>

Base64::Base64()
{
    const char* aakkosto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int32_t i = 0; i < 64; ++i) {
        encodingTable[i] = static_cast<unsigned char>(aakkosto[i]);
        // Entries for bytes outside the alphabet stay 0, so Decode reads "=" as six zero bits and
        // then trims the bytes they made.
        decodingTable[encodingTable[i]] = i;
    }
}

std::string Base64::Encode(const std::string& s) const
{
    const size_t n = s.size();
    if (n == 0)
        return {};
    // Groups of three, rounded up: 4 bytes make 2 groups and 8 characters. The zero fill lets the
    // last group be read like the others.
    const size_t ryhmat = (n + 2) / 3;
    std::string sisaan(3 * ryhmat, '\0');
    sisaan.replace(0, n, s);
    std::string ulos(4 * ryhmat, '\0');
    for (size_t i = 0; i < 3 * ryhmat; i += 3) {
        const uint32_t arvo = uint32_t(static_cast<unsigned char>(sisaan[i])) << 16 |
                              uint32_t(static_cast<unsigned char>(sisaan[i + 1])) << 8 |
                              uint32_t(static_cast<unsigned char>(sisaan[i + 2]));
        const size_t o = 4 * i / 3;
        ulos[o] = char(encodingTable[(arvo & 0xFC0000) >> 18]);
        ulos[o + 1] = char(encodingTable[(arvo & 0x3F000) >> 12]);
        ulos[o + 2] = char(encodingTable[(arvo & 0xFC0) >> 6]);
        ulos[o + 3] = char(encodingTable[arvo & 0x3F]);
    }
    // One leftover byte fills only the first two characters of its group, so the last two become
    // pads: "A" gives "QQ==".
    if (n % 3 == 1)
        ulos[ulos.size() - 2] = '=';
    if (n % 3 != 0)
        ulos[ulos.size() - 1] = '=';
    return ulos;
}

std::string Base64::Decode(const std::string& s) const
{
    const size_t n = s.size();
    if (n == 0)
        return {};
    if (n % 4 != 0)
        throw std::out_of_range("Base64 text length is not a multiple of four");
    std::string ulos(3 * n / 4, '\0');
    auto arvo = [&](size_t i) -> uint32_t {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= decodingTable.size())
            throw std::out_of_range("byte outside the Base64 table");
        return uint32_t(decodingTable[c]);
    };
    for (size_t i = 0; i + 3 < n; i += 4) {
        const uint32_t v = arvo(i) << 18 | arvo(i + 1) << 12 | arvo(i + 2) << 6 | arvo(i + 3);
        const size_t o = 3 * i / 4;
        ulos[o] = char((v & 0xFF0000) >> 16);
        ulos[o + 1] = char((v & 0xFF00) >> 8);
        ulos[o + 2] = char(v & 0xFF);
    }
    // Only a pad within the last two bytes shortens the result.
    if (s[n - 2] == '=')
        ulos.resize(ulos.size() - 2);
    else if (s[n - 1] == '=')
        ulos.resize(ulos.size() - 1);
    return ulos;
}

static bool kuuluuBase64Tekstiin(unsigned char c)
{
    return c == '+' || c == '=' || (c >= '/' && c <= '9') || (c >= 'A' && c <= 'z');
}

std::string Base64::StripIllegalCharacters(const std::string& s) const
{
    std::string tulos;
    tulos.reserve(s.size());
    for (char c : s) {
        if (kuuluuBase64Tekstiin(static_cast<unsigned char>(c)))
            tulos += c;
    }
    return tulos;
}

static bool onAakkostoTaiPad(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

// Here p is the place of the first pad counted from 1, with 0 for none. "QQ==" gives p = 3 and
// passes because the last character is a pad too; "Q===" gives p = 2 and fails. Empty text is
// accepted.
bool Base64::IsValidBase64(const std::string& s) const
{
    const std::string t = StripIllegalCharacters(s);
    if (t.size() % 4 != 0)
        return false;
    const size_t loytyi = t.find('=');
    const size_t p = loytyi == std::string::npos ? 0 : loytyi + 1; // counted from 1
    if (p != 0) {
        if (p == t.size() - 1 && t.back() != '=')
            return false;
        if (p < t.size() - 1)
            return false;
    }
    // The search runs over the unstripped input, up to the first pad of the
    // stripped text.
    const size_t loppu = p != 0 ? std::min(s.size(), p - 1) : s.size();
    // This refuses the bytes between "Z" and "a", which the stripping keeps, and also blanks and
    // line breaks before the first pad.
    for (size_t i = 0; i < loppu; ++i) {
        if (!onAakkostoTaiPad(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

static bool onAakkosto(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Counts only alphabet characters and pads in n, so pad is an index among those and not a position
// in s.
std::optional<size_t> Base64::WholeLength(std::string_view s) const
{
    size_t n = 0, pad = std::string_view::npos;
    int32_t ennenPadia = 0;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '=') {
            if (pad == std::string_view::npos)
                pad = n;
            ++n;
        } else if (onAakkosto(u)) {
            if (pad != std::string_view::npos)
                return std::nullopt; // a character after the padding
            // Keeps the value of the latest character, which is the one before the padding once a
            // pad is met; its low bits are tested below.
            ennenPadia = decodingTable[u];
            ++n;
        } else if (u != '\r' && u != '\n' && u != '\t' && u != ' ') {
            return std::nullopt;
        }
    }
    if (n % 4 != 0)
        return std::nullopt;
    if (pad == std::string_view::npos)
        return 3 * n / 4;
    // "xx==" or "xxx=", and the bits the pad cuts off are zero.
    if (pad < n - 2 || pad == 0 || (pad == n - 2 ? ennenPadia & 0x0F : ennenPadia & 0x03) != 0)
        return std::nullopt;
    // In "QQ==" the second Q is 16, whose low four bits are zero, so the length is 3 - 2 = 1.
    // "QR==" is refused, as R is 17.
    return 3 * n / 4 - (n - pad);
}

// Checks nothing itself: without WholeLength first, foreign bytes would be skipped silently. The
// view given to pala points into a buffer that is reused, so pala must copy what it wants to keep.
void Base64::DecodeWholeInPieces(std::string_view s,
                                 const std::function<bool(std::string_view, size_t)>& pala) const
{
    std::string ulos;
    ulos.reserve(3 * 16384);
    uint32_t arvo = 0;
    int merkkeja = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        if (!onAakkosto(u))
            continue; // blanks and line ends between, and the padding
        arvo = arvo << 6 | uint32_t(decodingTable[u]);
        if (++merkkeja == 4) {
            ulos += char(arvo >> 16);
            ulos += char(arvo >> 8);
            ulos += char(arvo);
            arvo = 0;
            merkkeja = 0;
            // The limit is a multiple of three, so whole groups hit it exactly and the buffer
            // never outgrows its reservation.
            if (ulos.size() >= 3 * 16384) {
                if (!pala(ulos, i + 1))
                    return;
                ulos.clear();
            }
        }
    }
    // The padded group: two characters give one byte, three give two.
    if (merkkeja == 2)
        ulos += char(arvo >> 4);
    else if (merkkeja == 3) {
        // Three characters hold 18 bits: the top eight, the next eight, and two spare ones that
        // WholeLength required to be zero.
        ulos += char(arvo >> 10);
        ulos += char(arvo >> 2);
    }
    if (!ulos.empty())
        pala(ulos, s.size());
}

// Empty text gives an empty string, not nullopt, since WholeLength returns 0 for it.
std::optional<std::string> Base64::DecodeWhole(std::string_view s) const
{
    const std::optional<size_t> pituus = WholeLength(s);
    if (!pituus)
        return std::nullopt;
    std::string ulos;
    ulos.reserve(*pituus);
    DecodeWholeInPieces(s, [&](std::string_view pala, size_t) {
        ulos += pala;
        return true;
    });
    return ulos;
}
