// The import: the mapping of columns to fields, new ids, "New", the
// double-target test and the round trip of every kind through the export.
#include "exchange/kenttakartta.h"
#include "exchange/listateksti.h"
#include "exchange/listatuonti.h"
#include "listafixture.h"
#include "support/eheystarkistus.h"
#include "tests/support/tallennustarkistus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include <stdlib.h>

namespace
{

Kartta kartta(std::initializer_list<int32_t> valinnat)
{
    Kartta k = tyhjaKartta();
    size_t i = 0;
    for (int32_t v : valinnat)
        k[i++] = v;
    return k;
}

Sijoitus tuo(AppData& app, int32_t laji, const std::string& teksti, const Kartta& k,
             bool uudeksi = false)
{
    return sijoitaTuodut(app, teeTuontiera(laji, listanTietueet(teksti), k, uudeksi));
}

} // namespace

TEST(Import, TargetListsOfferFiveItemsForResourcesAndTenForCourses)
{
    for (int32_t laji = 0; laji < 4; ++laji) {
        ASSERT_EQ(tuontiKohteet(laji).size(), 5u) << laji;
        EXPECT_EQ(tuontiKohteet(laji)[2].teksti(), "Size:");
        EXPECT_EQ(tuontiKohteet(laji).back().teksti(), "Item will not be selected");
    }
    ASSERT_EQ(tuontiKohteet(4).size(), 10u);
    EXPECT_EQ(tuontiKohteet(4)[4].teksti(), "Class ID #:");
    EXPECT_EQ(tuontiKohteet(4)[6].teksti(), "Duration of the Course (weeks):");
    EXPECT_TRUE(tuontiKohteet(-1).empty());
}

TEST(Import, ColumnsFillTheirTargetsAndNewRecordsFollowTheLargestId)
{
    AppData app = listaKoulu(); // teachers 3, 9, 5
    // Column 1 the full name, column 2 not imported, column 3 the size.
    ASSERT_TRUE(tuo(app, 0, "Dan Dale\tx\t 12.7\rEve\r\r", kartta({1, -1, 2, 4})).muuttui);
    ASSERT_EQ(app.opet.size(), 5u); // the empty line is skipped
    const resurssi& dan = app.opet[3];
    EXPECT_EQ(dan.idnro, 10);
    EXPECT_EQ(dan.apunimi, "Dan Dale");
    EXPECT_EQ(dan.nimi, "");
    EXPECT_EQ(dan.maaraResurssi, 12);
    EXPECT_EQ(dan.resurssiID, 0);
    EXPECT_EQ(app.opet[4].apunimi, "Eve");
    EXPECT_EQ(app.opet[4].idnro, 11);

    // A target in a row past the shown record's fields still fills longer records.
    tuo(app, 3, "a\rb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn\to\tp\tq\r",
        kartta({0, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}));
    ASSERT_EQ(app.tilat.size(), 3u);
    EXPECT_EQ(app.tilat[1].nimi, "a");
    EXPECT_EQ(app.tilat[2].kuvaus, "c");
    EXPECT_EQ(app.tilat[2].apunimi, "p"); // field 15; the 16th is not read
    EXPECT_EQ(app.tilat[2].resurssiID, 3);
}

TEST(Import, CoursesTakeClassesIdsWeeksAndTheCourseKind)
{
    AppData app;
    tuo(app, 4, "Maths\t3,7, 12\t4\t2.5\rArt\t\t\t\t3\r", kartta({0, 4, 5, 2, 6}));
    ASSERT_EQ(app.aineet.size(), 2u);
    const opetusaine& m = app.aineet[0];
    EXPECT_EQ(m.idnro, 1);
    EXPECT_EQ(m.ryhmanID, (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(m.kokoTuntimaara, 4);
    EXPECT_EQ(m.erityistilaID, 0);      // "2.5" is no id: not guessed as 2
    EXPECT_EQ(m.kurssinViikkomaara, 1); // no weeks column: one week
    EXPECT_EQ(m.resurssiID, lajiAine);
    EXPECT_EQ(m.tuntiaKerrallaan, 0);
    EXPECT_TRUE(app.aineet[1].ryhmanID.empty()); // an empty class column holds no class
    EXPECT_EQ(app.aineet[1].kurssinViikkomaara, 3);
    EXPECT_TRUE(app.tietojamuutettuPR == false); // the document sets the flags
}

TEST(Import, NewReplacesTheListWithFreshIdsAndMendsWhatNamedTheOldOnes)
{
    AppData app = listaKoulu();
    // Lessons of Maths (teacher Ann, 3) and of Music (teacher Öz, 5).
    app.osut.resize(3);
    for (size_t i = 0; i < 3; ++i) {
        app.osut[i].osumaID = int32_t(i);
        app.osut[i].aineenID = i < 2 ? 1 : 4;
        app.osut[i].opettajanID = i < 2 ? 3 : 5;
        app.osut[i].ryhmanID = i < 2 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{2};
        app.osut[i].aikatauluID = int32_t(i % 2) + 1;
    }
    ASSERT_EQ(eheysvirheet(app), std::vector<std::string>{});
    const Sijoitus tyhja = tuo(app, 0, "", kartta({0}), true);
    EXPECT_FALSE(tyhja.muuttui);
    EXPECT_EQ(app.opet.size(), 3u);
    EXPECT_FALSE(tuo(app, -1, "X\rY", kartta({0}), true).muuttui);
    EXPECT_EQ(app.opet.size(), 3u);

    const ViiteKorjaus ennakko = korvauksenKorjaus(app, lajiOpettaja);
    EXPECT_EQ(app.opet.size(), 3u) << "asking changes nothing";
    EXPECT_EQ(ennakko.aineet, 3);
    EXPECT_EQ(ennakko.osumat, 3);
    const Sijoitus s = tuo(app, 0, "X\rY\rZ", kartta({0}), true);
    EXPECT_TRUE(s.muuttui);
    EXPECT_EQ(s.korjaus.aineet, ennakko.aineet);
    EXPECT_EQ(s.korjaus.osumat, ennakko.osumat);
    ASSERT_EQ(app.opet.size(), 3u);
    EXPECT_EQ(app.opet[0].nimi, "X");
    // Above the old list's largest id (9): no course comes to name X, Y or Z.
    EXPECT_EQ(app.opet[0].idnro, 10);
    EXPECT_EQ(app.opet[2].idnro, 12);
    for (const opetusaine& a : app.aineet)
        EXPECT_EQ(a.opettajanID, 0) << a.nimi;
    ASSERT_EQ(app.osut.size(), 3u); // the lessons keep their times
    EXPECT_EQ(app.osut[1].aikatauluID, 2);
    EXPECT_EQ(app.osut[1].opettajanID, 0);
    EXPECT_EQ(app.ryh.size(), 2u); // the other lists stay
    EXPECT_EQ(eheysvirheet(app), std::vector<std::string>{});

    // Replacing the courses leaves out the lessons of the old ones.
    EXPECT_EQ(tuo(app, 4, "Geo", kartta({0}), true).korjaus.aineettomat, 3);
    EXPECT_TRUE(app.osut.empty());
    EXPECT_EQ(app.aineet[0].idnro, 5);

    // Ids that would pass Int32 refuse the whole batch.
    app.ryh[0].idnro = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_FALSE(tuo(app, 1, "a\rb", kartta({0})).muuttui);
    EXPECT_EQ(app.ryh.size(), 2u);
}

// A planner re-importing an updated list as "New" keeps the people: a name
// the old list has keeps its id, so only what named a name the new list
// lacks is mended, and the question beforehand counts just that.
TEST(Import, NewKeepsTheIdOfEveryNameTheOldListHas)
{
    const auto ei = [](AppData&) {};
    const Kartta nimiJaKurssi = kartta({0, 4, 3, 2}); // name, classes, teacher, classroom
    struct Tapaus {
        const char* nimi;
        int32_t laji;
        std::string teksti;
        std::vector<int32_t> idt;
        ViiteKorjaus odotettu;
        std::function<void(AppData&)> ennen;
        Kartta sarakkeet = kartta({0});
    };
    const Tapaus tapaukset[] = {
        {"the same teachers in another order",
         lajiOpettaja,
         "Bo\rAnn\r\xC3\x96z",
         {9, 3, 5},
         {},
         ei},
        {"a teacher left out, one new",
         lajiOpettaja,
         "Ann\rCy\r\xC3\x96z",
         {3, 10, 5},
         {.aineet = 1},
         ei},
        {"a class left out",
         lajiRyhma,
         "7B\r7C",
         {2, 3},
         {.aineet = 1, .resurssit = 2, .osumat = 2},
         ei},
        {"a name the old list has twice: the k-th takes the k-th",
         lajiOpettaja,
         "Ann\rAnn",
         {3, 9},
         {.aineet = 1, .resurssit = 1, .osumat = 1},
         [](AppData& a) { a.opet[1].nimi = "Ann"; }},
        {"courses: one left out, one new",
         lajiAine,
         "Music\t2\t5\rMaths\t1,2\t3\t1\rGeo",
         {4, 1, 5},
         {},
         ei,
         nimiJaKurssi},
        {"a course name twice: the second is new",
         lajiAine,
         "Maths\t1,2\t3\t1\rMaths",
         {1, 5},
         {.aineettomat = 1, .osumat = 1},
         ei,
         nimiJaKurssi},
        {"a course kept with another teacher: its lessons follow it",
         lajiAine,
         "Maths\t1,2\t9\t1\rArt\rMusic\t2\t5",
         {1, 2, 4},
         {.resurssit = 2, .osumat = 2},
         ei,
         nimiJaKurssi},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = listaKoulu();
        // Two lessons of Maths (teacher Ann, classes 7A and 7B) and one of
        // Music (teacher Öz, class 7B).
        app.osut.resize(3);
        for (size_t i = 0; i < 3; ++i) {
            osuma& o = app.osut[i];
            o.osumaID = int32_t(i);
            o.aineenID = i < 2 ? 1 : 4;
            o.opettajanID = i < 2 ? 3 : 5;
            o.ryhmanID = i < 2 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{2};
            o.paikanID = i < 2 ? 1 : 0;
            o.aikatauluID = int32_t(i % 2) + 1;
        }
        app.opet[0].varatutAjat = {2};
        app.ryh[1].varatutAjat = {1};
        t.ennen(app);
        ASSERT_EQ(eheysvirheet(app), std::vector<std::string>{});
        const AppData vanha = app;
        const Tuontiera era = teeTuontiera(t.laji, listanTietueet(t.teksti), t.sarakkeet, true);
        const ViiteKorjaus ennakko = korvauksenKorjaus(app, era);
        const std::vector<osuma> osut = app.osut;
        const Sijoitus s = sijoitaTuodut(app, era);
        ASSERT_TRUE(s.muuttui);
        for (const ViiteKorjaus& k : {ennakko, s.korjaus}) {
            EXPECT_EQ(k.aineet, t.odotettu.aineet);
            EXPECT_EQ(k.aineettomat, t.odotettu.aineettomat);
            EXPECT_EQ(k.resurssit, t.odotettu.resurssit);
            EXPECT_EQ(k.osumat, t.odotettu.osumat);
        }
        std::vector<int32_t> idt;
        if (t.laji == lajiAine) {
            for (const opetusaine& a : app.aineet)
                idt.push_back(a.idnro);
        } else {
            for (const resurssi& r : *app.resurssitLajille(t.laji))
                idt.push_back(r.idnro);
        }
        EXPECT_EQ(idt, t.idt);
        if (t.laji != lajiAine) {
            // A record kept keeps its unavailable times; a new one has none.
            for (const resurssi& r : *app.resurssitLajille(t.laji)) {
                std::vector<int32_t> ajat;
                for (const resurssi& v : *vanha.resurssitLajille(t.laji))
                    if (v.idnro == r.idnro)
                        ajat = v.varatutAjat;
                EXPECT_EQ(r.varatutAjat, ajat) << r.nimi;
            }
        }
        // What no name left out named stays as it was, times included.
        if (t.odotettu.osumat == 0) {
            EXPECT_EQ(app.osut, osut);
        }
        for (const osuma& o : app.osut)
            EXPECT_EQ(o.aikatauluID, o.aineenID == 1 ? o.osumaID + 1 : 1);
        EXPECT_EQ(eheysvirheet(app), std::vector<std::string>{});
    }
}

TEST(Import, OlderRoutineMapsCoursesByItsOwnTable)
{
    // 2 periods, 3 weeks, 4 blocks, 5 curriculum; classes, teacher and room never.
    const Tuontiera era = teeVanhaTuontiera(4, listanTietueet("Bio\t5\t2\t3\tB2\t9\r"),
                                            kartta({0, 2, 3, 4, 5, 6}), false);
    ASSERT_EQ(era.aineet.size(), 1u);
    const opetusaine& a = era.aineet[0];
    EXPECT_EQ(a.kokoTuntimaara, 5);
    EXPECT_EQ(a.kurssinViikkomaara, 2);
    EXPECT_EQ(a.kerratKokoJaksoaKohti, 3);
    EXPECT_EQ(a.opsTieto, "B2");
    EXPECT_TRUE(a.ryhmanID.empty());
    EXPECT_EQ(teeVanhaTuontiera(4, {"x"}, kartta({0}), false).aineet[0].kurssinViikkomaara, 0);
}

TEST(Import, OnlyARowOnShowThatRepeatsAnotherRowsTargetClashes)
{
    const Kartta k = kartta({0, -1, 0, 3, -1, 2});
    EXPECT_TRUE(onkoSamoja(k, 2, 5));
    EXPECT_TRUE(onkoSamoja(k, 0, 5));
    EXPECT_FALSE(onkoSamoja(k, 1, 5)); // rows without a target never clash
    EXPECT_FALSE(onkoSamoja(k, 3, 5));
    EXPECT_FALSE(onkoSamoja(k, 0, 1)); // row 2 is past the record on show
    EXPECT_FALSE(onkoSamoja(k, 15, 14));
}

TEST(Import, EveryKindExportedAndImportedIntoAnEmptyProjectComesBackTheSame)
{
    const AppData koulu = listaKoulu();
    std::array<bool, kenttarivit> kaikki;
    kaikki.fill(true);
    for (bool utf8 : {true, false}) {
        AppData uusi;
        for (int32_t laji = 0; laji < 5; ++laji) {
            const std::string tiedosto = keraaVietavatTiedot(koulu, laji, kaikki, utf8);
            tuo(uusi, laji, lueListateksti(tiedosto, utf8), vientitekstinKartta(laji));
            ASSERT_EQ(tietueita(uusi, laji), tietueita(koulu, laji)) << laji;
            for (size_t i = 0; i < tietueita(koulu, laji); ++i)
                for (const Kenttavalinta& k : vientiKentat(laji)) {
                    std::string odotettu = kentanArvo(koulu, laji, i, k.kohde);
                    if (laji == 0 && i == 1 && k.kohde == Kohde::kuvaus)
                        odotettu = "room A  B"; // line ends cannot live in a record
                    EXPECT_EQ(kentanArvo(uusi, laji, i, k.kohde), odotettu) << laji << " " << i;
                }
        }
        // Ids are the import's own: 1, 2, 3 in list order.
        EXPECT_EQ(uusi.opet[2].idnro, 3);
        EXPECT_EQ(uusi.aineet[2].idnro, 3);
    }
}

namespace
{

Tuontiera tarkistettu(const AppData& app, int32_t laji, const std::string& teksti, const Kartta& k)
{
    return teeTuontiera(laji, Listatietueet(teksti), k, false, &app);
}

} // namespace

TEST(ImportBatch, EmptyRecordsAreSkippedButCountInTheRecordNumbers)
{
    AppData app = listaKoulu();
    // The last record holds text only in a column that is not imported.
    const Tuontiera era = tarkistettu(
        app, 0, "\t\t\r\rAnn\t\t7x\r\t\n\r\nBo\t\tz\r\n\t\t\r\n\tonly here\r", kartta({0, -1, 2}));
    ASSERT_EQ(era.resurssit.size(), 2u);
    EXPECT_EQ(era.tyhjia, 6u);
    EXPECT_EQ(era.resurssit[1].nimi, "Bo");
    ASSERT_EQ(era.vikoja, 2u);
    EXPECT_EQ(era.viat[0].tietue, 3u); // the two blank lines before it count
    EXPECT_EQ(era.viat[1].tietue, 6u);
    // A text of nothing but blank lines adds nothing, "New" or not.
    EXPECT_EQ(teeTuontiera(0, listanTietueet("\r\t\r\n\r"), kartta({0}), true).koko(), 0u);
}

TEST(ImportBatch, ValuesThatAreNoNumbersOrNameNoRecordAreListedAndNotStored)
{
    const AppData app = listaKoulu(); // teachers 3, 9, 5; classes 1, 2; classroom 1
    // name, classes, teacher, classroom, periods, weeks, blocks
    const Kartta k = kartta({0, 4, 3, 2, 5, 6, 7});
    const Tuontiera era = tarkistettu(app, 4,
                                      "Bio\t7\xC3\x96, 2\tOpe3\t1\tneljä\t2\t1\r"
                                      "Geo\t1,12, 0\t4\t7\t3\t 1 \t2.5\r"
                                      "Art\t\t0\t0\t1e1\t\t\r",
                                      k);
    struct Odotettu {
        size_t tietue, sarake;
        const char* arvo;
        bool eiLuku;
    };
    const Odotettu odotetut[] = {
        {1, 2, "7\xC3\x96", true}, {1, 3, "Ope3", true}, {1, 5, "neljä", true}, {2, 2, "12", false},
        {2, 2, " 0", false},       {2, 3, "4", false},   {2, 4, "7", false},
    };
    ASSERT_EQ(era.viat.size(), std::size(odotetut));
    EXPECT_EQ(era.vikoja, std::size(odotetut));
    for (size_t i = 0; i < std::size(odotetut); ++i) {
        EXPECT_EQ(era.viat[i].tietue, odotetut[i].tietue) << i;
        EXPECT_EQ(era.viat[i].sarake, odotetut[i].sarake) << i;
        EXPECT_EQ(era.viat[i].arvo, odotetut[i].arvo) << i;
        EXPECT_EQ(era.viat[i].eiLuku, odotetut[i].eiLuku) << i;
    }
    EXPECT_EQ(era.viat[3].kohde, Kohde::ryhmat);
    EXPECT_EQ(era.viat[5].kohde, Kohde::opettaja);
    EXPECT_EQ(era.viat[6].kohde, Kohde::tila);

    // What is not taken keeps the start value; what is, is stored.
    ASSERT_EQ(era.aineet.size(), 3u);
    const opetusaine &bio = era.aineet[0], &geo = era.aineet[1], &art = era.aineet[2];
    EXPECT_EQ(bio.ryhmanID, std::vector<int32_t>{2});
    EXPECT_EQ(bio.opettajanID, 0);
    EXPECT_EQ(bio.erityistilaID, 1);
    EXPECT_EQ(bio.kokoTuntimaara, 0);
    EXPECT_EQ(bio.kurssinViikkomaara, 2);
    EXPECT_EQ(geo.ryhmanID, std::vector<int32_t>{1});
    EXPECT_EQ(geo.opettajanID, 0);
    EXPECT_EQ(geo.erityistilaID, 0);
    EXPECT_EQ(geo.kokoTuntimaara, 3);
    EXPECT_EQ(geo.kurssinViikkomaara, 1);
    EXPECT_EQ(geo.kerratKokoJaksoaKohti, 2); // a count's fraction is cut, as in every file
    EXPECT_EQ(art.opettajanID, 0);           // 0 is "none", as the export writes it
    EXPECT_EQ(art.kokoTuntimaara, 10);
    EXPECT_EQ(art.kurssinViikkomaara, 1); // an empty weeks column keeps the one week

    // Without a project the ids are only read, not looked up.
    EXPECT_EQ(teeTuontiera(4, listanTietueet("Geo\t1,12\t4"), kartta({0, 4, 3}), false).vikoja, 0u);
}

TEST(ImportBatch, EveryFaultIsCountedButOnlyTheFirstThousandKept)
{
    const AppData app = listaKoulu();
    std::string teksti;
    for (int i = 0; i < 1500; ++i)
        teksti += "x\ty\r";
    const Tuontiera era = tarkistettu(app, 1, teksti, kartta({0, 2}));
    EXPECT_EQ(era.koko(), 1500u);
    EXPECT_EQ(era.vikoja, 1500u);
    EXPECT_EQ(era.viat.size(), Tuontiera::naytettavatViat);
    EXPECT_EQ(era.viat.back().tietue, 1000u);
    // A long value is kept cut, never inside a character.
    const Tuontiera pitka = tarkistettu(app, 1, "x\t" + std::string(59, '9') + "ä", kartta({0, 2}));
    EXPECT_EQ(pitka.viat.at(0).arvo, std::string(59, '9') + "...");
}

namespace
{

// The mapping of the export's ticked fields, as the planner chooses it for
// the file the export wrote.
Kartta tickedMapping(int32_t laji, const std::array<bool, kenttarivit>& kruksit)
{
    Kartta k = tyhjaKartta();
    const Kartta kaikki = vientitekstinKartta(laji);
    size_t sarake = 0;
    for (size_t j = 0; j < vientiKentat(laji).size(); ++j)
        if (kruksit[j])
            k[sarake++] = kaikki[j];
    return k;
}

// A folder of this test's own for the saved project.
std::string tilapaiskansio()
{
    std::string malli = (std::filesystem::temp_directory_path() / "tuontiXXXXXX").string();
    return ::mkdtemp(malli.data()) ? malli : std::string();
}

} // namespace

// "New" of a list whose names the project has changes only what its columns
// carry: a record keeps its id and every other field, a class its size, a
// period its lunch and coffee marks, a course its weeks and possible
// teachers, and the timetable stays as it was.
TEST(Import, NewOfTheSameNamesKeepsEveryFieldNoColumnCarries)
{
    AppData koulu;
    std::string virhe;
    ASSERT_TRUE(
        lataaProjektiTiedosto(TK_TEST_DATA_DIR "/../../examples/small-school.ljpr", koulu, virhe))
        << virhe;
    ASSERT_TRUE(
        lataaLukkariTiedosto(TK_TEST_DATA_DIR "/../../examples/small-school.ljlj", koulu, virhe))
        << virhe;
    ASSERT_EQ(koulu.ryh.at(0).maaraResurssi, 21);
    ASSERT_FALSE(koulu.tuntiajat.at(0).kuvaus.empty());
    koulu.aineet.at(0).mahdollisetOpettajat = "1,2";
    koulu.aineet.at(0).aloitusviikko = 3;
    ASSERT_EQ(eheysvirheet(koulu), std::vector<std::string>{});

    const std::string kansio = tilapaiskansio();
    ASSERT_FALSE(kansio.empty());
    std::array<bool, kenttarivit> nimet{};
    nimet[0] = nimet[1] = true; // name and full name
    for (int32_t laji = 0; laji < 5; ++laji) {
        SCOPED_TRACE(laji);
        AppData app = koulu;
        const std::string teksti =
            lueListateksti(keraaVietavatTiedot(app, laji, nimet, true), true);
        const Sijoitus s = tuo(app, laji, teksti, tickedMapping(laji, nimet), true);
        EXPECT_TRUE(s.korjaus.tyhja());
        EXPECT_EQ(app.opet, koulu.opet);
        EXPECT_EQ(app.ryh, koulu.ryh);
        EXPECT_EQ(app.tuntiajat, koulu.tuntiajat);
        EXPECT_EQ(app.tilat, koulu.tilat);
        EXPECT_EQ(app.aineet, koulu.aineet);
        EXPECT_EQ(app.osut, koulu.osut);
        EXPECT_EQ(tallennaJaTarkistaKoulu(app, kansio), std::vector<std::string>{});
    }

    // A column the list carries is taken, even empty; the rest stay.
    AppData app = koulu;
    std::string luokat;
    for (const resurssi& r : app.ryh)
        luokat += r.nimi + "\t" + (r.nimi == "7A" ? "30" : r.nimi == "8A" ? "" : "19") + "\r";
    tuo(app, lajiRyhma, luokat, kartta({0, 2}), true);
    std::vector<resurssi> odotetut = koulu.ryh;
    for (resurssi& r : odotetut)
        r.maaraResurssi = r.nimi == "7A" ? 30 : r.nimi == "8A" ? 0 : 19;
    EXPECT_EQ(app.ryh, odotetut);
    EXPECT_EQ(app.aineet, koulu.aineet);
    EXPECT_EQ(app.osut, koulu.osut);
    EXPECT_EQ(tallennaJaTarkistaKoulu(app, kansio), std::vector<std::string>{});
    std::filesystem::remove_all(kansio);
}

TEST(ImportBatch, LinesWithANumberColumnEmptyOrMissingAreCountedByTheirNumbers)
{
    const AppData app = listaKoulu();
    // name, classes, teacher, periods, blocks
    const Kartta k = kartta({0, 4, 3, 5, 7});
    const Tuontiera era = tarkistettu(app, lajiAine,
                                      "Bio\t1\t3\t4\t2\r"
                                      "Geo\t1\t3\r" // a line of name, class and teacher
                                      "\r"
                                      "Art\t\t9\t \t1\r"
                                      "Mus\t2\t5\t2\tx\r",
                                      k);
    ASSERT_EQ(era.koko(), 4u);
    EXPECT_EQ(era.lukujaPuuttui, 2u);
    EXPECT_EQ(era.lukujaPuuttuu, (std::vector<size_t>{2, 4})); // the blank line counts
    EXPECT_EQ(era.vikoja, 1u); // "x" is a value not taken, not a missing one
    EXPECT_EQ(era.aineet[1].kokoTuntimaara, 0);
    EXPECT_TRUE(era.tuo(Kohde::tunnit));
    EXPECT_FALSE(era.tuo(Kohde::viikot));
    // A number target not in the mapping leaves no line short; an empty
    // text column is no number.
    EXPECT_EQ(tarkistettu(app, lajiOpettaja, "Ann\t\rBo", kartta({0, 3})).lukujaPuuttui, 0u);
    EXPECT_EQ(tarkistettu(app, lajiRyhma, "7C\t\r7D\t28", kartta({0, 2})).lukujaPuuttuu,
              std::vector<size_t>{1});
}

TEST(ImportBatch, NamesMoreThanOnceAreCountedOverTheWholeListAfterTheImport)
{
    AppData app = listaKoulu(); // teachers Ann, Bo, Öz
    const auto nimet = [&](int32_t laji, const char* teksti, bool uudeksi) {
        return kahdestiNimet(app, teeTuontiera(laji, listanTietueet(teksti), kartta({0}), uudeksi));
    };
    using Nimet = std::vector<std::string>;
    // In the list's order, each name once however often it stands there.
    EXPECT_EQ(nimet(lajiOpettaja, "Dan\rAnn\rDan\rEve\rDan\rAnn", false), (Nimet{"Ann", "Dan"}));
    EXPECT_EQ(nimet(lajiOpettaja, "Dan\rAnn\rDan", true), Nimet{"Dan"}); // the old list goes
    // A repeat the list held before the file counts as well.
    app.opet.push_back(teeResurssi(lajiOpettaja, 7, "Bo"));
    EXPECT_EQ(nimet(lajiOpettaja, "Eve\rAnn", false), (Nimet{"Ann", "Bo"}));
    EXPECT_EQ(nimet(lajiOpettaja, "Eve\rAnn", true), Nimet{});
    app = listaKoulu();
    EXPECT_EQ(nimet(lajiRyhma, "7A\r7C", false), Nimet{"7A"});
    EXPECT_EQ(nimet(lajiAine, "Maths\rMaths", false), Nimet{}); // courses share names by class
    EXPECT_EQ(kahdestiNimet(app, teeTuontiera(lajiOpettaja, listanTietueet("\tx\r\tx"),
                                              kartta({-1, 1}), false)),
              Nimet{}); // nameless records are no name twice
}

// A course list mapped without its periods or blocks makes courses of no
// lessons; in New a course kept by name keeps its own.
TEST(ImportBatch, CoursesWithoutAPeriodsOrBlocksColumnAreCountedWhenTheyComeNew)
{
    const AppData app = listaKoulu(); // courses Maths, Art, Music
    const auto ilman = [&](const Kartta& k, bool uudeksi) {
        const char* teksti = "Maths\t4\t2\rGeo\t3\t1\rGeo\t2\t1";
        return kurssejaIlmanTunteja(app,
                                    teeTuontiera(lajiAine, listanTietueet(teksti), k, uudeksi));
    };
    EXPECT_EQ(ilman(kartta({0, 5, 7}), false), 0u);
    EXPECT_EQ(ilman(kartta({0, 5}), false), 3u);
    EXPECT_EQ(ilman(kartta({0, -1, 7}), false), 3u);
    EXPECT_EQ(ilman(kartta({0, 5}), true), 2u); // Maths keeps its blocks
    EXPECT_EQ(kurssejaIlmanTunteja(
                  app, teeTuontiera(lajiRyhma, listanTietueet("7C"), kartta({0}), false)),
              0u);
}
