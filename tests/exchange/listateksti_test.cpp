// List text files: encodings, records and fields, number columns.
#include "exchange/listateksti.h"
#include "exchange/macroman.h"

#include <gtest/gtest.h>

#include <limits>

using Tietueet = std::vector<std::string>;

TEST(Listateksti, RecordsEndAtCrLfOrCrLfAndTheLastLineEndOpensNoRecord)
{
    struct Tapaus {
        std::string teksti;
        Tietueet odotettu;
    };
    const Tapaus tapaukset[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r", {"a"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\rb\r", {"a", "", "b"}}, // an empty line inside is a record
        {"a\n\r\nb", {"a", "", "b"}}, // LF, then CR LF
        {"\r", {""}},
        {"\r\r", {"", ""}},
        {"x\ty\r\n\t\r", {"x\ty", "\t"}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(listanTietueet(t.teksti), t.odotettu) << t.teksti;
}

TEST(Listateksti, FieldsAreCutAtEveryTabAndNothingIsTrimmed)
{
    EXPECT_EQ(tietueenKentat(""), (Tietueet{""}));
    EXPECT_EQ(tietueenKentat(" a \t\tb\t"), (Tietueet{" a ", "", "b", ""}));
}

TEST(Listateksti, Utf8LosesOnlyItsFirstByteOrderMarkWhereverItStands)
{
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(lueListateksti(bom + "Äiti\r", true), "Äiti\r");
    EXPECT_EQ(lueListateksti(bom + bom + "a", true), bom + "a");
    EXPECT_EQ(lueListateksti("a\t" + bom + "b", true), "a\tb");
    EXPECT_EQ(lueListateksti("", true), "");
    EXPECT_EQ(lueListateksti("", false), "");
}

TEST(Listateksti, MacRomanReadsEveryByteAsOneCharacterAndWritesItBack)
{
    std::string kaikki;
    for (int b = 0; b < 256; ++b)
        kaikki += char(b);
    EXPECT_EQ(macRomaniksi(macRomanista(kaikki)), kaikki);
    // The mark of a UTF-8 file read as MacRoman: Ô ª ø.
    EXPECT_EQ(lueListateksti("\xEF\xBB\xBFx", false), "Ôªøx");
    EXPECT_EQ(macRomanista("\x8A\x80\xDB\xF0"), "äÄ€\xEF\xA3\xBF"); // ä Ä € and the Apple sign
    // What MacRoman cannot hold, and broken UTF-8, become "?".
    EXPECT_EQ(macRomaniksi("ä€Ω✓"), "\x8A\xDB\xBD?");
    EXPECT_EQ(macRomaniksi("a\xC3"), "a?");
    EXPECT_EQ(macRomaniksi("\xC0\x80z"), "??z"); // an overlong NUL
}

TEST(Listateksti, ExportEncodingPutsTheMarkBeforeUtf8AndNoneBeforeMacRoman)
{
    EXPECT_EQ(koodaaListateksti("", true), "\xEF\xBB\xBF");
    EXPECT_EQ(koodaaListateksti("", false), "");
    EXPECT_EQ(koodaaListateksti("Öljy\r", true), "\xEF\xBB\xBFÖljy\r");
    EXPECT_EQ(koodaaListateksti("Öljy\r", false), "\x85ljy\r");
}

TEST(Listateksti, NumberColumnsReadLikeValAndClampIntoInt32)
{
    constexpr int32_t ylin = std::numeric_limits<int32_t>::max();
    constexpr int32_t alin = std::numeric_limits<int32_t>::min();
    struct Tapaus {
        const char* teksti;
        int32_t odotettu;
    };
    const Tapaus tapaukset[] = {
        {"", 0},
        {"12", 12},
        {"  7", 7},
        {"\t8", 8},
        {"-3", -3},
        {"+4", 4},
        {"2.9", 2},
        {"-2.9", -2},
        {".5", 0},
        {"1e3", 1000},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {"3 4", 3},
        {"99999999999", ylin},
        {"-99999999999", alin},
        {"1e400", ylin},
        {"1e-400", 0},
        {"2147483647", ylin},
        {"-2147483648", alin},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(lueLukuSarake(t.teksti), t.odotettu) << t.teksti;
}

TEST(Listateksti, ClassColumnsHoldTheIdsBetweenCommasAndAnEmptyColumnNone)
{
    EXPECT_EQ(lueIdSarake(""), std::vector<int32_t>{});
    EXPECT_EQ(lueIdSarake("3,7,12"), (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(lueIdSarake("3, 7"), (std::vector<int32_t>{3, 7})); // as the export writes them
    EXPECT_EQ(lueIdSarake("4,,x"), (std::vector<int32_t>{4, 0, 0}));
}
