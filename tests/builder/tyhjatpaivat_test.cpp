// A day on which a class has no lesson: its shortfall goes to the class's
// lessons of the week, so a build that reaches a limit does not buy its mean
// with emptied days.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"
#include "model/tiedostot.h"
#include "model/viikko.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

struct TyhjaTapaus {
    const char* nimi;
    std::vector<int> ajat; // one lesson of class 1 at each, five days of eight
    std::vector<int32_t> odotettu;
};

// Class-days without a lesson, over the classes that have a lesson for
// every day of the week.
int tyhjatLuokkaPaivat(const AppData& app)
{
    const Viikko viikko = teeViikko(app);
    int tyhjia = 0;
    for (const resurssi& r : app.ryh) {
        std::set<int32_t> paivat;
        int tunteja = 0;
        for (const osuma& o : app.osut)
            for (int32_t g : o.ryhmanID)
                if (g == r.idnro && o.aikatauluID >= 1) {
                    paivat.insert(viikko.jaksot[size_t(o.aikatauluID - 1)].paivaNro);
                    ++tunteja;
                }
        if (tunteja >= int(viikko.runit.size()))
            tyhjia += int(viikko.runit.size() - paivat.size());
    }
    return tyhjia;
}

} // namespace

TEST(EmptyDays, AnEmptyClassDayChargesTheWholeWeek)
{
    const TyhjaTapaus tapaukset[] = {
        // Ten lessons, days of 3, 3, 2, 2 and none: M = 2; each day is
        // within one of M (+5) and the empty day takes 2 from every lesson.
        {"one empty day", {1, 2, 3, 9, 10, 11, 17, 18, 25, 26}, std::vector<int32_t>(10, 3)},
        // Two empty days of twelve lessons: M = 2, 4 from every lesson; the
        // days of four lose 8 more.
        {"two empty days",
         {1, 2, 3, 4, 9, 10, 11, 12, 17, 18, 19, 20},
         std::vector<int32_t>(12, -12)},
        // Four lessons on five days: a class with fewer lessons than days
        // must leave one empty, and pays nothing for it.
        {"fewer lessons than days", {1, 9, 17, 25}, std::vector<int32_t>(4, 5)},
        // Every day taken: nothing changes.
        {"no empty day", {1, 2, 9, 10, 17, 18, 25, 26, 33, 34}, std::vector<int32_t>(10, 5)},
    };
    for (const TyhjaTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(paivanMuodonPisteet(5, 8, t.ajat), t.odotettu);
    }
}

TEST(EmptyDays, WithoutTheDayLengthOptionAnEmptyDayCostsNothing)
{
    AppData app = viikko(5, 8);
    app.painota_aamua = app.optimoiRyhPaivanPituudet = false;
    app.ryh = {teeResurssi(lajiRyhma, 1)};
    for (int a : {1, 2, 3, 9, 10, 11, 17, 18, 25, 26})
        osumaAt(app, a, 1, {1});
    LaadinnanTila tila;
    Laadinta(app, tila).annaTerveysPaivanTunneille();
    EXPECT_EQ(pisteet(app), std::vector<int32_t>(10, 0));
}

// The medium example built to limit 35 left two classes a day without a
// lesson with this seed; the same build now leaves none.
TEST(EmptyDays, AHighLimitLeavesNoEmptyClassDay)
{
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/medium-school.ljpr";
    AppData app;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku, app, virhe)) << virhe;
    kaikkiValinnat(app);
    const AjonTulos tulos = rakennaRajaan(app, 1, 35, 400);
    ASSERT_EQ(tulos.loppu, AjonTulos::valmis);
    EXPECT_EQ(tulos.ajatta, 0);
    EXPECT_EQ(tyhjatLuokkaPaivat(app), 0);
}
