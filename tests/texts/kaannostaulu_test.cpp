/*
 * Feeds tables written out as string literals to the parser and locale names to the language
 * picker, and compares the results; no file or real environment variable is touched. The parser's
 * answer has two levels: a malformed table gives no result at all, while a well-formed table may
 * still lose single entries that count as untranslated. The last two tests cover how a language
 * code is cut from one locale name, then which variable supplies that name.
 */
#include "texts/kaannostaulu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(TranslationTable, ReadsEntriesWithEscapesAndKeepsBlanks)
{
    // The byte order mark must be dropped before the first line is seen as a comment. Line b ends
    // in CR LF and line c in nothing, and both are still whole entries.
    auto taulu = jasennaKaannostaulu("\xEF\xBB\xBF# comment\n"
                                     "\n"
                                     "tk_kielet.a\t  two blanks each side  \n"
                                     "tk_kielet.b\ttab\\there\\r\\nback\\\\slash\r\n"
                                     "tk_kielet.c\tÄlä avaa");
    ASSERT_TRUE(taulu);
    EXPECT_EQ(*taulu, (Kaannokset{{"tk_kielet.a", "  two blanks each side  "},
                                  {"tk_kielet.b", "tab\there\r\nback\\slash"},
                                  {"tk_kielet.c", "Älä avaa"}}));
}

TEST(TranslationTable, DamagedTableIsRejectedWhole)
{
    // Several cases begin with a valid entry, so a parser that kept the good lines would fail
    // here. The last case exceeds the limit by 13 bytes: an 11-byte key, the tab and the newline.
    const std::map<std::string, std::string> vialliset = {
        {"no tab", "tk_kielet.a\tok\ntk_kielet.b text\n"},
        {"raw tab in text", "tk_kielet.a\tone\ttwo\n"},
        {"raw CR in text", "tk_kielet.a\tone\rtwo\n"},
        {"unknown escape", "tk_kielet.a\tC:\\temp\\x\n"},
        {"backslash at end", "tk_kielet.a\ttext\\\n"},
        {"key without module", "Menu_EditUndo_ItemText\tKumoa\n"},
        {"key with a blank", "tk_kielet.a b\ttext\n"},
        {"empty key name", "tk_kielet.\ttext\n"},
        {"repeated key", "tk_kielet.a\tone\ntk_kielet.a\ttwo\n"},
        {"not UTF-8 (Latin-1)", "tk_kielet.a\tL\xE4\xE4k\xE4ri\n"},
        {"overlong UTF-8", "tk_kielet.a\t\xC0\xAF\n"},
        {"UTF-8 cut short", "tk_kielet.a\t\xC3"},
        {"UTF-8 surrogate", "tk_kielet.a\t\xED\xA0\x80\n"},
        {"too large", "tk_kielet.a\t" + std::string(kaannostaulunMaksimikoko, 'x') + "\n"},
    };
    for (const auto& [nimi, sisalto] : vialliset)
        EXPECT_FALSE(jasennaKaannostaulu(sisalto)) << nimi;
}

TEST(TranslationTable, EmptyTextsAndBrokenWeekdayListsAreNoTranslation)
{
    auto taulu = jasennaKaannostaulu("tk_kielet.a\t\n"
                                     "tk_kielet.Viikonpaivalista\tMa,Ti,Ke,To,Pe,La\n"
                                     "tk_kielet.b\tB\n");
    ASSERT_TRUE(taulu);
    EXPECT_EQ(*taulu, (Kaannokset{{"tk_kielet.b", "B"}}));

    // In turn: eight names, an empty third name, a blank after a comma, and a trailing comma that
    // leaves an empty eighth name. The table itself stays valid, so the result is empty rather
    // than missing.
    for (const char* lista : {"Ma,Ti,Ke,To,Pe,La,Su,Xx", "Ma,Ti,,To,Pe,La,Su",
                              "Ma, Ti,Ke,To,Pe,La,Su", "Ma,Ti,Ke,To,Pe,La,Su,"}) {
        auto t = jasennaKaannostaulu(std::string("tk_kielet.Viikonpaivalista\t") + lista);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->empty()) << lista;
    }
    auto hyva = jasennaKaannostaulu("tk_kielet.Viikonpaivalista\tMa,Ti,Ke,To,Pe,La,Su");
    ASSERT_TRUE(hyva);
    EXPECT_EQ(hyva->size(), 1u);
}

TEST(TranslationTable, LanguageFromLocaleName)
{
    // The code ends at "_", "." or "@" and comes out in lower case. Two or three letters pass;
    // "finnish", a digit or a path gives "", as C and POSIX do.
    const std::map<std::string, std::string> tapaukset = {
        {"fi_FI.UTF-8", "fi"},
        {"fi", "fi"},
        {"sv_FI@euro", "sv"},
        {"FI_fi", "fi"},
        {"fil_PH.UTF-8", "fil"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"../fi", ""},
        {"f1_FI", ""},
        {"finnish", ""},
    };
    for (const auto& [lokaali, kieli] : tapaukset)
        EXPECT_EQ(kieliLokaalista(lokaali), kieli) << lokaali;
}

TEST(TranslationTable, LanguageFromFirstNonEmptyOfLcAllLcMessagesLang)
{
    // Stands in for getenv: null for an unset variable, "" for one set to nothing. The map is
    // taken by value and outlives the call, so the pointers handed out stay valid.
    auto kieli = [](std::map<std::string, std::string> muuttujat) {
        return kieliYmparistosta([&](const char* nimi) -> const char* {
            auto it = muuttujat.find(nimi);
            return it == muuttujat.end() ? nullptr : it->second.c_str();
        });
    };
    EXPECT_EQ(kieli({{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "sv_SE"}, {"LANG", "fi_FI.UTF-8"}}),
              "de");
    // An empty LC_ALL is passed over like an unset one.
    EXPECT_EQ(kieli({{"LC_ALL", ""}, {"LC_MESSAGES", "sv_SE"}, {"LANG", "fi_FI.UTF-8"}}), "sv");
    EXPECT_EQ(kieli({{"LANG", "fi_FI.UTF-8"}}), "fi");
    // An English LC_ALL wins over a Finnish LANG.
    EXPECT_EQ(kieli({{"LC_ALL", "C"}, {"LANG", "fi_FI.UTF-8"}}), "");
    EXPECT_EQ(kieli({}), "");
}
