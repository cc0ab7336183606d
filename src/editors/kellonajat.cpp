/*
 * Tidies loosely typed clock times into hour and minute text, converts that text to minutes after
 * midnight and back, and decides which keystrokes a field accepts. Numbers are read through
 * lukuarvo, which stops at the first non-digit, so malformed text yields zeros instead of an
 * error. The conversion to minutes splits at ":" alone, so a time typed with "." or with no
 * separator has to be tidied first. Nothing is remembered between calls.
 */
#include "editors/kellonajat.h"

#include "model/tekstiapu.h"

#include <limits>
#include <vector>

namespace
{

// The characters of a UTF-8 text, each as its bytes: a pasted text may hold
// more than digits, and a character is never cut in two.
std::vector<std::string> merkit(const std::string& teksti)
{
    std::vector<std::string> m;
    for (size_t i = 0; i < teksti.size();) {
        size_t j = i + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with the lead byte
        // before them.
        while (j < teksti.size() && (static_cast<unsigned char>(teksti[j]) & 0xC0) == 0x80)
            ++j;
        m.push_back(teksti.substr(i, j - i));
        i = j;
    }
    return m;
}

std::string kaksiNumeroa(int64_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Hours above 24 and minutes above 59 wrap; 24 itself stays.
void rajaa(int64_t& tunnit, int64_t& minuutit)
{
    // 25 becomes 1 and 48 becomes 0; 75 minutes become 15, with no carry into the hours.
    if (tunnit > 24)
        tunnit %= 24;
    if (minuutit > 59)
        minuutit %= 60;
}

} // namespace

int32_t lukuarvo(std::string_view teksti)
{
    size_t i = 0;
    while (i < teksti.size() && (teksti[i] == ' ' || teksti[i] == '\t'))
        ++i;
    int64_t arvo = 0;
    for (; i < teksti.size() && teksti[i] >= '0' && teksti[i] <= '9'; ++i) {
        arvo = arvo * 10 + (teksti[i] - '0');
        // Testing after each digit keeps arvo small enough that the 64-bit product cannot
        // overflow, however long the run of digits is.
        if (arvo > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return int32_t(arvo);
}

std::string sievennaTunneiksiJaMinuuteiksi(const std::string& teksti, bool kaksitoista)
{
    char erotin = 0;
    // A "." wins when both separators occur, and parts after the second are ignored.
    if (teksti.find('.') != std::string::npos)
        erotin = '.';
    else if (teksti.find(':') != std::string::npos)
        erotin = ':';

    if (erotin) {
        const std::vector<std::string> osat = pilko(teksti, erotin);
        int64_t tunnit = lukuarvo(osat[0]);
        int64_t minuutit = osat.size() > 1 ? lukuarvo(osat[1]) : 0;
        rajaa(tunnit, minuutit);
        // The hours are 0 to 24 here: 0 and 24 both turn into 12, and 15.30 becomes "3:30".
        if (kaksitoista) {
            if (tunnit > 23)
                tunnit = 12;
            else if (tunnit > 12)
                tunnit -= 12;
            else if (tunnit < 1)
                tunnit = 12;
        }
        return std::to_string(tunnit) + ":" + kaksiNumeroa(minuutit);
    }

    // Without a separator the number of characters decides the reading, and a character that is no
    // digit counts as 0.
    const std::vector<std::string> m = merkit(teksti);
    auto arvo = [&](size_t i) { return lukuarvo(m[i]); };
    switch (m.size()) {
    case 0:
        return {};
    case 1:
        return teksti + ":00";
    case 2:
        // "24" is a whole hour, but "83" can only be hour 8 with a minute digit: up to 5 it is the
        // tens ("8:30"), above that the units ("87" gives "8:07").
        if (lukuarvo(teksti) <= 24)
            return teksti + ":00";
        return arvo(1) <= 5 ? m[0] + ":" + m[1] + "0" : m[0] + ":0" + m[1];
    case 3: {
        // A first digit that cannot start a two-digit hour stands alone, so "815" gives "8:15";
        // otherwise two digits are the hour, and "123" gives "12:30".
        if (arvo(0) > 2 || (arvo(0) == 2 && arvo(1) > 4)) {
            const std::string kaksi = m[1] + m[2];
            const int32_t minuutit = lukuarvo(kaksi);
            return minuutit <= 59 ? m[0] + ":" + kaksi : m[0] + ":" + std::to_string(minuutit % 60);
        }
        return arvo(2) <= 5 ? m[0] + m[1] + ":" + m[2] + "0" : m[0] + m[1] + ":0" + m[2];
    }
    default: {
        // Only the first four characters count: "0815" gives "8:15" and "2575" wraps to "1:15".
        int64_t tunnit = lukuarvo(m[0] + m[1]);
        int64_t minuutit = lukuarvo(m[2] + m[3]);
        rajaa(tunnit, minuutit);
        return std::to_string(tunnit) + ":" + kaksiNumeroa(minuutit);
    }
    }
}

int64_t tunnitMinuuteiksi(const std::string& teksti, bool kaksitoista, bool aamu)
{
    const std::vector<std::string> osat = pilko(teksti, ':');
    if (osat.size() != 2)
        return 0;
    const int64_t tunnit = lukuarvo(osat[0]);
    const int64_t minuutit = lukuarvo(osat[1]);
    // 12:20 gives 20 in the morning and 740 in the afternoon, while 3:30 in the afternoon gives
    // 930.
    if (kaksitoista && osat[0] == "12")
        return aamu ? minuutit : 12 * 60 + minuutit;
    if (kaksitoista && !aamu)
        return (tunnit + 12) * 60 + minuutit;
    return tunnit * 60 + minuutit;
}

std::string minuutitTunneiksi(int64_t minuutit, bool kaksitoista)
{
    // The generator never writes a time before midnight; should one come,
    // it reads as that far before it.
    if (minuutit < 0)
        return "-" + minuutitTunneiksi(-minuutit, kaksitoista);
    const int64_t tunnit = minuutit / 60;
    const std::string loppu = ":" + kaksiNumeroa(minuutit % 60);
    if (!kaksitoista)
        return kaksiNumeroa(tunnit) + loppu;
    // Hour 0 and hours from 24 up read as 12, so 20 minutes give "12:20" and 930 give "3:30".
    if (tunnit > 23 || tunnit < 1)
        return "12" + loppu;
    return std::to_string(tunnit > 12 ? tunnit - 12 : tunnit) + loppu;
}

bool paastaNappain(char32_t merkki, bool nuoli, const KentanTila& kentta)
{
    // These keys are let through before the length test, so that a full field can still be
    // corrected or left.
    if (merkki == 9 || merkki == 8 || merkki == 127 || nuoli)
        return true;
    // Five characters hold "12:30"; a selection lifts the limit because typing replaces it.
    if (kentta.merkkeja > 4 && !kentta.valittu)
        return false;
    // In a length field a separator falls through to the digit test and is refused there.
    if ((merkki == '.' || merkki == ':') && kentta.kellonaika)
        return !kentta.erotin;
    return merkki >= '0' && merkki <= '9';
}
