#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> jaaPilkuista(const std::string& teksti)
{
    std::vector<std::string> osat;
    size_t alku = 0;
    for (;;) {
        size_t pilkku = teksti.find(',', alku);
        osat.push_back(teksti.substr(alku, pilkku - alku));
        if (pilkku == std::string::npos)
            return osat;
        alku = pilkku + 1;
    }
}

} // namespace

TEST(TkKielet, SaveQuestionJoinsWithOneBlankAtEachJoin)
{
    EXPECT_EQ(tk_kielet::tallennusvaroitusteksti1() + tk_kielet::tallennusvaroitusteksti4() +
                  tk_kielet::tallennusvaroitusteksti2(),
              "Do you want to save changes to Project File before closing?");
    EXPECT_EQ(tk_kielet::tallennusvaroitusteksti1() + tk_kielet::tallennusvaroitusteksti5() +
                  tk_kielet::tallennusvaroitusteksti2(),
              "Do you want to save changes to Timetable File before closing?");
}

TEST(TkKielet, OccupiedReasonsEndInOneBlank)
{
    EXPECT_EQ(tk_kielet::eivoisiirtaateksti1() + tk_kielet::eivoisiirtaateksti2() +
                  tk_kielet::eivoisiirtaateksti3(),
              "Room is occupied. Teacher is occupied. Class is occupied. ");
}

TEST(TkKielet, WeekdayListSplitsIntoSevenNames)
{
    auto nimet = jaaPilkuista(tk_kielet::Viikonpaivalista());
    ASSERT_EQ(nimet.size(), 7u);
    EXPECT_EQ(nimet.front(), "Monday");
    EXPECT_EQ(nimet.back(), "Sunday");
}

TEST(TkKielet, KnownKeysAreUniqueAndAccessorsUseThem)
{
    auto tekstit = tekstihaku::tunnetutTekstit();
    EXPECT_EQ(tekstit.size(), 239u);
    std::set<std::string_view> avaimet;
    for (const auto& t : tekstit)
        EXPECT_TRUE(avaimet.insert(t.avain).second) << t.avain;
    EXPECT_EQ(tk_kielet::LocalResurssiKansio(), "en.lproj");
    EXPECT_EQ(tk_kielet::dialogiteksti_ei_validi_projekti(), "Not a valid project file!");
}
