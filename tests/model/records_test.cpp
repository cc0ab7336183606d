/*
 * Checks small values worked out from records: the largest id in use for a kind, the hours and
 * times per week of a course, and the day at the start of a period's name. Empty lists and zero
 * divisors give 0.
 */
#include "model/appdata.h"
#include "model/viikko.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

TEST(Records, LargestIdOfAKind)
{
    AppData app;
    EXPECT_EQ(resurssi::suurinID(app, lajiOpettaja), 0);
    // The largest id stands in neither the last nor a sorted place, so 9 has to be searched for.
    for (int id : {5, 2, 9})
        app.opet.push_back(teeResurssi(lajiOpettaja, id));
    EXPECT_EQ(resurssi::suurinID(app, lajiOpettaja), 9);
    EXPECT_EQ(resurssi::suurinID(app, lajiAine), 0);
    EXPECT_EQ(resurssi::suurinID(app, 7), 0);
}

TEST(Records, DerivedCourseValues)
{
    struct Tapaus {
        int tunnit, kerrat, viikot;
        double kerralla, viikossa;
    };
    // Hours divided by times gives 5 / 2 = 2.5, and times divided by weeks gives 3 / 15 = 0.2. A
    // divisor of 0 gives 0.0.
    for (const Tapaus& t :
         {Tapaus{6, 3, 1, 2.0, 3.0}, Tapaus{5, 2, 0, 2.5, 0.0}, Tapaus{0, 3, 15, 0.0, 0.2},
          Tapaus{4, 0, 2, 0.0, 0.0}, Tapaus{10, 30, 15, 10.0 / 30, 2.0}}) {
        opetusaine a;
        a.kokoTuntimaara = t.tunnit;
        a.kerratKokoJaksoaKohti = t.kerrat;
        a.kurssinViikkomaara = t.viikot;
        EXPECT_DOUBLE_EQ(a.montaTuntiaKerralla(), t.kerralla);
        EXPECT_DOUBLE_EQ(a.montaKertaaViikossa(), t.viikossa);
    }
}

TEST(Globals, DayPrefixCountsCharactersNotBytes)
{
    const std::pair<std::string, std::string> tapaukset[] = {
        {"Ma 08:00", "Ma"},
        {"Ma", "Ma"},
        {"M", "M"},
        {"", ""},
        {"\xC3\x84it 9", "\xC3\x84i"},
        {"\xC3\xA4\xC3\xB6x", "\xC3\xA4\xC3\xB6"}};
    for (const auto& [nimi, odotettu] : tapaukset)
        EXPECT_EQ(paivaEtuliite(nimi), odotettu) << nimi;
}
