// The texts that callers join, split or compare, in English and in Finnish.
#include "tests/support/testikieli.h"
#include "texts/kaannostaulu.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{

// Guards the blanks, full stops and commas that joined and split texts depend on. The
// parameterised tests run once for each of two languages, chosen before a test and set back to
// English after it; the plain tests that choose a language restore English on their last line,
// since the choice outlives a test. The last test chooses no language and compares the keys of the
// Finnish table with the program's own list, in both directions.
std::vector<std::string> jaaPilkuista(const std::string& teksti)
{
    std::vector<std::string> osat;
    size_t alku = 0;
    for (;;) {
        size_t pilkku = teksti.find(',', alku);
        // At the last piece pilkku is npos, and npos - alku is still longer than the rest, which
        // substr cuts to fit. "a,b" gives "a" from (0, 1), then "b" from alku 2.
        osat.push_back(teksti.substr(alku, pilkku - alku));
        if (pilkku == std::string::npos)
            return osat;
        alku = pilkku + 1;
    }
}

// The language under test, with its table found beside the test program as
// the program finds its own.
class KaannetytTekstit : public testing::TestWithParam<const char*>
{
  protected:
    void SetUp() override { tekstihaku::kaytaKielta(GetParam()); }
    void TearDown() override { testikieli::englanniksi(); }
};

// The size test comes first, so s[1] exists: " x" passes, "  x" and a lone blank fail.
bool alkaaYhdellaValilla(const std::string& s)
{
    return s.size() >= 2 && s[0] == ' ' && s[1] != ' ';
}

bool paattyyYhteenValiin(const std::string& s)
{
    return s.size() >= 2 && s.back() == ' ' && s[s.size() - 2] != ' ';
}

// front() and back() are undefined on an empty string, so emptiness is ruled out first; an empty
// text counts as a failure.
bool eiReunavaleja(const std::string& s)
{
    return !s.empty() && s.front() != ' ' && s.back() != ' ';
}

} // namespace

using TranslatedTexts = KaannetytTekstit;

TEST_P(TranslatedTexts, SaveQuestionPiecesJoinWithOneBlankAtEachJoin)
{
    // Piece 1 brings the blank before the middle piece and piece 2 the blank after it, so a middle
    // such as piece 4 must bring none.
    EXPECT_TRUE(paattyyYhteenValiin(tk_kielet::tallennusvaroitusteksti1()));
    EXPECT_TRUE(eiReunavaleja(tk_kielet::tallennusvaroitusteksti4()));
    EXPECT_TRUE(eiReunavaleja(tk_kielet::tallennusvaroitusteksti5()));
    EXPECT_TRUE(alkaaYhdellaValilla(tk_kielet::tallennusvaroitusteksti2()));
}

TEST_P(TranslatedTexts, OccupiedReasonsEachEndInFullStopAndOneBlank)
{
    for (const auto& syy : {tk_kielet::eivoisiirtaateksti1(), tk_kielet::eivoisiirtaateksti2(),
                            tk_kielet::eivoisiirtaateksti3()}) {
        EXPECT_TRUE(syy.ends_with(". ") && paattyyYhteenValiin(syy)) << syy;
        EXPECT_NE(syy.front(), ' ') << syy;
    }
}

TEST_P(TranslatedTexts, WeekdayListIsSevenNamesWithDistinctPrefixes)
{
    auto nimet = jaaPilkuista(tk_kielet::Viikonpaivalista());
    ASSERT_EQ(nimet.size(), 7u);
    std::set<std::string> etuliitteet;
    for (const auto& nimi : nimet) {
        EXPECT_TRUE(eiReunavaleja(nimi)) << nimi;
        // One letter would not do: Tuesday and Thursday share T. The first two give Tu and Th, and
        // in Finnish Ti and To.
        etuliitteet.insert(nimi.substr(0, 2));
    }
    EXPECT_EQ(etuliitteet.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFinnish, TranslatedTexts, testing::Values("C", "fi"));

TEST(ProgramTexts, BuiltInEnglishWithoutTable)
{
    tekstihaku::kaytaKielta("C");
    EXPECT_EQ(tk_kielet::tallennusvaroitusteksti1() + tk_kielet::tallennusvaroitusteksti4() +
                  tk_kielet::tallennusvaroitusteksti2(),
              "Do you want to save changes to Project File before closing?");
    EXPECT_EQ(tk_kielet::eivoisiirtaateksti1() + tk_kielet::eivoisiirtaateksti2() +
                  tk_kielet::eivoisiirtaateksti3(),
              "Room is occupied. Teacher is occupied. Class is occupied. ");
    EXPECT_EQ(tk_kielet::LocalResurssiKansio(), "en.lproj");
    EXPECT_EQ(tk_kielet::dialogiteksti_ei_validi_projekti(), "Not a valid project file!");
    testikieli::englanniksi();
}

TEST(ProgramTexts, FinnishTextsWhereTheyCarryBehaviour)
{
    // A full locale name, with country and encoding, must lead to Finnish texts just as plain "fi"
    // does.
    tekstihaku::kaytaKielta("fi_FI.UTF-8");
    EXPECT_EQ(tk_kielet::tallennusvaroitusteksti1() + tk_kielet::tallennusvaroitusteksti4() +
                  tk_kielet::tallennusvaroitusteksti2(),
              "Haluatko tallentaa projektitiedoston muutokset ennen sulkemista?");
    EXPECT_EQ(tk_kielet::Viikonpaivalista(),
              "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai");
    EXPECT_EQ(tk_kielet::LocalResurssiKansio(), "fi.lproj");
    testikieli::englanniksi();
}

TEST(ProgramTexts, FinnishTableCoversExactlyTheKnownKeys)
{
    std::ifstream virta(TK_TEST_DATA_DIR "/../../resources/texts/fi.txt", std::ios::binary);
    ASSERT_TRUE(virta);
    std::string sisalto{std::istreambuf_iterator<char>(virta), {}};
    auto taulu = jasennaKaannostaulu(sisalto);
    ASSERT_TRUE(taulu) << "fi.txt is damaged";

    std::set<std::string> tunnetut;
    // The table's keys carry the prefix, the program's list does not. insert reports false for a
    // key listed twice.
    for (const auto& t : tekstihaku::tunnetutTekstit())
        EXPECT_TRUE(tunnetut.insert("tk_kielet." + std::string(t.avain)).second) << t.avain;
    EXPECT_EQ(tunnetut.size(), 416u);

    for (const auto& [avain, teksti] : *taulu)
        EXPECT_TRUE(tunnetut.count(avain)) << "unknown key in fi.txt: " << avain;
    for (const auto& avain : tunnetut)
        EXPECT_TRUE(taulu->count(avain)) << "no Finnish text for " << avain;
}
