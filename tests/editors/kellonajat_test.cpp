// Clock times as typed, read and written, and the keys the fields take.
#include "editors/kellonajat.h"

#include <gtest/gtest.h>

#include <limits>

// Text without a separator is split by its digits. Two leading digits up to 24 are the hour,
// otherwise only the first is: "123" gives 12:30, but "250" gives 2:50. A lone minute digit up to
// 5 counts as tens, a larger one as units, so "25" gives 2:50 and "27" gives 2:07. After a
// separator a lone digit is always units: "8.5" gives 8:05.
TEST(ClockTimes, TidyingTurnsLooseTypingIntoAClockText)
{
    // Too many minutes lose 60 without adding an hour: "875" has 75, which leaves 15, so 8:15.
    // Hour 24 is kept, while larger separated hours wrap by 24: 25 becomes 1 and 48 becomes 0. The
    // expected texts are exact, padding included: "565" gives "5:5", not "5:05".
    struct {
        const char* kirjoitettu;
        bool kaksitoista;
        const char* tulos;
    } tapaukset[] = {
        {"", false, ""},
        {"8", false, "8:00"},
        {"08", false, "08:00"},
        {"24", false, "24:00"},
        {"25", false, "2:50"},
        {"27", false, "2:07"},
        {"815", false, "8:15"},
        {"875", false, "8:15"},
        {"565", false, "5:5"},
        {"560", false, "5:0"},
        {"123", false, "12:30"},
        {"127", false, "12:07"},
        {"245", false, "24:50"},
        {"250", false, "2:50"},
        {"0815", false, "8:15"},
        {"2460", false, "24:00"},
        {"12345", false, "12:34"},
        {"8.15", false, "8:15"},
        {"8.5", false, "8:05"},
        {"8:", false, "8:00"},
        {"25:70", false, "1:10"},
        {"24:30", false, "24:30"},
        {"48:15", false, "0:15"},
        {":30", false, "0:30"},
        // A "." wins over ":" and what follows a second separator is dropped.
        {"8.15:30", false, "8:15"},
        {"8:15:40", false, "8:15"},
        // Only the separated forms fold to the 12-hour clock.
        {"15.30", true, "3:30"},
        {"0.30", true, "12:30"},
        {"24:00", true, "12:00"},
        {"12:10", true, "12:10"},
        {"1530", true, "15:30"},
        {"8", true, "8:00"},
        // A pasted text is cut by characters, never inside one.
        {"ä15", false, "ä1:50"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(sievennaTunneiksiJaMinuuteiksi(t.kirjoitettu, t.kaksitoista), t.tulos)
            << '"' << t.kirjoitettu << "\" 12h " << t.kaksitoista;
}

// On the 12-hour clock 12 counts as hour 0 and an afternoon adds 720: 8:15 pm is 495 + 720 = 1215,
// and 12:30 pm is 30 + 720 = 750. On the 24-hour clock the morning flag changes nothing.
TEST(ClockTimes, ReadingGivesMinutesAfterMidnightOnEitherClock)
{
    // Exactly one colon is needed. Other forms, such as "8.15", "815" or "8:15:00", give 0, which
    // is also the value of midnight, so a caller can't tell the two apart by the result.
    struct {
        const char* teksti;
        bool kaksitoista, aamu;
        int64_t minuutit;
    } tapaukset[] = {
        {"8:15", false, true, 495},   {"08:15", false, false, 495}, {"8:15", true, true, 495},
        {"8:15", true, false, 1215},  {"12:30", true, true, 30},    {"12:30", true, false, 750},
        {"12:30", false, true, 750},  {"12:00", true, true, 0},     {"12:00", true, false, 720},
        {"15:30", true, false, 1650}, {"24:59", false, true, 1499}, {"8.15", false, true, 0},
        {"815", false, true, 0},      {"", true, false, 0},         {"8:15:00", false, true, 0},
        {"8.30", true, false, 0},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(tunnitMinuuteiksi(t.teksti, t.kaksitoista, t.aamu), t.minuutit)
            << t.teksti << " 12h " << t.kaksitoista << " am " << t.aamu;
}

// The 24-hour text pads the hour to two digits and counts on past a day, so 1500 gives 25:00. The
// 12-hour text has no padding and no half of the day: 0 and 1440 both give 12:00, so reading it
// back needs the morning flag kept elsewhere.
TEST(ClockTimes, WritingGivesTheClockTextOfEitherClock)
{
    struct {
        int64_t minuutit;
        const char* kaksikymmentanelja;
        const char* kaksitoista;
    } tapaukset[] = {
        {0, "00:00", "12:00"},    {30, "00:30", "12:30"},   {495, "08:15", "8:15"},
        {735, "12:15", "12:15"},  {795, "13:15", "1:15"},   {1439, "23:59", "11:59"},
        {1440, "24:00", "12:00"}, {1500, "25:00", "12:00"}, {6000, "100:00", "12:00"},
    };
    for (const auto& t : tapaukset) {
        EXPECT_EQ(minuutitTunneiksi(t.minuutit, false), t.kaksikymmentanelja) << t.minuutit;
        EXPECT_EQ(minuutitTunneiksi(t.minuutit, true), t.kaksitoista) << t.minuutit;
    }
}

TEST(ClockTimes, NumberValueReadsTheLeadingDigitsOnly)
{
    EXPECT_EQ(lukuarvo(""), 0);
    EXPECT_EQ(lukuarvo("045"), 45);
    EXPECT_EQ(lukuarvo(" 45 min"), 45);
    EXPECT_EQ(lukuarvo("45.9"), 45); // a pasted fraction gives whole minutes
    EXPECT_EQ(lukuarvo("-5"), 0);    // no length is negative
    EXPECT_EQ(lukuarvo("x5"), 0);
    // Too large a number stops at the int32_t limit instead of wrapping round.
    EXPECT_EQ(lukuarvo("99999999999999999999"), std::numeric_limits<int32_t>::max());
}

TEST(ClockTimes, FieldsTakeDigitsOneSeparatorInClockTimesAndFiveCharacters)
{
    // In order: whether the field holds a clock time, how many characters it has, whether text is
    // selected, and whether a separator is already there.
    const KentanTila kello{true, 0, false, false};
    const KentanTila kesto{false, 0, false, false};
    const KentanTila tayttyi{true, 5, false, true};
    const KentanTila tayttyiValittu{true, 5, true, true};
    // A selection makes room for a digit in a full field, but doesn't let in a second separator,
    // even though typing would replace the selected text.
    const KentanTila erotinValittu{true, 3, true, true};
    struct {
        const char* nimi;
        char32_t merkki;
        // An arrow key arrives with character 0, so this flag alone tells it from the "no
        // character" case, which is refused.
        bool nuoli;
        KentanTila kentta;
        bool paasee;
    } tapaukset[] = {
        {"digit", '7', false, kello, true},
        {"letter", 'a', false, kello, false},
        {"blank", ' ', false, kello, false},
        {"return", '\r', false, kello, false},
        {"escape", 27, false, kello, false},
        {"no character", 0, false, kello, false},
        {"colon in a time", ':', false, kello, true},
        {"full stop in a time", '.', false, kello, true},
        {"colon in a length", ':', false, kesto, false},
        {"full stop in a length", '.', false, kesto, false},
        {"second separator", '.', false, erotinValittu, false},
        {"digit into five characters", '1', false, tayttyi, false},
        {"separator into five characters", ':', false, tayttyi, false},
        {"digit over a selection", '1', false, tayttyiValittu, true},
        {"tab", 9, false, tayttyi, true},
        {"backspace", 8, false, tayttyi, true},
        {"delete", 127, false, tayttyi, true},
        {"arrow", 0, true, tayttyi, true},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(paastaNappain(t.merkki, t.nuoli, t.kentta), t.paasee) << t.nimi;
}
