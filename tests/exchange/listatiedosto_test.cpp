// Reading a list text file: the size bound, bytes that are no text, and the
// words the planner is told.
#include "exchange/listateksti.h"
#include "exchange/listatiedosto.h"
#include "exchange/tuontiviestit.h"
#include "tests/support/putki.h"
#include "texts/taytto.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own, made before the test and removed with its
// contents afterwards. Tests put exact bytes there with kirjoita and pass the returned path to
// lueListatiedosto.
class ListFile : public testing::Test
{
  protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer.
        // kansio is set only once the folder exists.
        std::string malli = (fs::temp_directory_path() / "listatiedostoXXXXXX").string();
        ASSERT_NE(::mkdtemp(malli.data()), nullptr);
        kansio = malli;
    }
    void TearDown() override { fs::remove_all(kansio); }

    std::string kirjoita(const char* nimi, const std::string& tavut)
    {
        const std::string polku = (kansio / nimi).string();
        // Binary mode keeps CR, LF and NUL bytes as given. The temporary stream closes at the end
        // of the statement, so the file is complete before the path is returned. Writing to the
        // same name again replaces the old content, which the loops rely on.
        std::ofstream(polku, std::ios::binary) << tavut;
        return polku;
    }

    fs::path kansio;
};

TEST_F(ListFile, ATextIsReadAndDecodedAndBadBytesAreRefusedWithTheirReason)
{
    struct Tapaus {
        std::string tavut;
        bool utf8;
        const char* teksti; // nullptr: refused with virhe
        const char* virhe;
    };
    // In the last case the bad byte is at offset 3, after "ok\r", and the message counts from 1,
    // so it says byte 4. The case with a NUL needs its explicit length, or the string would end
    // there.
    const Tapaus tapaukset[] = {
        {"\xEF\xBB\xBF\xC3\x96ljy\tx\r", true, "Öljy\tx\r", ""},
        {"\x85ljy\r", false, "Öljy\r", ""},
        {"", true, "", ""},
        {std::string("MZ\x90\0\x03", 5), false, nullptr,
         "The file holds NUL bytes, so it is not a list text. Nothing was read."},
        {"ok\r\x85ljy\r", true, nullptr,
         "The file is not valid UTF-8 (byte 4). Untick UTF8 to read it as MacRoman. Nothing was "
         "read."},
    };
    for (const Tapaus& t : tapaukset) {
        const std::string polku = kirjoita("lista.txt", t.tavut);
        // teksti starts with a marker because a refused file must leave the caller's text as it
        // was.
        std::string teksti = "before", virhe;
        const bool luettu = lueListatiedosto(polku, t.utf8, teksti, virhe);
        EXPECT_EQ(luettu, t.teksti != nullptr) << t.tavut;
        EXPECT_EQ(teksti, t.teksti ? t.teksti : "before") << t.tavut;
        EXPECT_EQ(virhe, t.virhe) << t.tavut;
    }
}

TEST_F(ListFile, AFileOverTheBoundIsRefusedBeforeItIsRead)
{
    // A sparse file: its size is there, its bytes take no disk.
    const std::string polku = kirjoita("suuri.txt", "");
    // One byte over the bound. The hole reads as zeros, so a check of the content would complain
    // of NUL bytes; the message about size shows that the size is tested first.
    fs::resize_file(polku, suurinListatiedosto + 1);
    std::string teksti, virhe;
    EXPECT_FALSE(lueListatiedosto(polku, false, teksti, virhe));
    EXPECT_EQ(virhe, "The file is larger than 128 MB, the most a list text may hold. Nothing "
                     "was read.");
    EXPECT_TRUE(teksti.empty());

    // virhe still holds the previous message here, so each refusal has to replace it. For a
    // missing file and a folder the words are the system's own.
    EXPECT_FALSE(lueListatiedosto((kansio / "puuttuu.txt").string(), false, teksti, virhe));
    EXPECT_EQ(virhe, "No such file or directory");
    EXPECT_FALSE(lueListatiedosto(kansio.string(), false, teksti, virhe));
    EXPECT_EQ(virhe, "Is a directory");
}

// A list saved by an editor in UTF-8 is read as UTF-8 with the box unticked:
// no MacRoman name is valid UTF-8. UTF-16, as a spreadsheet writes "Unicode
// text", is named as such with or without its byte-order mark.
TEST_F(ListFile, Utf8IsReadAsItselfAndUtf16IsNamed)
{
    const std::string utf16 = "The file is UTF-16 text, as a spreadsheet saves \"Unicode text\". "
                              "Save it as UTF-8 text and open it again. Nothing was read.";
    const std::string nul = "The file holds NUL bytes, so it is not a list text. Nothing was read.";
    struct Tapaus {
        const char* nimi;
        std::string tavut;
        const char* teksti; // nullptr: refused with virhe
        std::string virhe;
        // Whether the reader should report that it took the bytes as UTF-8. Plain ASCII expects
        // false, though it is valid UTF-8 too.
        bool utf8na = false;
    };
    // The strings with NULs carry explicit lengths. In UTF-16LE text of plain letters the NULs
    // stand at odd offsets, in UTF-16BE at even ones. The binary file has them at 3, 5, 7 and 9
    // but also at 6, and must keep the general message.
    const Tapaus tapaukset[] = {
        {"UTF-8 without a mark", "Ceglédi Emöke\t7A\r", "Ceglédi Emöke\t7A\r", "", true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\x96z\r", "Öz\r", "", true},
        {"ASCII", "Ann\tBo\r", "Ann\tBo\r", ""},
        {"MacRoman", "R\x9Am\r", "Röm\r", ""},
        {"UTF-16LE with its mark", "\xFF\xFE" + std::string("A\0n\0n\0\r\0", 8), nullptr, utf16},
        {"UTF-16BE with its mark", std::string("\xFE\xFF\0A\0n", 6), nullptr, utf16},
        {"UTF-16LE without one", std::string("A\0n\0n\0\t\0B\0o\0\r\0", 14), nullptr, utf16},
        {"UTF-16BE without one", std::string("\0A\0n\0n\0\r", 8), nullptr, utf16},
        {"a binary file", std::string("MZ\x90\0\x03\0\0\0\x04\0", 10), nullptr, nul},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::string polku = kirjoita("lista.txt", t.tavut);
        std::string teksti = "before", virhe;
        // Starts as the opposite of the expected answer, so a reader that never writes it fails
        // the check for accepted files.
        bool utf8na = !t.utf8na;
        EXPECT_EQ(lueListatiedosto(polku, false, teksti, virhe, {}, &utf8na), t.teksti != nullptr);
        EXPECT_EQ(teksti, t.teksti ? t.teksti : "before");
        EXPECT_EQ(virhe, t.virhe);
        if (t.teksti) {
            EXPECT_EQ(utf8na, t.utf8na);
        } else { // the box makes no difference
            EXPECT_EQ(tarkistaListatavut(t.tavut, true).vika,
                      tarkistaListatavut(t.tavut, false).vika);
        }
    }
}

// A pipe would hold the window's thread until someone wrote to it, and
// /dev/zero would fill the bound first: only a regular file is read, and
// anything else is refused at once.
TEST_F(ListFile, APipeOrADeviceIsRefusedAtOnce)
{
    const std::string putki = (kansio / "putki.txt").string();
    ASSERT_TRUE(teePutki(putki));
    // The link is a plain name in the folder that leads to a device, so the reader has to judge
    // what the path leads to, not the link itself.
    fs::create_symlink("/dev/zero", kansio / "nollat.txt");
    for (const std::string& polku :
         {putki, (kansio / "nollat.txt").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(polku);
        std::string teksti = "before", virhe;
        // luettu starts as true and teksti with a marker, so the checks below fail if the call
        // never ran or touched the text. tavuja takes the last progress reported, and 0 means no
        // byte was reported as read.
        bool luettu = true;
        size_t tavuja = 0;
        EXPECT_TRUE(paattyyOdottamatta(putki, [&] {
            luettu = lueListatiedosto(polku, true, teksti, virhe,
                                      [&](size_t tehty, size_t) { tavuja = tehty; });
        }));
        EXPECT_FALSE(luettu);
        EXPECT_EQ(virhe, tk_kielet::dialogiteksti_ei_tavallinen_tiedosto());
        EXPECT_EQ(teksti, "before");
        EXPECT_EQ(tavuja, 0u);
    }
}

TEST(ImportMessages, TheResultSaysHowManyRecordsWereAddedOrReplaced)
{
    // The flag chooses between the words for adding and replacing. With 0 records neither is used,
    // and the third argument adds the reason when no row has a field chosen.
    EXPECT_EQ(tuonninTulos(12, false), "Done! Records added: 12");
    EXPECT_EQ(tuonninTulos(3, true), "Done! List replaced: 3 records");
    EXPECT_EQ(tuonninTulos(0, true), "No records to import.");
    EXPECT_EQ(tuonninTulos(0, false, true), "No records to import: no row has a field chosen. "
                                            "Choose in the menu beside a field what it fills.");
    // The number after ^ is an index from 0 into the values, so ^1 gives "b". A marker without a
    // value, ^2 here, and a lone ^ stay as they are.
    EXPECT_EQ(taytaTeksti("^1 and ^0, ^2^", {"a", "b"}), "b and a, ^2^");
}

// At most five names and ten line numbers are written out and the rest are counted: 7 names leave
// 2 more, 14 lines leave 4 more. With nothing to tell, the result is an empty string, so no note
// needs showing.
TEST(ImportMessages, NotesNameTheFirstNamesMoreThanOnceAndLinesWithoutNumbers)
{
    Tuontiera era;
    EXPECT_EQ(tuonninHuomiot({}, era), "");
    // The count and the line numbers are separate fields of the batch, so a test has to set both
    // to agree.
    era.lukujaPuuttui = 2;
    era.lukujaPuuttuu = {1, 3};
    EXPECT_EQ(tuonninHuomiot({"Dan", "Ann"}, era),
              "2 names are now more than once in the list: Dan, Ann.\n"
              "2 lines had a number column empty or missing, so their fields took their start "
              "values (0; weeks 1): lines 1, 3.");
    era.lukujaPuuttui = 14;
    era.lukujaPuuttuu = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_EQ(tuonninHuomiot({"a", "b", "c", "d", "e", "f", "g"}, era),
              "7 names are now more than once in the list: a, b, c, d, e and 2 more.\n"
              "14 lines had a number column empty or missing, so their fields took their start "
              "values (0; weeks 1): lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 4 more.");
    era.lukujaPuuttui = 1;
    era.lukujaPuuttuu = {7};
    EXPECT_EQ(tuonninHuomiot({"Dan"}, era),
              "1 name is now more than once in the list: Dan.\n1 line had a number column empty or "
              "missing, so its field took its start value (0; weeks 1): line 7.");
    // The third argument is the number of new courses without periods or sessions. The calls above
    // leave it out and get no such line.
    EXPECT_EQ(tuonninHuomiot({}, Tuontiera(), 1),
              "1 new course has 0 periods or 0 sessions, as no column gives them.");
    EXPECT_EQ(tuonninHuomiot({}, Tuontiera(), 12),
              "12 new courses have 0 periods or 0 sessions, as no column gives them.");
}

// The question before a list is replaced counts courses and lessons each in
// its own number, in both languages.
TEST(ImportMessages, TheReplaceQuestionCountsCoursesAndLessonsInTheirNumber)
{
    // alku is only the start of the question. Finnish uses "kurssia" and "tuntia" for 0 as well as
    // for larger numbers and the short form only for 1, so 0, 1 and more each need a row.
    const struct {
        const char* kieli;
        int32_t aineet, osumat;
        const char* alku;
    } tapaukset[] = {
        {"C", 0, 1, "0 courses and 1 lesson name records whose names the new list lacks."},
        {"C", 1, 0, "1 course and 0 lessons name records"},
        {"C", 2, 5, "2 courses and 5 lessons name records"},
        {"fi", 0, 1, "0 kurssia ja 1 tunti viittaa tietueisiin, joiden nimiä uudessa listassa"},
        {"fi", 1, 3, "1 kurssi ja 3 tuntia viittaa tietueisiin"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.kieli) + " " + std::to_string(t.aineet));
        // The language is shared by the whole program and outlasts this test, and other tests here
        // compare English words. The checks in the loop are EXPECT, which do not leave the test,
        // so the call after the loop still sets "C" again.
        tekstihaku::kaytaKielta(t.kieli, std::string(TK_TEST_DATA_DIR) + "/../../resources/texts");
        ViiteKorjaus k;
        k.aineet = t.aineet;
        k.osumat = t.osumat;
        const std::string kysymys = korvauksenKysymys(k);
        EXPECT_EQ(kysymys.substr(0, std::string(t.alku).size()), t.alku) << kysymys;
        // The courses' own line of why follows the first sentence.
        EXPECT_EQ(kysymys.find('\n') != std::string::npos, t.aineet > 0) << kysymys;
    }
    tekstihaku::kaytaKielta("C");
}

TEST(ImportMessages, TheQuestionListsTheFirstValuesAndCountsTheRest)
{
    Tuontiera era;
    EXPECT_EQ(arvovikojenKysymys(era), "");
    // The last value of each entry separates text that is no number from a number that names no
    // record. The kind of target picks the noun, such as class or teacher.
    era.viat = {{3, 2, Kohde::ryhmat, "7Ö", true},
                {4, 2, Kohde::ryhmat, "12", false},
                {5, 3, Kohde::opettaja, "4", false},
                {6, 4, Kohde::tila, "9", false}};
    // vikoja counts all faults, while viat may hold fewer of them. The rest is taken from the
    // count: 7 faults with 3 shown leave 4 more, where the length of the list would give 1.
    era.vikoja = 7;
    EXPECT_EQ(arvovikojenKysymys(era, 3), "These values are not taken; their fields stay empty:\n"
                                          "Record 3, column 2: \"7Ö\" is not a number\n"
                                          "Record 4, column 2: \"12\" names no class\n"
                                          "Record 5, column 3: \"4\" names no teacher\n"
                                          "... and 4 more.\n"
                                          "\n"
                                          "Import the records without these values?");
    // Without a limit the fourth entry is listed too, so the default shows more than three.
    EXPECT_NE(arvovikojenKysymys(era).find("\"9\" names no classroom"), std::string::npos);
}
