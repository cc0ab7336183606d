// Schools whose blocks cannot all be placed together: the build still gives a
// timetable of all that fits, names each course with a lesson left and why,
// and ends at its limit.
#include "apu.h"
#include "builder/jaaneet.h"
#include "model/jaksonaika.h"
#include "model/tiedostot.h"
#include "support/koulugeneraattori.h"
#include "support/yhdenpaivanopettaja.h"
#include "texts/tk_kielet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace
{

AppData esimerkki(const std::string& nimi)
{
    AppData app;
    std::string virhe;
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/" + nimi + ".ljpr";
    EXPECT_TRUE(lataaProjektiTiedosto(polku, app, virhe)) << virhe;
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    kaikkiValinnat(app);
    return app;
}

AppData tiivisKoulu(KoulunKoko koko, uint64_t siemen)
{
    AppData app;
    KoulunAsetukset a;
    a.koko = koko;
    a.siemen = siemen;
    a.tayttoaste = 1;
    a.alaryhmat = true;
    teeKoulu(app, a);
    return app;
}

} // namespace

TEST(BlocksThatCannotAllFit, TheBuildPlacesAllButAFewAndNamesEveryCourseLeft)
{
    struct Tapaus {
        std::string nimi;
        AppData app;
        int32_t eiMahdu = 0; // lessons that no timetable can place
    };
    std::vector<Tapaus> tapaukset;
    tapaukset.push_back({"medium, full, subgroups, seed 1", tiivisKoulu(KoulunKoko::keski, 1)});
    tapaukset.push_back({"medium, full, subgroups, seed 2", tiivisKoulu(KoulunKoko::keski, 2)});
    tapaukset.push_back({"large, full, subgroups, seed 1", tiivisKoulu(KoulunKoko::suuri, 1)});
    for (const char* nimi : {"small-school", "medium-school"}) {
        Tapaus t{std::string(nimi) + ", a teacher on one day", esimerkki(nimi)};
        t.eiMahdu = rajaaOpettajaYhteenPaivaan(t.app);
        tapaukset.push_back(std::move(t));
    }
    for (Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData& app = t.app;
        AjonAsetukset a;
        a.siemen = 1;
        a.sukupolviaEnintaan = 2000;
        const AjonTulos tulos = ajaLaadinta(app, a);

        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_GE(tulos.summat.keskiarvo, a.terveysraja);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        const int32_t sallittu = t.eiMahdu + int32_t(app.osut.size()) / 50;
        EXPECT_LE(tulos.ajatta, sallittu) << "of " << app.osut.size();
        EXPECT_GE(tulos.ajatta, t.eiMahdu);

        // Every course with a lesson left is named once, with its count and
        // a reason.
        std::map<int32_t, int32_t> ajatta;
        for (const osuma& o : app.osut)
            if (o.aikatauluID < 1)
                ++ajatta[o.aineenID];
        const std::vector<JaanytAine> jaaneet = jaaneetAineet(app);
        std::map<int32_t, int32_t> nimetyt;
        for (const JaanytAine& j : jaaneet) {
            EXPECT_TRUE(nimetyt.emplace(j.aineenID, j.tunteja).second);
            EXPECT_FALSE(j.syyt.empty()) << j.nimi;
            EXPECT_FALSE(j.nimi.empty());
        }
        EXPECT_EQ(nimetyt, ajatta);
        const std::vector<std::string> rivit = jaaneetRiveina(app, jaaneet);
        ASSERT_EQ(rivit.size(), jaaneet.size());
        for (size_t k = 0; k < rivit.size(); ++k)
            EXPECT_EQ(rivit[k].rfind(jaaneet[k].nimi + " (", 0), 0u) << rivit[k];
    }
}

TEST(BlocksThatCannotAllFit, EachReasonSaysWhatHoldsTheBlock)
{
    // One class, one teacher and one classroom, a week of one day of three
    // periods: teacher 1 is busy at 1 with course 1 (class 2), classroom 1
    // at 2 with course 2 (class 3), class 1 at 3 with course 3. Course 4
    // (class 1, teacher 1, classroom 1) fits nowhere.
    AppData app = viikko(1, 3, "");
    app.opet = {teeResurssi(lajiOpettaja, 1), teeResurssi(lajiOpettaja, 2)};
    app.ryh = {teeResurssi(lajiRyhma, 1), teeResurssi(lajiRyhma, 2), teeResurssi(lajiRyhma, 3)};
    app.tilat = {teeResurssi(lajiTila, 1)};
    app.opet[0].nimi = "Virtanen";
    app.ryh[0].nimi = "7A";
    app.tilat[0].nimi = "Lab";
    for (int32_t k = 1; k <= 4; ++k) {
        opetusaine a;
        a.idnro = k;
        a.nimi = "Course " + std::to_string(k);
        app.aineet.push_back(a);
    }
    osumaAt(app, 1, 1, {2}, 1);
    osumaAt(app, 2, 2, {3}, 2, 1);
    osumaAt(app, 3, 3, {1}, 2);
    osumaAt(app, 0, 4, {1}, 1, 1);

    const std::vector<JaanytAine> jaaneet = jaaneetAineet(app);
    ASSERT_EQ(jaaneet.size(), 1u);
    EXPECT_EQ(jaaneet[0].aineenID, 4);
    EXPECT_EQ(jaaneet[0].tunteja, 1);
    std::set<std::pair<int, int32_t>> syyt;
    for (const JaamisenSyy& s : jaaneet[0].syyt) {
        EXPECT_EQ(s.maara, 1);
        EXPECT_EQ(s.kaikista, 3);
        syyt.insert({s.laji, s.id});
    }
    EXPECT_EQ(syyt,
              (std::set<std::pair<int, int32_t>>{
                  {JaamisenSyy::opettaja, 1}, {JaamisenSyy::ryhma, 1}, {JaamisenSyy::tila, 1}}));
    const std::vector<std::string> rivit = jaaneetRiveina(app, jaaneet);
    ASSERT_EQ(rivit.size(), 1u);
    for (const char* osa : {"Course 4 (7A; teacher Virtanen): 1 lesson without a time",
                            "teacher Virtanen holds 1 of its 3 possible starts",
                            "class 7A holds 1 of its 3 possible starts",
                            "classroom Lab holds 1 of its 3 possible starts"})
        EXPECT_NE(rivit[0].find(osa), std::string::npos) << rivit[0];

    // The teacher away at the other two periods: unavailable times leave it
    // one start, and the teacher holds that one.
    app.opet[0].varatutAjat = {2, 3};
    const std::vector<JaanytAine> toinen = jaaneetAineet(app);
    ASSERT_EQ(toinen.size(), 1u);
    const std::string rivi = jaaneetRiveina(app, toinen)[0];
    EXPECT_NE(rivi.find("teacher Virtanen holds every period it could take"), std::string::npos)
        << rivi;
}

// A block that a day would hold but for its lunch break is named for the
// lunch break; one longer than any day for its length.
TEST(BlocksThatCannotAllFit, ALunchBreakThatCutsTheBlockIsNamed)
{
    struct Tapaus {
        int32_t pituus;
        std::string syy;
    };
    for (const Tapaus& t : {Tapaus{3, tk_kielet::laadinta_este_lounas()},
                            Tapaus{5, tk_kielet::laadinta_este_jakso()}}) {
        SCOPED_TRACE(t.pituus);
        // Five days of four periods, lunch after the second.
        AppData app = viikko(5, 4, "02-03");
        app.opet = {teeResurssi(lajiOpettaja, 1)};
        app.ryh = {teeResurssi(lajiRyhma, 1)};
        opetusaine a = teeKurssi("Pitka", 1, {1}, 0, t.pituus, 1);
        a.idnro = 1;
        a.tuntiaKerrallaan = t.pituus;
        a.kerratKokoJaksoaKohti = 1;
        app.aineet = {a};
        AjonAsetukset asetukset;
        asetukset.siemen = 1;
        asetukset.sukupolviaEnintaan = 3;
        ajaLaadinta(app, asetukset);
        const std::vector<std::string> rivit = jaaneetRiveina(app, jaaneetAineet(app));
        ASSERT_EQ(rivit.size(), 1u);
        EXPECT_NE(rivit[0].find(": " + t.syy), std::string::npos) << rivit[0];
    }
}
