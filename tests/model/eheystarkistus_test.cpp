// The whole-project check that the tests of saved files lean on.
#include "support/eheystarkistus.h"
#include "tests/support/tietueet.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Ends in a slash, so a file's name is added straight to it.
const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

// A project without faults: one course with its teacher, two classes and classroom, placed three
// times in a linked chain 0, 1, 2. The second test changes one thing in it for each case.
AppData pieniProjekti()
{
    AppData app;
    auto lisaa = [](std::vector<resurssi>& lista, int32_t laji, int32_t id) {
        lista.push_back(teeResurssi(laji, id));
    };
    lisaa(app.opet, lajiOpettaja, 1);
    lisaa(app.ryh, lajiRyhma, 1);
    lisaa(app.ryh, lajiRyhma, 2);
    lisaa(app.tuntiajat, lajiTuntiaika, 1);
    lisaa(app.tuntiajat, lajiTuntiaika, 2);
    lisaa(app.tilat, lajiTila, 1);
    opetusaine a;
    a.idnro = 1;
    a.opettajanID = 1;
    a.ryhmanID = {1, 2};
    a.erityistilaID = 1;
    app.aineet.push_back(a);
    // A placement's osumaID is its position in osut and starts from 0, while periods start from 1:
    // placement 0 stands at period 1 and placement 1 at period 2.
    for (int32_t i = 0; i < 2; ++i) {
        osuma o;
        o.osumaID = i;
        o.aineenID = 1;
        o.opettajanID = 1;
        o.ryhmanID = {1, 2};
        o.paikanID = 1;
        o.aikatauluID = i + 1;
        app.osut.push_back(o);
    }
    app.osut[0].yhteistunnitSeuraava = 1;
    app.osut[1].yhteistunnitEdellinen = 0;
    // The copy is taken before placement 1 gets its next link, so it does not name itself as its
    // own next. It does bring along previous link 0, which has to become 1 for both ends of the
    // link to agree.
    app.osut.push_back(app.osut[1]);
    app.osut[2].osumaID = 2;
    app.osut[1].yhteistunnitSeuraava = 2;
    app.osut[2].yhteistunnitEdellinen = 1;
    return app;
}

TEST(WholeProjectCheck, ExamplesAndAWholeFixturePass)
{
    for (const char* nimi : {"small-school", "medium-school"})
        EXPECT_EQ(tarkistaTiedostot(esimerkit + nimi + ".ljpr", esimerkit + nimi + ".ljlj"),
                  std::vector<std::string>{})
            << nimi;
    EXPECT_EQ(eheysvirheet(pieniProjekti()), std::vector<std::string>{});
}

TEST(WholeProjectCheck, EveryKindOfDanglingReferenceIsFound)
{
    // No list holds the id 9, so a reference to it dangles. Unavailable time 3 is past the last
    // period, 2, and link 7 past the three placements. In "link one way" placement 1 still names 2
    // as its next, while 2 names 0 as its previous.
    const std::vector<std::pair<const char*, std::function<void(AppData&)>>> viat = {
        {"course teacher", [](AppData& a) { a.aineet[0].opettajanID = 9; }},
        {"course class", [](AppData& a) { a.aineet[0].ryhmanID.push_back(9); }},
        {"course classroom", [](AppData& a) { a.aineet[0].erityistilaID = 9; }},
        {"placement course", [](AppData& a) { a.osut[0].aineenID = 9; }},
        {"placement period", [](AppData& a) { a.osut[0].aikatauluID = 9; }},
        {"placement classroom", [](AppData& a) { a.osut[0].paikanID = 9; }},
        {"placement teacher not the course's", [](AppData& a) { a.osut[0].opettajanID = 0; }},
        {"placement classes not the course's", [](AppData& a) { a.osut[0].ryhmanID = {1}; }},
        {"teacher deleted", [](AppData& a) { a.opet.clear(); }},
        {"class deleted", [](AppData& a) { a.ryh.pop_back(); }},
        {"number not position", [](AppData& a) { a.osut[2].osumaID = 5; }},
        {"link one way", [](AppData& a) { a.osut[2].yhteistunnitEdellinen = 0; }},
        {"link out of range", [](AppData& a) { a.osut[2].yhteistunnitSeuraava = 7; }},
        {"unavailable time", [](AppData& a) { a.opet[0].varatutAjat = {3}; }},
        {"id twice", [](AppData& a) { a.ryh[1].idnro = 1; }},
        {"id 0", [](AppData& a) { a.tilat[0].idnro = 0; }},
    };
    for (const auto& [nimi, vika] : viat) {
        // A fresh project for each case, so a fault left by an earlier one cannot make a later
        // case pass.
        AppData app = pieniProjekti();
        vika(app);
        EXPECT_FALSE(eheysvirheet(app).empty()) << nimi;
    }
}

TEST(WholeProjectCheck, AFileThatDoesNotReadIsAFault)
{
    EXPECT_EQ(tarkistaTiedostot(esimerkit + "missing.ljpr", "").size(), 1u);
}

} // namespace
