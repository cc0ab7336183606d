// The course form without its window: what it shows of a course, the record
// built back from it, the picks, and the students against the seats.
#include "editors/kurssilomake.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Ids differ from list positions, and 7 is both Ann and class 7B, so a lookup by index or in the
// wrong list gives a wrong name. The classes add up to 24 + 18 = 42 students: two too many for
// Lab, exactly enough for Hall.
AppData koulu()
{
    AppData a;
    a.opet = {teeResurssi(lajiOpettaja, 7, "Ann"), teeResurssi(lajiOpettaja, 2, "Bo")};
    a.ryh = {teeResurssi(lajiRyhma, 5, "7A").koolla(24),
             teeResurssi(lajiRyhma, 7, "7B").koolla(18)};
    a.tilat = {teeResurssi(lajiTila, 3, "Lab").koolla(40),
               teeResurssi(lajiTila, 4, "Hall").koolla(42)};
    return a;
}

opetusaine kurssi()
{
    opetusaine a;
    a.idnro = 17;
    a.nimi = "Maths";
    a.apunimi = "Mathematics";
    a.ryhmanID = {5, 7};
    a.opettajanID = 2;
    a.erityistilaID = 4;
    a.kokoTuntimaara = 6;
    a.kurssinViikkomaara = 1;
    a.aloitusviikko = 3;
    a.kerratKokoJaksoaKohti = 3;
    // Possible teachers are kept as one text of ids with a comma on both sides of each.
    a.mahdollisetOpettajat = ",7,";
    a.opsTieto = "MA1\nalgebra";
    return a;
}

} // namespace

TEST(CourseForm, ShowsACourseByNameAndKeepsItsIdsInTheLabels)
{
    const AppData app = koulu();
    const KurssiLomake l = lomakeKurssista(app, kurssi());
    // The order is fixed and the tests below use the bare indexes: 2 classes, 3 teacher, 4
    // possible teachers, 5 classroom, 6 periods, 7 weeks, 8 starting week, 9 lesson blocks.
    const std::array<std::string, 11> kentat = {
        "Maths", "Mathematics", "7A 7B", "Bo", ",7,", "Hall", "6", "1", "3", "3", "MA1\nalgebra"};
    EXPECT_EQ(l.kentat, kentat);
    // Labels 0, 2, 3 and 5 carry ids, the classes' joined by "|". The others keep their own index
    // in brackets, the mark of a label without an id.
    const std::array<std::string, 10> idt = {"17", "[1]", "5|7", "2",   "[4]",
                                             "4",  "[6]", "[7]", "[8]", "[9]"};
    EXPECT_EQ(l.idnumerot, idt);

    // Nothing chosen: empty names, the classes' label empty, ids of 0 kept;
    // an id that names no class shows no name between its neighbours.
    opetusaine tyhja;
    tyhja.idnro = 3;
    const KurssiLomake t = lomakeKurssista(app, tyhja);
    EXPECT_EQ(t.kentat[2], "");
    EXPECT_EQ(t.idnumerot[2], "");
    EXPECT_EQ(t.kentat[3], "");
    EXPECT_EQ(t.idnumerot[3], "0");
    EXPECT_EQ(t.idnumerot[5], "0");
    EXPECT_EQ(t.kentat[6], "0");
    opetusaine aukko = tyhja;
    aukko.ryhmanID = {5, 99, 7};
    // Class 99 adds an empty name between two separating spaces, hence the double space. Its id
    // stays in the label, so storing the form would keep it.
    EXPECT_EQ(lomakeKurssista(app, aukko).kentat[2], "7A  7B");
    EXPECT_EQ(lomakeKurssista(app, aukko).idnumerot[2], "5|99|7");

    const KurssiLomake uusi = tyhjaKurssiLomake();
    EXPECT_EQ(uusi.kentat[7], "1");
    EXPECT_EQ(uusi.kentat[10], "");
    EXPECT_EQ(uusi.idnumerot[0], "[0]");
    EXPECT_EQ(uusi.idnumerot[9], "[9]");
}

TEST(CourseForm, StoringRebuildsTheWholeRecordFromTheForm)
{
    const AppData app = koulu();
    opetusaine luettu = kurssi();
    luettu.tuntiaKerrallaan = 3; // from a file: the form does not carry it
    const opetusaine takaisin = kurssiLomakkeesta(lomakeKurssista(app, luettu));
    // Taken from a fresh kurssi(), so tuntiaKerrallaan has its default here and not the 3 set
    // above.
    opetusaine odotettu = kurssi();
    odotettu.idnro = 0; // the caller decides which course it replaces
    EXPECT_EQ(takaisin, odotettu);

    // A course without classes stays without them; no class 0 appears.
    opetusaine ilman = kurssi();
    ilman.ryhmanID.clear();
    EXPECT_TRUE(kurssiLomakkeesta(lomakeKurssista(app, ilman)).ryhmanID.empty());
}

TEST(CourseForm, ReadsTheIdLabelsAndTheNumberFields)
{
    // An empty or bracketed label means no classes, but an empty piece beside a "|" reads as id 0.
    // Order and repeats are kept.
    struct R {
        std::string tunniste;
        std::vector<int32_t> idt;
    } ryhmat[] = {
        {"3|8|5", {3, 8, 5}}, {"3", {3}},     {"", {}},        {"[2]", {}},
        {"|7", {0, 7}},       {"4|", {4, 0}}, {"9|9", {9, 9}},
    };
    for (const R& r : ryhmat)
        EXPECT_EQ(lueRyhmaTunnisteet(r.tunniste), r.idt) << r.tunniste;

    // The leading whole number counts: blanks before it are skipped and a fraction or words after
    // it are cut off. Negative numbers and text without a number give 0, and too large a number
    // stops at the int32_t limit.
    struct L {
        std::string teksti;
        int32_t tallennettu;
    } luvut[] = {
        {"4", 4},
        {" 6 ", 6},
        {"2.5", 2},
        {"+3", 3},
        {"5 periods", 5},
        {"-3", 0},
        {"0", 0},
        {"abc", 0},
        {"", 0},
        {"0.5", 0},
        {"99999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const L& t : luvut) {
        KurssiLomake l = tyhjaKurssiLomake();
        // The same text goes into all four number fields, so each of them is held to the same
        // reading rules.
        for (int i : {6, 7, 8, 9})
            l.kentat[size_t(i)] = t.teksti;
        const opetusaine a = kurssiLomakkeesta(l);
        EXPECT_EQ(a.kokoTuntimaara, t.tallennettu) << t.teksti;
        EXPECT_EQ(a.kurssinViikkomaara, t.tallennettu) << t.teksti;
        EXPECT_EQ(a.aloitusviikko, t.tallennettu) << t.teksti;
        EXPECT_EQ(a.kerratKokoJaksoaKohti, t.tallennettu) << t.teksti;
    }

    KurssiLomake l = tyhjaKurssiLomake();
    // The bracketed label of an untouched form reads as id 0, the same as an explicit "0".
    EXPECT_EQ(kurssiLomakkeesta(l).opettajanID, 0);
    l.idnumerot[3] = "0";
    l.idnumerot[5] = "12";
    EXPECT_EQ(kurssiLomakkeesta(l).opettajanID, 0);
    EXPECT_EQ(kurssiLomakkeesta(l).erityistilaID, 12);
    EXPECT_EQ(kurssiLomakkeesta(l).resurssiID, lajiAine);
}

TEST(CourseForm, PicksAppendClassesReplaceTheOthersAndTheLastRowClears)
{
    KurssiLomake l = tyhjaKurssiLomake();
    // The second argument is the field's index, used for both the text and the label. The last one
    // is the id of the picked resource.
    valitseLomakkeelle(l, 2, "7A", 5);
    EXPECT_EQ(l.kentat[2], "7A");
    EXPECT_EQ(l.idnumerot[2], "5");
    valitseLomakkeelle(l, 2, "7B", 7);
    valitseLomakkeelle(l, 2, "7B", 7);      // chosen twice, named once
    valitseLomakkeelle(l, 2, "Seven A", 5); // known by its id, not its name
    // Picked names are joined with a comma and a blank, while a course loaded into the form shows
    // its classes with a blank only.
    EXPECT_EQ(l.kentat[2], "7A, 7B");
    EXPECT_EQ(l.idnumerot[2], "5|7");
    tyhjennaLomakkeenKentta(l, 2);
    EXPECT_EQ(l.kentat[2], "");
    EXPECT_EQ(l.idnumerot[2], "[2]");

    // A shown course without classes has an empty label: the first pick is
    // the only id.
    l.idnumerot[2] = "";
    valitseLomakkeelle(l, 2, "7B", 7);
    EXPECT_EQ(l.idnumerot[2], "7");

    valitseLomakkeelle(l, 3, "Ann", 7);
    valitseLomakkeelle(l, 3, "Bo", 2);
    EXPECT_EQ(l.kentat[3], "Bo");
    EXPECT_EQ(l.idnumerot[3], "2");
    valitseLomakkeelle(l, 4, "Ann", 7);
    valitseLomakkeelle(l, 4, "Bo", 2);
    // Unlike the teacher in field 3, possible teachers accumulate, and the field shows their ids
    // instead of names. Each pick keeps the closing comma, so ",7," becomes ",7,2,".
    EXPECT_EQ(l.kentat[4], ",7,2,");
    l.kentat[6] = "4";
    // A lesson block pick is a plain number: its text goes into the field, and the id 0 passed
    // with it leaves the label alone.
    valitseLomakkeelle(l, 9, "4", 0);
    EXPECT_EQ(l.kentat[9], "4");
    EXPECT_EQ(l.idnumerot[9], "[9]");
    tyhjennaLomakkeenKentta(l, 5);
    EXPECT_EQ(l.idnumerot[5], "[5]");
    EXPECT_EQ(kurssiLomakkeesta(l).erityistilaID, 0);
}

TEST(CourseForm, TheLessonBlockPickerOffersTheFilledPeriodAndWeekFields)
{
    // The field texts are offered as they stand, periods before weeks. Empty ones are left out,
    // but equal ones stay twice and "x" isn't checked for being a number.
    struct T {
        std::string tunnit, viikot;
        std::vector<std::string> rivit;
    } tapaukset[] = {
        {"4", "1", {"4", "1"}}, {"", "1", {"1"}}, {"1", "1", {"1", "1"}},
        {"x", "", {"x"}},       {"", "", {}},
    };
    for (const T& t : tapaukset) {
        KurssiLomake l = tyhjaKurssiLomake();
        l.kentat[6] = t.tunnit;
        l.kentat[7] = t.viikot;
        EXPECT_EQ(jaksoValinnat(l), t.rivit) << t.tunnit << "/" << t.viikot;
    }
}

TEST(CourseForm, NamesFollowTheResourcesAndADeletedOneCannotBeStored)
{
    AppData app = koulu();
    KurssiLomake l = tyhjaKurssiLomake();
    valitseLomakkeelle(l, 2, "7A", 5);
    valitseLomakkeelle(l, 2, "7B", 7);
    valitseLomakkeelle(l, 3, "Ann", 7);
    valitseLomakkeelle(l, 5, "Lab", 3);
    // Index 1 is class 7B only until the first class is erased, so the renaming has to come first.
    app.ryh[1].nimi = "8B";
    app.ryh.erase(app.ryh.begin());
    app.opet.erase(app.opet.begin());
    // Names are looked up again by the ids in the labels. Class 5 is gone, so "5|7" shrinks to
    // "7". Teacher 7 is gone too, but class 7 remains, as each kind is searched in its own list.
    paivitaLomakkeenNimet(app, l);
    EXPECT_EQ(l.kentat[2], "8B");
    EXPECT_EQ(l.idnumerot[2], "7");
    EXPECT_EQ(l.kentat[3], "");
    EXPECT_EQ(kurssiLomakkeesta(l).opettajanID, 0);
    EXPECT_EQ(l.kentat[5], "Lab");
    EXPECT_EQ(l.idnumerot[5], "3");

    app.ryh.clear();
    paivitaLomakkeenNimet(app, l);
    // With its last class gone, the label goes back to the bracketed form, which is read as no
    // classes.
    EXPECT_EQ(l.idnumerot[2], "[2]");
    EXPECT_TRUE(kurssiLomakkeesta(l).ryhmanID.empty());
}

TEST(CourseForm, StudentsOfTheClassesAgainstTheSeatsOfTheClassroom)
{
    const AppData app = koulu();
    // An unknown id, whether class 0 or classroom 99, counts as 0 students or seats. A class
    // listed twice counts twice: 24 + 24 = 48. Equal numbers fit, so a course with neither classes
    // nor classroom passes as 0/0.
    struct T {
        std::vector<int32_t> ryhmat;
        int32_t tila;
        std::string teksti;
        bool mahtuu;
    } tapaukset[] = {
        {{5, 7}, 3, "42/40", false}, {{5, 7}, 4, "42/42", true}, {{5}, 0, "24/0", false},
        {{}, 0, "0/0", true},        {{0}, 4, "0/42", true},     {{5, 5}, 4, "48/42", false},
        {{7}, 99, "18/0", false},
    };
    for (const T& t : tapaukset) {
        opetusaine a;
        a.ryhmanID = t.ryhmat;
        a.erityistilaID = t.tila;
        const MaaraTieto m = laskeMaaraTieto(app, a);
        EXPECT_EQ(m.teksti, t.teksti);
        EXPECT_EQ(m.mahtuu, t.mahtuu) << t.teksti;
    }
}

TEST(CourseForm, PeriodsMustDivideIntoTheLessonBlocks)
{
    // 6 periods in 3 blocks leave no remainder; 4 in 3 leave 1, and 2 in 4 leave 2. Zero blocks
    // count as even, a case that must be settled before any remainder is taken, since dividing an
    // integer by zero is undefined.
    struct T {
        int32_t tunnit, kerrat;
        bool tasan;
    } tapaukset[] = {
        {4, 3, false}, {2, 4, false}, {7, 2, false}, {6, 3, true},
        {3, 3, true},  {5, 1, true},  {0, 3, true},  {4, 0, true},
    };
    for (const T& t : tapaukset) {
        opetusaine a;
        a.kokoTuntimaara = t.tunnit;
        a.kerratKokoJaksoaKohti = t.kerrat;
        EXPECT_EQ(jakautuuKerroille(a), t.tasan) << t.tunnit << " in " << t.kerrat;
    }
}
