/*
 * Checks text lookup end to end: a test writes a table into its own temporary folder, selects a
 * language with that folder, and asks for texts through the generated functions or by key. The
 * selected language is shared by the whole program, so the fixture returns to English after each
 * test. The last test instead uses the installed tables and the real environment variables, which
 * it puts back itself.
 */
#include "tests/support/testikieli.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

class TextLookup : public testing::Test
{
  protected:
    fs::path kansio;

    void SetUp() override
    {
        // Process id and test name together keep test programs running at the same time out of
        // each other's folders.
        kansio = fs::temp_directory_path() /
                 ("tk_texts_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kansio);
        fs::create_directories(kansio);
    }
    void TearDown() override
    {
        testikieli::englanniksi();
        fs::remove_all(kansio);
    }
    void kirjoita(const std::string& nimi, const std::string& sisalto)
    {
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before any lookup. Binary mode writes the bytes as given.
        std::ofstream(kansio / nimi, std::ios::binary) << sisalto;
    }
};

} // namespace

TEST_F(TextLookup, TranslationWhenTheTableHasTheKeyElseBuiltIn)
{
    kirjoita("fi.txt", "tk_kielet.Menu_EditUndo_ItemText\tKumoa\n");
    tekstihaku::kaytaKielta("fi", kansio.string());
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Kumoa");
    EXPECT_EQ(tk_kielet::Menu_EditCut_ItemText(), "Cut");
    // The second argument is the built-in text, returned when the key is not in the table.
    EXPECT_EQ(tekstihaku::haeTeksti("tk_kielet.Menu_EditUndo_ItemText", "x"), "Kumoa");
    // The table is keyed by the full key only.
    EXPECT_EQ(tekstihaku::haeTeksti("Menu_EditUndo_ItemText", "x"), "x");
}

TEST_F(TextLookup, MissingOrDamagedTableMeansEnglish)
{
    tekstihaku::kaytaKielta("sv", kansio.string());
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Undo");

    // The second line has a blank where the tab belongs, so the valid Undo line above it is lost
    // too.
    kirjoita("fi.txt", "tk_kielet.Menu_EditUndo_ItemText\tKumoa\n"
                       "tk_kielet.Menu_EditCut_ItemText Leikkaa\n");
    tekstihaku::kaytaKielta("fi", kansio.string());
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Undo");

    // A folder bearing the table's name cannot be read as a table and counts as a missing one.
    fs::create_directory(kansio / "de.txt");
    tekstihaku::kaytaKielta("de", kansio.string());
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Undo");
}

TEST_F(TextLookup, TableIsReadOnceAtTheFirstLookup)
{
    kirjoita("fi.txt", "tk_kielet.Menu_EditUndo_ItemText\tKumoa\n");
    tekstihaku::kaytaKielta("fi", kansio.string());
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Kumoa");
    // Replacing the file changes nothing until a language is selected again.
    kirjoita("fi.txt", "tk_kielet.Menu_EditUndo_ItemText\tPeru\n");
    EXPECT_EQ(tk_kielet::Menu_EditUndo_ItemText(), "Kumoa");
}

TEST_F(TextLookup, ThreadsLookingUpAtOnceAllGetTheTranslation)
{
    kirjoita("fi.txt", "tk_kielet.konflikti_ikkuna_Otsi_Nimi\tNimi\n");
    tekstihaku::kaytaKielta("fi", kansio.string());
    std::vector<std::string> tulokset(8);
    std::vector<std::thread> saikeet;
    // No lookup has been made yet, so the threads compete for the first one, which reads the
    // table. Each writes only its own string, and the vector is not resized while they run, so the
    // results need no lock.
    for (auto& tulos : tulokset)
        saikeet.emplace_back([&tulos] {
            for (int i = 0; i < 200; ++i)
                tulos = tk_kielet::konflikti_ikkuna_Otsi_Nimi();
        });
    for (auto& s : saikeet)
        s.join();
    for (const auto& tulos : tulokset)
        EXPECT_EQ(tulos, "Nimi");
}

TEST_F(TextLookup, FinnishLocaleFindsTheTableBesideTheProgram)
{
    // The build copies the tables to share/tuntikaari/texts beside the test
    // program, where the real program finds them too.
    auto kansiot = tekstihaku::taulukansiot();
    // These assertions can leave the test early, so they stand before the environment is changed.
    ASSERT_EQ(kansiot.size(), 2u);
    ASSERT_TRUE(fs::is_regular_file(fs::path(kansiot[0]) / "fi.txt"));

    // Copies the value, since a later setenv may invalidate getenv's pointer; nullopt keeps unset
    // apart from empty.
    auto tallessa = [](const char* nimi) -> std::optional<std::string> {
        const char* arvo = std::getenv(nimi);
        return arvo ? std::optional<std::string>(arvo) : std::nullopt;
    };
    const char* nimet[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> vanhat[] = {tallessa(nimet[0]), tallessa(nimet[1]),
                                           tallessa(nimet[2])};
    // Either of these would win over LANG if left set.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fi_FI.UTF-8", 1);
    tekstihaku::kaytaYmparistonKielta();
    std::string suomeksi = tk_kielet::Menu_FileQuit_ItemText();
    setenv("LANG", "en_GB.UTF-8", 1);
    tekstihaku::kaytaYmparistonKielta();
    std::string englanniksi = tk_kielet::Menu_FileQuit_ItemText();
    for (int i = 0; i < 3; ++i) {
        if (vanhat[i])
            setenv(nimet[i], vanhat[i]->c_str(), 1);
        else
            unsetenv(nimet[i]);
    }
    EXPECT_EQ(suomeksi, "Lopeta");
    EXPECT_EQ(englanniksi, "Quit");
}
