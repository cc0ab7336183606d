// The resource form without its window: what it shows of a record and the
// record written back from what it shows or what was typed.
#include "editors/resurssilomake.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the way from a resurssi to the text fields of a ResurssiLomake and back.
// lomakeResurssista writes the numbers out as text, and resurssiLomakkeesta lays the editable
// fields over a base record that supplies the rest. lueKoko is tested alone for the size text,
// where a user can type anything.
TEST(ResourceForm, ShowsARecordAndGivesItBackUnchanged)
{
    // Values that a careless conversion would lose: tabs, line breaks and a vertical tab in the
    // description, a negative size, an empty name and the largest int32_t.
    const resurssi tapaukset[] = {
        teeResurssi(lajiOpettaja, 7, "Ann")
            .apunimella("Ann Ash")
            .kuvauksella("part time")
            .varattuna({3, 4}),
        teeResurssi(lajiRyhma, 1, "7A").koolla(24),
        teeResurssi(lajiTila, 12, "Lab")
            .apunimella("Science lab")
            .kuvauksella("room\tA\r\nB")
            .koolla(30),
        teeResurssi(lajiTuntiaika, 2, "Mo1").apunimella("Mo 8:00-8:45").kuvauksella("45\v15"),
        teeResurssi(lajiRyhma, 3, "7B").koolla(-4),
        teeResurssi(lajiOpettaja, 0, "").koolla(std::numeric_limits<int32_t>::max()),
    };
    for (const resurssi& r : tapaukset) {
        const ResurssiLomake l = lomakeResurssista(r);
        EXPECT_EQ(l.nimi, r.nimi);
        EXPECT_EQ(l.apunimi, r.apunimi);
        EXPECT_EQ(l.idnumero, std::to_string(r.idnro)) << r.nimi;
        EXPECT_EQ(l.koko, std::to_string(r.maaraResurssi)) << r.nimi;
        EXPECT_EQ(l.kuvaus, r.kuvaus) << r.nimi;
        EXPECT_EQ(resurssiLomakkeesta(l, r), r) << r.nimi;
    }
}

TEST(ResourceForm, TypedNamesAndSizeReplaceTheRecordsAndTheRestStays)
{
    const resurssi pohja = teeResurssi(lajiRyhma, 1, "7A")
                               .apunimella("Class 7A")
                               .kuvauksella("upstairs")
                               .varattuna({5, 6})
                               .koolla(24);
    ResurssiLomake l = lomakeResurssista(pohja);
    l.nimi = "7Z";
    // An emptied field is a real edit: the full name is cleared, not kept from the base.
    l.apunimi = "";
    l.koko = " 28 pupils";
    // The id and description are only shown: typing there changes nothing.
    l.idnumero = "99";
    l.kuvaus = "x";
    EXPECT_EQ(resurssiLomakkeesta(l, pohja),
              teeResurssi(lajiRyhma, 1, "7Z").kuvauksella("upstairs").varattuna({5, 6}).koolla(28));
    // A new record is only what was typed.
    EXPECT_EQ(resurssiLomakkeesta(l), teeResurssi(0, 0, "7Z").koolla(28));
    // An untouched form without a base must equal a default record, so its empty size text has to
    // read as 0.
    EXPECT_EQ(resurssiLomakkeesta(ResurssiLomake{}), resurssi{});
}

TEST(ResourceForm, ReadsASizeAsTheWholeNumberItBeginsWith)
{
    // Leading blanks are passed over and reading stops at the first character that does not belong
    // to the number. Text with no number at its start gives 0, and a number too large for int32_t
    // is held at the maximum.
    const std::pair<const char*, int32_t> tapaukset[] = {
        {"24", 24},   {"24 pupils", 24}, {"24.5", 24},
        {"  12", 12}, {"-3", -3},        {"", 0},
        {"abc", 0},   {"12abc", 12},     {"99999999999", std::numeric_limits<int32_t>::max()}};
    for (const auto& [teksti, arvo] : tapaukset)
        EXPECT_EQ(lueKoko(teksti), arvo) << '"' << teksti << '"';
}
