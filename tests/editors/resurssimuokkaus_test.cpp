// Adding, writing back and deleting resources, each record reached by kind
// and id whatever position a caller last saw it at.
#include "editors/poisto.h"
#include "editors/resurssimuokkaus.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Checks that resources are found, added, stored and deleted by kind and id, and that a deletion
// reaches the courses and lessons that refer to the resource. koulu() builds the same small school
// for the tests that need one, with courses and lessons that agree on teacher, classes and
// classroom. Tests of refused calls take a copy of the data first and compare the lists with it
// afterwards. The deletion test also compares the correction forecast by poistonKorjaus with the
// one poistaResurssi reports.
opetusaine kurssi(int32_t id, int32_t ope, std::vector<int32_t> ryhmat, int32_t tila)
{
    opetusaine a;
    a.idnro = id;
    a.nimi = "C" + std::to_string(id);
    a.opettajanID = ope;
    a.ryhmanID = std::move(ryhmat);
    a.erityistilaID = tila;
    a.mahdollisetOpettajat = ",1,";
    return a;
}

AppData koulu()
{
    AppData a;
    a.opet = {teeResurssi(lajiOpettaja, 1, "Ann"), teeResurssi(lajiOpettaja, 2, "Bo"),
              teeResurssi(lajiOpettaja, 5, "Cy")};
    a.ryh = {teeResurssi(lajiRyhma, 1, "7A"), teeResurssi(lajiRyhma, 2, "7B")};
    a.tilat = {teeResurssi(lajiTila, 1, "Lab")};
    a.tuntiajat = {teeResurssi(lajiTuntiaika, 1, "Mo1")};
    // Course 1 names class 1 twice, so a deletion that removes only the first match is caught.
    // Course 2 has no classroom, which is stored as 0.
    a.aineet = {kurssi(1, 1, {1, 2, 1}, 1), kurssi(2, 1, {1}, 0), kurssi(3, 2, {2}, 1)};
    // A lesson of each course, on its course's classroom, and one of no course.
    a.osut.resize(4);
    for (size_t i = 0; i < 3; ++i) {
        osuma& o = a.osut[i];
        o.osumaID = int32_t(i);
        o.aineenID = a.aineet[i].idnro;
        o.opettajanID = a.aineet[i].opettajanID;
        o.ryhmanID = a.aineet[i].ryhmanID;
        o.paikanID = a.aineet[i].erityistilaID;
        o.aikatauluID = 1;
    }
    a.osut[3].osumaID = 3;
    return a;
}

} // namespace

TEST(ResourceEditing, FindsTheRecordByIdUsingThePositionOnlyWhileItStillHoldsIt)
{
    // The two records with id 4 differ only in name and position, so only the returned position
    // tells which one was chosen.
    std::vector<resurssi> l = {teeResurssi(lajiOpettaja, 4, "a"), teeResurssi(lajiOpettaja, 7, "b"),
                               teeResurssi(lajiOpettaja, 4, "c")};
    struct T {
        int32_t id, vihje, odotettu;
    } tapaukset[] = {
        {7, 1, 1},  {7, -1, 1},  {7, 0, 1}, // a stale position is passed over
        {4, 2, 2},                          // a repeated id: the listed one
        {4, 9, 0},  {9, 0, -1},             // no such position / id
        {0, 0, -1}, {-4, 0, -1},            // 0 and below name no resource
    };
    for (const T& t : tapaukset)
        EXPECT_EQ(etsiResurssi(l, t.id, t.vihje), t.odotettu) << t.id << " at " << t.vihje;
}

TEST(ResourceEditing, AddsWithTheNextIdOfItsKindAndRefusesWhatItCannotAdd)
{
    AppData a = koulu();
    EXPECT_EQ(
        lisaaResurssi(a, lajiOpettaja, teeResurssi(0, 0, "Di").apunimella("Di Full").koolla(3)),
        6); // ids 1, 2, 5
    EXPECT_EQ(a.opet.back(), teeResurssi(lajiOpettaja, 6, "Di").apunimella("Di Full").koolla(3));
    // The record's own id, kind and unavailable periods do not count.
    const resurssi kirjattu =
        teeResurssi(lajiTila, 2, "Dot").kuvauksella("part time").koolla(7).varattuna({4});
    EXPECT_EQ(lisaaResurssi(a, lajiOpettaja, kirjattu), 7);
    EXPECT_EQ(a.opet.back(),
              teeResurssi(lajiOpettaja, 7, "Dot").kuvauksella("part time").koolla(7));
    EXPECT_EQ(lisaaResurssi(a, lajiTila, teeResurssi(0, 0, " ")), 2); // a blank is a name
    AppData tyhja;
    EXPECT_EQ(lisaaResurssi(tyhja, lajiRyhma, teeResurssi(0, 0, "8A")), 1);
    // Drops Di and Dot, ids 6 and 7, which leaves Cy's 5 as the largest.
    a.opet.erase(a.opet.end() - 2, a.opet.end());
    EXPECT_EQ(lisaaResurssi(a, lajiOpettaja, teeResurssi(0, 0, "Ed")),
              6); // the freed largest id again

    // Copied after the last successful teacher add, so the comparisons below see only what the
    // refused calls did.
    const AppData ennen = a;
    // A full name and a size do not make up for an empty name.
    EXPECT_EQ(lisaaResurssi(a, lajiOpettaja, teeResurssi(0, 0, "").apunimella("x").koolla(1)), 0);
    EXPECT_EQ(lisaaResurssi(a, lajiTuntiaika, teeResurssi(0, 0, "Mo9")), 0);
    EXPECT_EQ(lisaaResurssi(a, lajiAine, teeResurssi(0, 0, "C")), 0);
    // With the largest int32_t in use there is no next id, so the class is refused although its
    // name is good.
    a.ryh[1].idnro = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(lisaaResurssi(a, lajiRyhma, teeResurssi(0, 0, "9Z")), 0);
    // The id is put back so that the class list can be compared with the copy.
    a.ryh[1].idnro = 2;
    EXPECT_EQ(a.opet, ennen.opet);
    EXPECT_EQ(a.ryh, ennen.ryh);
    EXPECT_EQ(a.tuntiajat, ennen.tuntiajat);
}

TEST(ResourceEditing, WritesBackOnlyIntoTheRecordWithTheId)
{
    AppData a = koulu();
    // Bo was listed at 1; a delete elsewhere has moved him to 0.
    a.opet.erase(a.opet.begin());
    // Position 1 now holds Cy, who would be overwritten if the position were believed.
    EXPECT_TRUE(paivitaResurssi(a, lajiOpettaja, 2, 1,
                                teeResurssi(0, 0, "Bob").apunimella("Bob B").koolla(12)));
    EXPECT_EQ(a.opet[0].nimi, "Bob");
    EXPECT_EQ(a.opet[0].apunimi, "Bob B");
    EXPECT_EQ(a.opet[0].maaraResurssi, 12);
    EXPECT_EQ(a.opet[1].nimi, "Cy");
    // Wrong the other way round: position 0 holds Bob, while id 5 is at 1.
    EXPECT_TRUE(asetaVaratutAjat(a, lajiOpettaja, 5, 0, {2, 9}));
    EXPECT_EQ(a.opet[1].varatutAjat, (std::vector<int32_t>{2, 9}));
    EXPECT_TRUE(a.opet[0].varatutAjat.empty());
    // The whole record is written; its id, kind and unavailable periods stay.
    const resurssi kirjattava = teeResurssi(lajiTila, 9, "Cyd").kuvauksella("mornings").koolla(3);
    // The record given says classroom 9 and has no unavailable periods; the stored one must still
    // be teacher 5 with periods 2 and 9.
    EXPECT_TRUE(paivitaResurssi(a, lajiOpettaja, 5, 1, kirjattava));
    EXPECT_EQ(
        a.opet[1],
        teeResurssi(lajiOpettaja, 5, "Cyd").kuvauksella("mornings").varattuna({2, 9}).koolla(3));

    const AppData ennen = a;
    EXPECT_FALSE(paivitaResurssi(a, lajiOpettaja, 1, 0, teeResurssi(0, 0, "Ann"))); // deleted
    EXPECT_FALSE(asetaVaratutAjat(a, lajiOpettaja, 1, 0, {1}));
    EXPECT_FALSE(paivitaResurssi(a, lajiTuntiaika, 1, 0, teeResurssi(0, 0, "x"))); // periods stay
    // Course 1 exists, so it is the kind that is refused here, not the id.
    EXPECT_FALSE(asetaVaratutAjat(a, lajiAine, 1, 0, {1}));
    EXPECT_EQ(a.opet, ennen.opet);
    EXPECT_EQ(a.tuntiajat, ennen.tuntiajat);
}

TEST(ResourceEditing, DeletingTakesTheResourceOutOfEveryCourseAndItsLessons)
{
    // One row for each deletion, with the values expected afterwards in courses 1 to 3. Deleting
    // teacher 1 turns the teachers 1, 1, 2 into 0, 0, 2 and leaves classrooms and classes alone.
    // Deleting class 1 shortens {1, 2, 1} to {2} and {1} to an empty list. Deleting classroom 1
    // changes only two lessons, as the second had none.
    struct T {
        int32_t laji, id;
        std::vector<int32_t> opettajat, tilat;
        std::vector<std::vector<int32_t>> ryhmat;
        std::vector<std::string> jaljella;
        int32_t tunnit; // lessons changed
    } tapaukset[] = {
        {lajiOpettaja, 1, {0, 0, 2}, {1, 0, 1}, {{1, 2, 1}, {1}, {2}}, {"Bo", "Cy"}, 2},
        {lajiRyhma, 1, {1, 1, 2}, {1, 0, 1}, {{2}, {}, {2}}, {"7B"}, 2},
        {lajiTila, 1, {1, 1, 2}, {0, 0, 0}, {{1, 2, 1}, {1}, {2}}, {}, 2},
    };
    for (const T& t : tapaukset) {
        AppData a = koulu();
        const AppData ennen = a;
        // Asked before the deletion, while the references are still there to be counted;
        // afterwards the forecast must match what the deletion reports.
        const ViiteKorjaus ennakko = poistonKorjaus(a, t.laji, t.id, 0);
        EXPECT_EQ(a.opet, ennen.opet) << "asking changes nothing";
        ViiteKorjaus k;
        ASSERT_TRUE(poistaResurssi(a, t.laji, t.id, 0, &k)) << t.laji;
        EXPECT_EQ(k.osumat, t.tunnit) << t.laji;
        EXPECT_EQ(ennakko.osumat, k.osumat) << t.laji;
        EXPECT_EQ(ennakko.aineet, k.aineet) << t.laji;
        std::vector<std::string> nimet;
        // The pointer is followed without a check, so a kind added to the table must be one that
        // has a resource list.
        for (const resurssi& r : *a.resurssitLajille(t.laji))
            nimet.push_back(r.nimi);
        EXPECT_EQ(nimet, t.jaljella) << t.laji;
        ASSERT_EQ(a.aineet.size(), 3u) << "courses stay";
        ASSERT_EQ(a.osut.size(), 4u) << "lessons stay";
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(a.aineet[i].opettajanID, t.opettajat[i]) << t.laji << " course " << i;
            EXPECT_EQ(a.aineet[i].erityistilaID, t.tilat[i]) << t.laji << " course " << i;
            EXPECT_EQ(a.aineet[i].ryhmanID, t.ryhmat[i]) << t.laji << " course " << i;
            // The list text holds teacher ids. All three rows delete id 1, so this also shows that
            // deleting a class or classroom with the same number leaves the text alone. With its
            // only id gone the text becomes empty, with no commas left over.
            EXPECT_EQ(a.aineet[i].mahdollisetOpettajat, t.laji == lajiOpettaja ? "" : ",1,");
            // Each lesson follows its course and keeps its time.
            EXPECT_EQ(a.osut[i].opettajanID, t.opettajat[i]) << t.laji << " lesson " << i;
            EXPECT_EQ(a.osut[i].paikanID, t.tilat[i]) << t.laji << " lesson " << i;
            EXPECT_EQ(a.osut[i].ryhmanID, t.ryhmat[i]) << t.laji << " lesson " << i;
            EXPECT_EQ(a.osut[i].aikatauluID, 1);
        }
        // The lesson of no course refers to none of the deleted resources and must come through
        // unchanged.
        EXPECT_EQ(a.osut[3], ennen.osut[3]);
    }

    AppData a = koulu();
    const AppData ennen = a;
    // Position 0 holds Ann, so a deletion that trusted the position would remove her.
    EXPECT_FALSE(poistaResurssi(a, lajiOpettaja, 3, 0)); // no such teacher
    // Period 1 does exist; periods are refused as a kind.
    EXPECT_FALSE(poistaResurssi(a, lajiTuntiaika, 1, 0));
    EXPECT_EQ(a.opet, ennen.opet);
    EXPECT_EQ(a.osut, ennen.osut);
    EXPECT_EQ(a.aineet, ennen.aineet);
    EXPECT_TRUE(poistonKorjaus(a, lajiOpettaja, 3, 0).tyhja());
    // Cy teaches nothing: deleting him asks nothing.
    EXPECT_EQ(poistonKysymys("Cy", lajiOpettaja, poistonKorjaus(a, lajiOpettaja, 5, 2)), "");
}
