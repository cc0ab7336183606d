// List text files: encodings, records and fields, number columns.
#include "exchange/listateksti.h"
#include "exchange/macroman.h"

#include <gtest/gtest.h>

#include <limits>

using Tietueet = std::vector<std::string>;

// A line end closes a record instead of standing between two, so "a\r" is one record, "\r" is one
// empty record and "" is none. CR LF counts as a single end.
TEST(ListText, RecordsEndAtCrLfOrCrLfAndTheLastLineEndOpensNoRecord)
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

// The number of fields is the number of tabs plus one: three tabs in the second text give four
// fields, the last of them empty. Even an empty record has one field.
TEST(ListText, FieldsAreCutAtEveryTabAndNothingIsTrimmed)
{
    EXPECT_EQ(tietueenKentat(""), (Tietueet{""}));
    EXPECT_EQ(tietueenKentat(" a \t\tb\t"), (Tietueet{" a ", "", "b", ""}));
}

// The flag is true for UTF-8 and false for MacRoman. One mark goes, even after "a\t", while a
// second one stays in the text as data.
TEST(ListText, Utf8LosesOnlyItsFirstByteOrderMarkWhereverItStands)
{
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(lueListateksti(bom + "Äiti\r", true), "Äiti\r");
    EXPECT_EQ(lueListateksti(bom + bom + "a", true), bom + "a");
    EXPECT_EQ(lueListateksti("a\t" + bom + "b", true), "a\tb");
    EXPECT_EQ(lueListateksti("", true), "");
    EXPECT_EQ(lueListateksti("", false), "");
}

TEST(ListText, MacRomanReadsEveryByteAsOneCharacterAndWritesItBack)
{
    std::string kaikki;
    // The counter is an int because a char could not reach 256 and the loop would never end. Byte
    // 0 is included, which std::string holds like any other.
    for (int b = 0; b < 256; ++b)
        kaikki += char(b);
    // This holds only if the 256 bytes decode to 256 different characters and the encoder turns
    // each of them back.
    EXPECT_EQ(macRomaniksi(macRomanista(kaikki)), kaikki);
    // The mark of a UTF-8 file read as MacRoman: Ô ª ø.
    EXPECT_EQ(lueListateksti("\xEF\xBB\xBFx", false), "Ôªøx");
    EXPECT_EQ(macRomanista("\x8A\x80\xDB\xF0"), "äÄ€\xEF\xA3\xBF"); // ä Ä € and the Apple sign
    // What MacRoman cannot hold, and broken UTF-8, become "?".
    EXPECT_EQ(macRomaniksi("ä€Ω✓"), "\x8A\xDB\xBD?");
    // A lead byte cut off at the end gives one "?". In the next case C0 and 80 are replaced
    // separately, giving two, and the z after them survives.
    EXPECT_EQ(macRomaniksi("a\xC3"), "a?");
    EXPECT_EQ(macRomaniksi("\xC0\x80z"), "??z"); // an overlong NUL
}

// The mark is written even for an empty text. lueListateksti drops it again, so text written as
// UTF-8 comes back unchanged.
TEST(ListText, ExportEncodingPutsTheMarkBeforeUtf8AndNoneBeforeMacRoman)
{
    EXPECT_EQ(koodaaListateksti("", true), "\xEF\xBB\xBF");
    EXPECT_EQ(koodaaListateksti("", false), "");
    EXPECT_EQ(koodaaListateksti("Öljy\r", true), "\xEF\xBB\xBFÖljy\r");
    EXPECT_EQ(koodaaListateksti("Öljy\r", false), "\x85ljy\r");
}

// The lenient reader takes the number the text starts with and ignores the rest: "12abc" gives 12
// and "abc" gives 0. Fractions are cut towards zero, so "-2.9" gives -2, and values out of range
// stop at the limit instead of wrapping.
TEST(ListText, NumberColumnsReadLikeValAndClampIntoInt32)
{
    constexpr int32_t ylin = std::numeric_limits<int32_t>::max();
    constexpr int32_t alin = std::numeric_limits<int32_t>::min();
    struct Tapaus {
        const char* teksti;
        int32_t odotettu;
    };
    // "1e400" is too large even for a double and must still end at the upper limit, while "1e-400"
    // falls to 0. The last two rows are the limits themselves, which must pass unchanged.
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

// An item that is empty or no number keeps its place as 0, so "4,,x" gives three ids. Only a
// wholly empty column gives an empty list.
TEST(ListText, ClassColumnsHoldTheIdsBetweenCommasAndAnEmptyColumnNone)
{
    EXPECT_EQ(lueIdSarake(""), std::vector<int32_t>{});
    EXPECT_EQ(lueIdSarake("3,7,12"), (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(lueIdSarake("3, 7"), (std::vector<int32_t>{3, 7})); // as the export writes them
    EXPECT_EQ(lueIdSarake("4,,x"), (std::vector<int32_t>{4, 0, 0}));
}

// Unlike lueLukuSarake, the strict reader tells an empty column, a number and a non-number apart,
// and the whole field must be the number. The value is 0 both for an empty column and for a
// non-number, so a caller has to look at tulos before using arvo.
TEST(ListText, StrictNumbersTakeOnlyAWholeNumberWithBlanksAround)
{
    constexpr int32_t ylin = std::numeric_limits<int32_t>::max();
    struct Tapaus {
        const char* teksti;
        Sarakeluku::Tulos maara; // read as a count
        int32_t arvo;
        Sarakeluku::Tulos id; // read as an id: whole numbers only
    };
    using S = Sarakeluku;
    // "2.9" and "1e3" are numbers as counts, 2 and 1000, but not as ids. An integer too large for
    // int32 is still a number in both readings, and the count is clamped. "0x10" is refused,
    // though strtod would accept it.
    const Tapaus tapaukset[] = {
        {"", S::tyhja, 0, S::tyhja},        {"   ", S::tyhja, 0, S::tyhja},
        {"12", S::luku, 12, S::luku},       {" 7 ", S::luku, 7, S::luku},
        {"-3", S::luku, -3, S::luku},       {"+4", S::luku, 4, S::luku},
        {"2.9", S::luku, 2, S::eiLuku},     {".5", S::luku, 0, S::eiLuku},
        {"1e3", S::luku, 1000, S::eiLuku},  {"99999999999", S::luku, ylin, S::luku},
        {"7Ö", S::eiLuku, 0, S::eiLuku},    {"Luokka 9Z", S::eiLuku, 0, S::eiLuku},
        {"Ope3", S::eiLuku, 0, S::eiLuku},  {"neljä", S::eiLuku, 0, S::eiLuku},
        {"12abc", S::eiLuku, 0, S::eiLuku}, {"3 4", S::eiLuku, 0, S::eiLuku},
        {"-", S::eiLuku, 0, S::eiLuku},     {"1e", S::eiLuku, 0, S::eiLuku},
        {".", S::eiLuku, 0, S::eiLuku},     {"0x10", S::eiLuku, 0, S::eiLuku},
    };
    for (const Tapaus& t : tapaukset) {
        const Sarakeluku maara = lueTarkkaLuku(t.teksti, false);
        EXPECT_EQ(maara.tulos, t.maara) << t.teksti;
        EXPECT_EQ(maara.arvo, t.arvo) << t.teksti;
        EXPECT_EQ(lueTarkkaLuku(t.teksti, true).tulos, t.id) << t.teksti;
    }
}

// The result is the offset where the broken sequence starts, not where the fault shows: in
// "a\xC3z" the z is what breaks it, yet the answer is 1. npos means the bytes are valid.
TEST(ListText, Utf8CheckFindsTheFirstByteOfEveryKindOfBrokenSequence)
{
    constexpr size_t ei = std::string_view::npos;
    struct Tapaus {
        std::string tavut;
        size_t kohta;
    };
    const Tapaus tapaukset[] = {
        {"", ei},
        {"Äiti\t€\r\xF0\x9F\x98\x80", ei}, // two, three and four bytes
        {"\xEF\xBB\xBFok", ei},
        {"ab\xC3", 2},           // cut short at the end
        {"a\xC3z", 1},           // no continuation byte
        {"\x80", 0},             // a continuation byte alone
        {"x\xC0\x80", 1},        // an overlong NUL
        {"\xE0\x80\xAF", 0},     // an overlong "/"
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"ok\xFF", 2},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(ekaVirheellinenUtf8(t.tavut), t.kohta) << t.tavut;
}

TEST(ListText, BytesWithNulAreNoTextAndInvalidUtf8OnlyWhenReadAsUtf8)
{
    // The length is given because a string made from the literal alone would end at the NUL. The
    // bytes are a, tab, b, CR, NUL, c, which puts the NUL at offset 4.
    const std::string nolla("a\tb\r\0c", 6);
    for (bool utf8 : {true, false}) {
        const Tekstitarkistus t = tarkistaListatavut(nolla, utf8);
        EXPECT_EQ(t.vika, Tekstivika::nollatavu);
        EXPECT_EQ(t.kohta, 4u);
    }
    // 9A is a continuation byte with no lead byte before it, so UTF-8 fails at offset 1, while
    // MacRoman has a character for it.
    EXPECT_EQ(tarkistaListatavut("R\x9Am\r", true).vika, Tekstivika::eiUtf8);
    EXPECT_EQ(tarkistaListatavut("R\x9Am\r", true).kohta, 1u);
    EXPECT_EQ(tarkistaListatavut("R\x9Am\r", false).vika, Tekstivika::ei); // MacRoman "Röm"
    EXPECT_EQ(tarkistaListatavut("Röm\r", true).vika, Tekstivika::ei);
}

// Fields past the limit are dropped, not joined to the last one: "a\tb\tc\td" with a limit of 2
// gives "a" and "b".
TEST(ListText, AFieldLimitGivesTheSameFirstFieldsAsTheFullCut)
{
    const std::string tapaukset[] = {"", "a", "a\tb", "\t", "a\tb\tc\td", "x\t\t\ty\t"};
    for (const std::string& t : tapaukset)
        for (size_t n = 1; n <= 5; ++n) {
            const std::vector<std::string> kaikki = tietueenKentat(t);
            // The limited cut returns views into t, so the text has to outlive them; the full cut
            // returns strings of its own.
            const std::vector<std::string_view> rajattu = tietueenKentat(std::string_view(t), n);
            ASSERT_EQ(rajattu.size(), std::min(n, kaikki.size())) << t << " " << n;
            for (size_t i = 0; i < rajattu.size(); ++i)
                EXPECT_EQ(rajattu[i], kaikki[i]) << t << " " << n;
        }
    // A full cut of this text would make 1,000,001 fields. A record of tabs alone counts as empty,
    // but a single space between tabs is content.
    const std::string tabit(1000000, '\t');
    EXPECT_EQ(tietueenKentat(std::string_view(tabit), 15).size(), 15u);
    EXPECT_TRUE(onTyhjaTietue(tabit));
    EXPECT_TRUE(onTyhjaTietue(""));
    EXPECT_FALSE(onTyhjaTietue("\t \t"));
}
