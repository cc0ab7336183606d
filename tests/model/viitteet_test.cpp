// Mending the references of a project after records went away.
#include "model/viitteet.h"
#include "tests/support/tietueet.h"

#include "support/eheystarkistus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// Builds a lesson with nonzero terveys and a filled viikonpaiva, so a test can see whether a mend
// cleared them or left them alone. The caller still has to set osumaID and the block links.
osuma tunti(int32_t aine, int32_t opettaja, std::vector<int32_t> ryhmat, int32_t aika, int32_t tila)
{
    osuma o;
    o.aineenID = aine;
    o.opettajanID = opettaja;
    o.ryhmanID = std::move(ryhmat);
    o.aikatauluID = aika;
    o.paikanID = tila;
    o.terveys = 9;
    o.viikonpaiva = "1";
    return o;
}

// Links are positions in the list, written at both ends: a names b as the next and b names a as
// the previous. When lessons leave the list, both numbers must follow the move.
void linkita(std::vector<osuma>& osut, size_t a, size_t b)
{
    osut[a].yhteistunnitSeuraava = int32_t(b);
    osut[b].yhteistunnitEdellinen = int32_t(a);
}

// Teachers 1-2, classes 1-2, periods 1-4, classrooms 1-2. Course 1 (teacher
// 1, classes 1 and 2, classroom 1) has a block of two lessons (0-1); course 2
// (no teacher, possible teachers 2 then 1, class 2) a block of two (2-3) and
// a single lesson (4).
AppData kokoProjekti()
{
    // The counts expected by the tests below are worked out from these records, so a change here
    // shifts many of them.
    AppData app;
    app.opet = {teeResurssi(lajiOpettaja, 1).varattuna({4}), teeResurssi(lajiOpettaja, 2)};
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2).varattuna({3})};
    for (int32_t id = 1; id <= 4; ++id)
        app.tuntiajat.push_back(teeResurssi(lajiTuntiaika, id));
    app.tilat = {teeResurssi(lajiTila, 1).varattuna({4}), teeResurssi(lajiTila, 2)};
    opetusaine a;
    a.idnro = 1;
    a.opettajanID = 1;
    a.ryhmanID = {1, 2};
    a.erityistilaID = 1;
    app.aineet.push_back(a);
    // The same variable is used again for course 2, so each field set for course 1 has to be
    // overwritten or it would carry over.
    a.idnro = 2;
    a.opettajanID = 0;
    a.ryhmanID = {2};
    a.erityistilaID = 0;
    // The order matters: teacher 2 stands first and is the one on this course's lessons, and
    // teacher 1 is next in line if 2 goes.
    a.mahdollisetOpettajat = ",2,1,";
    app.aineet.push_back(a);
    // Lesson 1 lists its classes as 2, 1 while its course has 1, 2; the order alone is no error
    // and is not mended. Lesson 4 has classroom 0, which means none.
    app.osut = {tunti(1, 1, {1, 2}, 1, 1), tunti(1, 1, {2, 1}, 2, 1), tunti(2, 2, {2}, 3, 2),
                tunti(2, 2, {2}, 4, 2), tunti(2, 2, {2}, 1, 0)};
    // A lesson's osumaID equals its position, a rule the mend has to restore whenever lessons
    // leave.
    for (size_t i = 0; i < app.osut.size(); ++i)
        app.osut[i].osumaID = int32_t(i);
    linkita(app.osut, 0, 1);
    linkita(app.osut, 2, 3);
    return app;
}

// Takes the record out and nothing else, so whatever named the id still names it. That is the
// broken state the mend is given.
template <class T> void poista(std::vector<T>& lista, int32_t id)
{
    std::erase_if(lista, [id](const T& r) { return r.idnro == id; });
}

TEST(MendReferences, AWholeProjectStaysAsItWas)
{
    AppData app = kokoProjekti();
    // Stops here if the fixture itself has errors, since a mend that changes nothing would then
    // prove nothing.
    ASSERT_EQ(eheysvirheet(app), std::vector<std::string>{});
    const AppData ennen = app;
    EXPECT_TRUE(korjaaViitteet(app).tyhja());
    EXPECT_EQ(app.osut, ennen.osut);
    EXPECT_EQ(app.aineet, ennen.aineet);
    EXPECT_EQ(app.opet, ennen.opet);
}

// Each case takes records out of the whole fixture the way a delete, an
// import or a new week would, without mending, and checks what the mend did.
struct Tapaus {
    const char* nimi;
    std::function<void(AppData&)> riko;
    // Counts not named in a case keep their default, so a case also states what must not be
    // touched.
    ViiteKorjaus odotettu;
    std::function<void(const AppData&)> tarkista;
};

TEST(MendReferences, EveryKindOfMissingRecordIsMendedAndCounted)
{
    // The resurssit count is by lesson, not by field: in the last case lesson 4 has both a wrong
    // teacher and wrong classes and counts once. With period 4 gone, lesson 3 loses its time and
    // lesson 2 of the same block loses period 3 with it, giving ajattomat 2; the two unavailable
    // times dropped are those of teacher 1 and classroom 1.
    const std::vector<Tapaus> tapaukset = {
        {"teacher 1 gone",
         [](AppData& a) { poista(a.opet, 1); },
         {.aineet = 2, .resurssit = 2, .osumat = 2},
         [](const AppData& a) {
             EXPECT_EQ(a.aineet[0].opettajanID, 0);
             EXPECT_EQ(a.aineet[1].mahdollisetOpettajat, ",2,");
             EXPECT_EQ(a.osut[0].opettajanID, 0);
             EXPECT_EQ(a.osut[0].aikatauluID, 1); // keeps its time
         }},
        {"teacher 2 gone: the course's lessons go to the next possible teacher",
         [](AppData& a) { poista(a.opet, 2); },
         {.aineet = 1, .resurssit = 3, .osumat = 3},
         [](const AppData& a) {
             EXPECT_EQ(a.aineet[1].mahdollisetOpettajat, ",1,");
             EXPECT_EQ(a.osut[4].opettajanID, 1);
         }},
        {"class 2 gone",
         [](AppData& a) { poista(a.ryh, 2); },
         {.aineet = 2, .resurssit = 5, .osumat = 5},
         [](const AppData& a) {
             EXPECT_EQ(a.osut[1].ryhmanID, std::vector<int32_t>{1});
             EXPECT_TRUE(a.osut[2].ryhmanID.empty());
         }},
        {"classroom 2 gone",
         [](AppData& a) { poista(a.tilat, 2); },
         {.resurssit = 2, .osumat = 2},
         [](const AppData& a) { EXPECT_EQ(a.osut[3].paikanID, 0); }},
        {"period 4 gone: its block loses its time, unavailable times drop",
         [](AppData& a) { poista(a.tuntiajat, 4); },
         {.varatutAjat = 2, .ajattomat = 2, .osumat = 2},
         [](const AppData& a) {
             EXPECT_EQ(a.osut[2].aikatauluID, 0);
             EXPECT_EQ(a.osut[2].terveys, 0);
             EXPECT_TRUE(a.osut[2].viikonpaiva.empty());
             EXPECT_EQ(a.osut[4].aikatauluID, 1);
             EXPECT_TRUE(a.opet[0].varatutAjat.empty());
             EXPECT_EQ(a.ryh[1].varatutAjat, std::vector<int32_t>{3});
         }},
        {"course 1 gone: its lessons leave and the rest are renumbered",
         [](AppData& a) { poista(a.aineet, 1); },
         {.aineettomat = 2, .osumat = 2},
         [](const AppData& a) {
             ASSERT_EQ(a.osut.size(), 3u);
             EXPECT_EQ(a.osut[0].yhteistunnitSeuraava, 1);
             EXPECT_EQ(a.osut[1].yhteistunnitEdellinen, 0);
             EXPECT_EQ(a.osut[2].aikatauluID, 1);
         }},
        {"a lesson whose teacher and classes are not its course's",
         [](AppData& a) {
             a.osut[4].opettajanID = 1;
             a.osut[4].ryhmanID = {1};
         },
         {.resurssit = 1, .osumat = 1},
         [](const AppData& a) { EXPECT_EQ(a.osut[4].opettajanID, 2); }},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kokoProjekti();
        t.riko(app);
        // The reader's quick look agrees with the mend, whatever the order
        // of the lists.
        const bool puuttuu = t.odotettu.aineet > 0 || t.odotettu.varatutAjat > 0;
        // The quick look answers for courses and unavailable times only. With classroom 2 gone
        // just lessons 2 and 3 name it, so the answer is false although the mend has work to do.
        EXPECT_EQ(nimeaaPuuttuvia(app), puuttuu);
        AppData kaannetty = app;
        // Reversing the record lists in a copy shows that the look does not need them sorted by
        // id.
        for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTuntiaika, lajiTila})
            std::reverse(kaannetty.resurssitLajille(laji)->begin(),
                         kaannetty.resurssitLajille(laji)->end());
        EXPECT_EQ(nimeaaPuuttuvia(kaannetty), puuttuu);
        // From here on app is mended, so the checks that need the broken state have to stand above
        // this line.
        const ViiteKorjaus k = korjaaViitteet(app);
        EXPECT_FALSE(nimeaaPuuttuvia(app));
        EXPECT_EQ(k.aineet, t.odotettu.aineet);
        EXPECT_EQ(k.varatutAjat, t.odotettu.varatutAjat);
        EXPECT_EQ(k.aineettomat, t.odotettu.aineettomat);
        EXPECT_EQ(k.ajattomat, t.odotettu.ajattomat);
        EXPECT_EQ(k.resurssit, t.odotettu.resurssit);
        EXPECT_EQ(k.osumat, t.odotettu.osumat);
        t.tarkista(app);
        EXPECT_EQ(eheysvirheet(app), std::vector<std::string>{});
        EXPECT_TRUE(korjaaViitteet(app).tyhja()) << "a second mend finds nothing";
    }
}

// A delete or a list replaced takes some records out: only the courses and
// lessons that named them change, the lessons keep their times, and the
// lessons of a course taken out leave with their blocks whole.
struct PoistoTapaus {
    const char* nimi;
    // The kind of record and the ids taken out. The test removes these records itself before it
    // calls the mend, which is told only what went.
    Poistetut poistetut;
    std::function<void(AppData&)> ennen; // changes the fixture first
    ViiteKorjaus odotettu;
    std::function<void(const AppData&)> tarkista;
};

TEST(MendReferences, RecordsTakenOutMendOnlyWhatNamedThem)
{
    const auto ei = [](AppData&) {};
    // Lesson 4 names teacher 1 and class 1, which its course does not (no
    // whole project has that): reading a timetable would give it its
    // course's, a delete of another record leaves it.
    const auto omaTunti = [](AppData& a) {
        a.osut[4].opettajanID = 1;
        a.osut[4].ryhmanID = {1};
    };
    // With classroom 2 gone, lesson 4 keeps its odd teacher and class, as neither it nor its
    // course named the room. With teacher 1 gone the same lesson takes both teacher 2 and class 2
    // from its course, though class 1 still exists, and resurssit rises from 2 to 3. In the case
    // with seven lessons, 2 to 4 leave, so lessons 5 and 6 become 2 and 3 and their links change
    // to match.
    const std::vector<PoistoTapaus> tapaukset = {
        {"teacher 1",
         {lajiOpettaja, {1}, {}},
         ei,
         {.aineet = 2, .resurssit = 2, .osumat = 2},
         [](const AppData& a) {
             EXPECT_EQ(a.aineet[0].opettajanID, 0);
             EXPECT_EQ(a.aineet[1].mahdollisetOpettajat, ",2,");
             EXPECT_EQ(a.osut[1].opettajanID, 0);
             EXPECT_EQ(a.osut[4].opettajanID, 2);
         }},
        {"teacher 2: the course's lessons go to the next possible teacher",
         {lajiOpettaja, {2}, {}},
         ei,
         {.aineet = 1, .resurssit = 3, .osumat = 3},
         [](const AppData& a) { EXPECT_EQ(a.osut[3].opettajanID, 1); }},
        {"class 2",
         {lajiRyhma, {2}, {}},
         ei,
         {.aineet = 2, .resurssit = 5, .osumat = 5},
         [](const AppData& a) {
             EXPECT_EQ(a.osut[1].ryhmanID, std::vector<int32_t>{1});
             EXPECT_TRUE(a.osut[4].ryhmanID.empty());
         }},
        {"classroom 2 leaves a lesson that names neither it nor a mended course",
         {lajiTila, {2}, {}},
         omaTunti,
         {.resurssit = 2, .osumat = 2},
         [](const AppData& a) {
             EXPECT_EQ(a.osut[2].paikanID, 0);
             EXPECT_EQ(a.osut[4].opettajanID, 1);
             EXPECT_EQ(a.osut[4].ryhmanID, std::vector<int32_t>{1});
         }},
        {"teacher 1 named by a lesson alone: it gets its course's teacher",
         {lajiOpettaja, {1}, {}},
         omaTunti,
         {.aineet = 2, .resurssit = 3, .osumat = 3},
         [](const AppData& a) {
             EXPECT_EQ(a.osut[4].opettajanID, 2);
             EXPECT_EQ(a.osut[4].ryhmanID, std::vector<int32_t>{2});
         }},
        {"course 1: its block leaves, the rest move up with their links",
         {lajiAine, {1}, {}},
         ei,
         {.aineettomat = 2, .osumat = 2},
         [](const AppData& a) {
             ASSERT_EQ(a.osut.size(), 3u);
             EXPECT_EQ(a.osut[0].yhteistunnitSeuraava, 1);
             EXPECT_EQ(a.osut[1].yhteistunnitEdellinen, 0);
             EXPECT_EQ(a.osut[2].yhteistunnitSeuraava, 0);
             EXPECT_EQ(a.osut[1].aikatauluID, 4);
             EXPECT_EQ(a.osut[2].terveys, 9);
         }},
        {"course 2 between lessons of course 1",
         {lajiAine, {2}, {}},
         [](AppData& a) {
             a.osut.push_back(tunti(1, 1, {1, 2}, 3, 1));
             a.osut.push_back(tunti(1, 1, {1, 2}, 4, 1));
             a.osut[5].osumaID = 5;
             a.osut[6].osumaID = 6;
             linkita(a.osut, 5, 6);
         },
         {.aineettomat = 3, .osumat = 3},
         [](const AppData& a) {
             ASSERT_EQ(a.osut.size(), 4u);
             EXPECT_EQ(a.osut[2].aikatauluID, 3);
             EXPECT_EQ(a.osut[2].yhteistunnitSeuraava, 3);
             EXPECT_EQ(a.osut[3].yhteistunnitEdellinen, 2);
             EXPECT_EQ(a.osut[1].yhteistunnitEdellinen, 0);
         }},
        {"a course with no lessons",
         {lajiAine, {2}, {}},
         [](AppData& a) { a.osut.resize(2); },
         {},
         [](const AppData& a) { EXPECT_EQ(a.osut.size(), 2u); }},
    };
    for (const PoistoTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = kokoProjekti();
        t.ennen(app);
        // Looked at before anything is removed, as the removal itself breaks references. The cases
        // that use omaTunti start out with errors, and for them the last integrity check is
        // skipped.
        const bool kokonainen = eheysvirheet(app).empty();
        for (int32_t id : t.poistetut.idt) {
            // Courses have a list of their own; the other kinds are found through
            // resurssitLajille.
            if (t.poistetut.laji == lajiAine)
                poista(app.aineet, id);
            else
                poista(*app.resurssitLajille(t.poistetut.laji), id);
        }
        // Copied after the removal and before the mend, so that any difference comes from the mend
        // alone.
        const AppData ennen = app;
        const ViiteKorjaus k = korjaaPoistettujenViitteet(app, t.poistetut);
        EXPECT_EQ(k.aineet, t.odotettu.aineet);
        EXPECT_EQ(k.aineettomat, t.odotettu.aineettomat);
        EXPECT_EQ(k.resurssit, t.odotettu.resurssit);
        EXPECT_EQ(k.osumat, t.odotettu.osumat);
        // No case takes out a period, so no unavailable time may drop and no lesson may lose its
        // time.
        EXPECT_EQ(k.varatutAjat, 0);
        EXPECT_EQ(k.ajattomat, 0);
        t.tarkista(app);
        // Must hold even after a course's lessons have left and the later ones have moved up.
        for (size_t i = 0; i < app.osut.size(); ++i)
            EXPECT_EQ(app.osut[i].osumaID, int32_t(i));
        if (t.poistetut.laji != lajiAine) {
            // Nothing leaves, nothing moves.
            ASSERT_EQ(app.osut.size(), ennen.osut.size());
            for (size_t i = 0; i < app.osut.size(); ++i)
                EXPECT_EQ(app.osut[i].aikatauluID, ennen.osut[i].aikatauluID) << i;
        }
        if (kokonainen) {
            EXPECT_EQ(eheysvirheet(app), std::vector<std::string>{});
        }
        // The same ids are given again: once nothing names them, the mend has nothing to count.
        EXPECT_TRUE(korjaaPoistettujenViitteet(app, t.poistetut).tyhja()) << "mended once";
    }
}

// A lesson whose course is not in the project only loses what was taken out.
TEST(MendReferences, ALessonWithoutItsCourseLosesOnlyTheRecordTakenOut)
{
    AppData app = kokoProjekti();
    // No course has id 9, so there is nowhere to take a replacement teacher from.
    app.osut[4].aineenID = 9;
    app.osut[4].opettajanID = 1;
    poista(app.opet, 1);
    const ViiteKorjaus k = korjaaPoistettujenViitteet(app, {lajiOpettaja, {1}, {}});
    // Lessons 0 and 1 of course 1, and lesson 4.
    EXPECT_EQ(k.resurssit, 3);
    // The lesson stays although its course is missing, because no course was named as taken out;
    // korjaaViitteet would remove such a lesson.
    ASSERT_EQ(app.osut.size(), 5u);
    EXPECT_EQ(app.osut[4].aineenID, 9);
    // The teacher becomes 0, not the next possible one, and the classes stay as they were.
    EXPECT_EQ(app.osut[4].opettajanID, 0);
    EXPECT_EQ(app.osut[4].ryhmanID, std::vector<int32_t>{2});
}

} // namespace
