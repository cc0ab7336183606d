// Mending the references of a project after records went away.
#include "model/viitteet.h"
#include "tests/support/tietueet.h"

#include "support/eheystarkistus.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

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
    a.idnro = 2;
    a.opettajanID = 0;
    a.ryhmanID = {2};
    a.erityistilaID = 0;
    a.mahdollisetOpettajat = ",2,1,";
    app.aineet.push_back(a);
    app.osut = {tunti(1, 1, {1, 2}, 1, 1), tunti(1, 1, {2, 1}, 2, 1), tunti(2, 2, {2}, 3, 2),
                tunti(2, 2, {2}, 4, 2), tunti(2, 2, {2}, 1, 0)};
    for (size_t i = 0; i < app.osut.size(); ++i)
        app.osut[i].osumaID = int32_t(i);
    linkita(app.osut, 0, 1);
    linkita(app.osut, 2, 3);
    return app;
}

template <class T> void poista(std::vector<T>& lista, int32_t id)
{
    std::erase_if(lista, [id](const T& r) { return r.idnro == id; });
}

TEST(MendReferences, AWholeProjectStaysAsItWas)
{
    AppData app = kokoProjekti();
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
    ViiteKorjaus odotettu;
    std::function<void(const AppData&)> tarkista;
};

TEST(MendReferences, EveryKindOfMissingRecordIsMendedAndCounted)
{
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
        const ViiteKorjaus k = korjaaViitteet(app);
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

} // namespace
