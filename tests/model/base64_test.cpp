#include "model/base64.h"
#include "model/kpsalaus.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace std::string_literals;

namespace
{

const Base64 b64;

TEST(Base64, EncodesRfc4648Vectors)
{
    const std::pair<const char*, const char*> vektorit[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [selko, koodi] : vektorit) {
        EXPECT_EQ(b64.Encode(selko), koodi) << selko;
        EXPECT_EQ(b64.Decode(koodi), selko) << koodi;
    }
}

TEST(Base64, LongTextStaysOnOneLineAndEveryByteSurvives)
{
    std::string kaikki;
    for (int i = 0; i < 256; ++i)
        kaikki += char(i);
    const std::string koodattu = b64.Encode(kaikki);
    EXPECT_EQ(koodattu.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(b64.Decode(koodattu), kaikki);
    EXPECT_EQ(b64.Encode(std::string(100, 'x')).size(), 136u);
}

TEST(Base64, LenientDecoding)
{
    struct Tapaus {
        const char* sisaan;
        std::string ulos;
    };
    const Tapaus tapaukset[] = {
        {"Zg=x", "f"},  // a pad third from the end cuts two, whatever follows
        {"Zm8=", "fo"}, // a pad last cuts one
        {"Zg==Zm9v", std::string("f\0\0foo", 6)}, // a pad inside counts as zero bits
        {"[]^_", std::string(3, '\0')},           // the six bytes between Z and a decode as A
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(b64.Decode(t.sisaan), t.ulos) << t.sisaan;
}

TEST(Base64, DecodingIncompleteGroupsOrHighBytesThrows)
{
    for (const char* huono : {"Z", "Zg", "Zg=", "Zm9vY"})
        EXPECT_THROW(b64.Decode(huono), std::out_of_range) << huono;
    EXPECT_THROW(b64.Decode("Zm9{"), std::out_of_range);
}

TEST(Base64, StripsEverythingOutsideTheAlphabetRange)
{
    EXPECT_EQ(b64.StripIllegalCharacters("Zm\r9v\nYm FyC\t-,.:\xC3\xA4"), "Zm9vYmFyC");
    EXPECT_EQ(b64.StripIllegalCharacters("a[b\\c]d^e_f`g"), "a[b\\c]d^e_f`g");
    // URL-safe text does not decode to its bytes: "-" goes, "_" is zero.
    EXPECT_EQ(KPSalaus::KPSkoodaaTeksti("----_AAA", false), std::string(3, '\0'));
}

TEST(Base64, ValidityTest)
{
    const std::pair<const char*, bool> tapaukset[] = {
        {"", true},          {"Zm9vYg==", true},   {"Zm9vYmE=", true},  {"Zm9vYmFy", true},
        {"Zm9vY", false},    {"Zm=vYmFy", false},  {"Zm9vYm=y", false}, {"Zm9v\nYmFy", false},
        {"Zm9vYm_y", false}, {"Zm9vYg==\n", true},
    };
    for (const auto& [teksti, kelpaa] : tapaukset)
        EXPECT_EQ(b64.IsValidBase64(teksti), kelpaa) << teksti;
}

TEST(SectionCoding, CodesAndDecodesSectionContent)
{
    KPSalaus::rakennab64taulu();
    const std::string runko = "Matti\t1\t\xC3\xA4\r\0x\r"s;
    const std::string koodattu = KPSalaus::KPSkoodaaTeksti(runko, true);
    EXPECT_EQ(KPSalaus::KPSkoodaaTeksti(koodattu, false), runko);
    // Broken over lines and padded with blanks, it decodes the same.
    const std::string rikottu = "  " + koodattu.substr(0, 5) + "\r\n" + koodattu.substr(5) + " ";
    EXPECT_EQ(KPSalaus::KPSkoodaaTeksti(rikottu, false), runko);
    EXPECT_EQ(KPSalaus::KPSkoodaaTeksti("", true), "");
    EXPECT_EQ(KPSalaus::KPSkoodaaTeksti("", false), "");
    EXPECT_THROW(KPSalaus::KPSkoodaaTeksti("Zm9vY", false), std::out_of_range);
}

// What a writer wrote, broken over lines or with blanks, decodes; anything a
// writer never writes is refused instead of being dropped or read as zeros.
TEST(SectionCoding, TakesOnlyWholeBase64)
{
    const std::pair<std::string, std::optional<std::string>> tapaukset[] = {
        {"", ""},
        {"Zm9vYmFy", "foobar"},
        {" Zm9v\r\nYmE=\t", "fooba"},
        {"Zm9vYg==", "foob"},
        {"Zm9v\0YmFy"s, std::nullopt},  // a zero byte
        {"Zm9v\x7fYmFy", std::nullopt}, // another control byte
        {"Zm9vY\xc3\xa4"
         "Fy",
         std::nullopt},             // beyond ASCII
        {"Zm9v_mFy", std::nullopt}, // between "Z" and "a"
        {"Zm9v-mFy", std::nullopt}, // punctuation
        {"Zm9vYmF", std::nullopt},  // a group short
        {"Zm9vY", std::nullopt},
        {"Zm=vYmFy", std::nullopt}, // a pad inside
        {"Zm9vYg=a", std::nullopt}, // a pad not at the end
        {"Zm9vYh==", std::nullopt}, // bits left over after the pad
        {"Zm9vYmH=", std::nullopt},
        {"====", std::nullopt},
    };
    for (const auto& [teksti, odotettu] : tapaukset)
        EXPECT_EQ(KPSalaus::puraEhjana(teksti), odotettu) << teksti;
}

} // namespace
