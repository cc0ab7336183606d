// The resource form without its window: what it shows of a record and the
// record written back from what it shows or what was typed.
#include "editors/resurssilomake.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ResourceForm, ShowsARecordAndGivesItBackUnchanged)
{
    const resurssi tapaukset[] = {
        {"Ann", 7, "Ann Ash", "part time", lajiOpettaja, {3, 4}, 0},
        {"7A", 1, "", "", lajiRyhma, {}, 24},
        {"Lab", 12, "Science lab", "room\tA\r\nB", lajiTila, {}, 30},
        {"Mo1", 2, "Mo 8:00-8:45", "45\v15", lajiTuntiaika, {}, 0},
        {"7B", 3, "", "", lajiRyhma, {}, -4},
        {"", 0, "", "", lajiOpettaja, {}, std::numeric_limits<int32_t>::max()},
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
    const resurssi pohja{"7A", 1, "Class 7A", "upstairs", lajiRyhma, {5, 6}, 24};
    ResurssiLomake l = lomakeResurssista(pohja);
    l.nimi = "7Z";
    l.apunimi = "";
    l.koko = " 28 pupils";
    // The id and description are only shown: typing there changes nothing.
    l.idnumero = "99";
    l.kuvaus = "x";
    EXPECT_EQ(resurssiLomakkeesta(l, pohja),
              (resurssi{"7Z", 1, "", "upstairs", lajiRyhma, {5, 6}, 28}));
    // A new record is only what was typed.
    EXPECT_EQ(resurssiLomakkeesta(l), (resurssi{"7Z", 0, "", "", 0, {}, 28}));
    EXPECT_EQ(resurssiLomakkeesta(ResurssiLomake{}), resurssi{});
}

TEST(ResourceForm, ReadsASizeAsTheWholeNumberItBeginsWith)
{
    const std::pair<const char*, int32_t> tapaukset[] = {
        {"24", 24},   {"24 pupils", 24}, {"24.5", 24},
        {"  12", 12}, {"-3", -3},        {"", 0},
        {"abc", 0},   {"12abc", 12},     {"99999999999", std::numeric_limits<int32_t>::max()}};
    for (const auto& [teksti, arvo] : tapaukset)
        EXPECT_EQ(lueKoko(teksti), arvo) << '"' << teksti << '"';
}
