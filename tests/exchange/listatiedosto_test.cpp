// Reading a list text file: the size bound, bytes that are no text, and the
// words the planner is told.
#include "exchange/listatiedosto.h"
#include "exchange/tuontiviestit.h"
#include "tests/support/putki.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

class ListFile : public testing::Test
{
  protected:
    void SetUp() override
    {
        std::string malli = (fs::temp_directory_path() / "listatiedostoXXXXXX").string();
        ASSERT_NE(::mkdtemp(malli.data()), nullptr);
        kansio = malli;
    }
    void TearDown() override { fs::remove_all(kansio); }

    std::string kirjoita(const char* nimi, const std::string& tavut)
    {
        const std::string polku = (kansio / nimi).string();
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
    fs::resize_file(polku, suurinListatiedosto + 1);
    std::string teksti, virhe;
    EXPECT_FALSE(lueListatiedosto(polku, false, teksti, virhe));
    EXPECT_EQ(virhe, "The file is larger than 128 MB, the most a list text may hold. Nothing "
                     "was read.");
    EXPECT_TRUE(teksti.empty());

    EXPECT_FALSE(lueListatiedosto((kansio / "puuttuu.txt").string(), false, teksti, virhe));
    EXPECT_EQ(virhe, "No such file or directory");
    EXPECT_FALSE(lueListatiedosto(kansio.string(), false, teksti, virhe));
    EXPECT_EQ(virhe, "Is a directory");
}

// A pipe would hold the window's thread until someone wrote to it, and
// /dev/zero would fill the bound first: only a regular file is read, and
// anything else is refused at once.
TEST_F(ListFile, APipeOrADeviceIsRefusedAtOnce)
{
    const std::string putki = (kansio / "putki.txt").string();
    ASSERT_TRUE(teePutki(putki));
    fs::create_symlink("/dev/zero", kansio / "nollat.txt");
    for (const std::string& polku :
         {putki, (kansio / "nollat.txt").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(polku);
        std::string teksti = "before", virhe;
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
    EXPECT_EQ(tuonninTulos(12, false), "Done! Records added: 12");
    EXPECT_EQ(tuonninTulos(3, true), "Done! List replaced: 3 records");
    EXPECT_EQ(tuonninTulos(0, true), "No records to import.");
    EXPECT_EQ(taytaTeksti("^1 and ^0, ^2^", {"a", "b"}), "b and a, ^2^");
}

TEST(ImportMessages, TheQuestionListsTheFirstValuesAndCountsTheRest)
{
    Tuontiera era;
    EXPECT_EQ(arvovikojenKysymys(era), "");
    era.viat = {{3, 2, Kohde::ryhmat, "7Ö", true},
                {4, 2, Kohde::ryhmat, "12", false},
                {5, 3, Kohde::opettaja, "4", false},
                {6, 4, Kohde::tila, "9", false}};
    era.vikoja = 7;
    EXPECT_EQ(arvovikojenKysymys(era, 3), "These values are not taken; their fields stay empty:\n"
                                          "Record 3, column 2: \"7Ö\" is not a number\n"
                                          "Record 4, column 2: \"12\" names no class\n"
                                          "Record 5, column 3: \"4\" names no teacher\n"
                                          "... and 4 more.\n"
                                          "\n"
                                          "Import the records without these values?");
    EXPECT_NE(arvovikojenKysymys(era).find("\"9\" names no classroom"), std::string::npos);
}
