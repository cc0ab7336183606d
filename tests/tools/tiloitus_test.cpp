// The room booking rule: first come, first served at each period, the day
// and own-classroom tests, the occupancy table giving exactly what the scan
// of every pair of placements gives, and blocks booked whole.
#include "model/globaalit.h"
#include "model/viikko.h"
#include "tools/tiloitus.h"
#include "tyokaluapu.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// The rule as a scan of all pairs: placement i is booked when no other
// placement (by osumaID) at its period holds the classroom.
void varaaParittain(AppData& app, const TilaVaraus& v)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    auto& osut = app.osut;
    for (size_t i = 0; i < osut.size(); ++i) {
        osuma& o = osut[i];
        bool kuuluu = false;
        if (v.laji == 0)
            kuuluu = o.opettajanID == v.id;
        else if (v.laji == 1)
            for (int32_t r : o.ryhmanID)
                kuuluu = kuuluu || r == v.id;
        if (!kuuluu)
            continue;
        // The first period with the id tells its day.
        size_t k = 0;
        while (k < app.tuntiajat.size() && app.tuntiajat[k].idnro != o.aikatauluID)
            ++k;
        const bool paivalla = v.paiva == 0 || (k < ajat.size() && ajat[k].paiva == v.paiva);
        const bool sallittu = !v.vainVapaat || o.paikanID < 1;
        bool varattu = false;
        if (!v.ohitaKonfliktit)
            for (const osuma& q : osut)
                varattu = varattu || (q.osumaID != o.osumaID && q.aikatauluID == o.aikatauluID &&
                                      q.paikanID == v.tilaID);
        if (paivalla && sallittu && !varattu)
            o.paikanID = v.tilaID;
    }
}

std::vector<int32_t> tilat(const AppData& app)
{
    std::vector<int32_t> t;
    for (const osuma& o : app.osut)
        t.push_back(o.paikanID);
    return t;
}

TilaVaraus varaus(int32_t laji, int32_t id, int32_t tila, bool vapaat = false, bool ohita = false,
                  int32_t paiva = 0)
{
    TilaVaraus v;
    v.laji = laji;
    v.id = id;
    v.tilaID = tila;
    v.vainVapaat = vapaat;
    v.ohitaKonfliktit = ohita;
    v.paiva = paiva;
    return v;
}

} // namespace

// Random small timetables of single lessons with unplaced ones, periods that
// no longer exist, a period id given twice, shared osumaIDs and several
// calls in a row.
TEST(RoomBooking, TableGivesThePairScansBookings)
{
    std::mt19937 arpa(20);
    for (int kierros = 0; kierros < 400; ++kierros) {
        AppData app = tyokaluViikko(2, 3);
        resurssi kaksoisId = app.tuntiajat[4];
        kaksoisId.idnro = 2; // a second "2" on Tuesday: the Monday one counts
        app.tuntiajat.push_back(kaksoisId);
        auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
        const int n = luku(0, 14);
        for (int i = 0; i < n; ++i) {
            osuma o;
            o.osumaID = luku(0, 3) == 0 ? luku(0, i) : i;
            o.aikatauluID = luku(0, 8); // 7 and 8 name no period
            o.opettajanID = luku(0, 3);
            for (int g = 1; g <= 3; ++g)
                if (luku(0, 2) == 0)
                    o.ryhmanID.push_back(g);
            o.paikanID = luku(0, 3);
            app.osut.push_back(o);
        }
        AppData viite = app;
        for (int kutsu = 0; kutsu < 3; ++kutsu) {
            static const int32_t paivat[] = {0, 1, 2, 9};
            const TilaVaraus v = varaus(luku(0, 1), luku(1, 3), luku(1, 3), luku(0, 1) == 1,
                                        luku(0, 3) == 0, paivat[luku(0, 3)]);
            const std::vector<int32_t> ennen = tilat(app);
            const int32_t muutettu = asetaTilatieto(app, v);
            varaaParittain(viite, v);
            ASSERT_EQ(tilat(app), tilat(viite)) << "round " << kierros << " call " << kutsu;
            int32_t eroja = 0;
            for (size_t i = 0; i < ennen.size(); ++i)
                eroja += ennen[i] != app.osut[i].paikanID;
            EXPECT_EQ(muutettu, eroja);
        }
    }
}

TEST(RoomBooking, FirstComeFirstServedAtEachPeriod)
{
    AppData app = tyokaluViikko(1, 4);
    lisaaLohko(app, 1, 7, {1});    // 0: the teacher at period 1
    lisaaLohko(app, 1, 7, {2});    // 1: double booked with 0
    lisaaLohko(app, 2, 8, {3}, 5); // 2: another teacher in classroom 5
    lisaaLohko(app, 2, 7, {1}, 3); // 3: the teacher beside it, classroom 3
    lisaaLohko(app, 3, 7, {1}, 5); // 4: holds classroom 5 already
    lisaaLohko(app, 0, 7, {1});    // 5: no period
    lisaaLohko(app, 0, 7, {2});    // 6: no period either

    AppData a = app;
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 7, 5)), 2);
    EXPECT_EQ(tilat(a), (std::vector<int32_t>{5, 0, 5, 3, 5, 5, 0}));
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 7, 5)), 0) << "a second call changes nothing";

    a = app;
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 7, 5, false, true)), 5);
    EXPECT_EQ(tilat(a), (std::vector<int32_t>{5, 5, 5, 5, 5, 5, 5}));

    a = app;
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 7, 5, true, true)), 4) << "classroom 3 stays";
    EXPECT_EQ(a.osut[3].paikanID, 3);

    a = app;
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 7, 6, false, false, 1)), 3)
        << "lessons without a period lie on no day";
    EXPECT_EQ(tilat(a), (std::vector<int32_t>{6, 0, 5, 6, 6, 0, 0}));
}

TEST(RoomBooking, ClassLessonsSharedByClasses)
{
    AppData app = tyokaluViikko(2, 2);
    lisaaLohko(app, 1, 1, {4, 9});
    lisaaLohko(app, 3, 2, {9});
    lisaaLohko(app, 4, 3, {5});
    EXPECT_EQ(asetaTilatieto(app, varaus(1, 9, 2, false, false, 2)), 1);
    EXPECT_EQ(tilat(app), (std::vector<int32_t>{0, 2, 0}));
    EXPECT_EQ(asetaTilatieto(app, varaus(1, 4, 2)), 1);
    EXPECT_EQ(tilat(app), (std::vector<int32_t>{2, 2, 0}));
}

// Ids of 0 or less name nothing, and only teachers and classes are booked.
TEST(RoomBooking, NothingNamedNothingBooked)
{
    AppData app = tyokaluViikko(1, 2);
    lisaaLohko(app, 1, 0, {0});
    lisaaLohko(app, 2, 3, {3});
    const struct {
        int32_t laji, id, tila;
    } tapaukset[] = {{0, 0, 2}, {1, 0, 2}, {0, 3, 0}, {1, 3, -1}, {2, 3, 2}, {3, 3, 2}, {-1, 3, 2}};
    for (const auto& t : tapaukset) {
        AppData a = app;
        EXPECT_EQ(asetaTilatieto(a, varaus(t.laji, t.id, t.tila, false, true)), 0)
            << t.laji << " " << t.id << " " << t.tila;
        EXPECT_EQ(tilat(a), tilat(app));
    }
    AppData tyhja;
    EXPECT_EQ(asetaTilatieto(tyhja, varaus(0, 1, 1)), 0);
}

// A double period takes the classroom whole or not at all.
TEST(RoomBooking, BlocksAreBookedWhole)
{
    AppData app = tyokaluViikko(1, 6);
    lisaaLohko(app, 1, 1, {1}, 0, 2, 1); // 0-1: periods 1-2
    lisaaLohko(app, 4, 1, {1}, 0, 2, 2); // 2-3: periods 4-5
    lisaaLohko(app, 5, 2, {2}, 4, 1, 3); // 4: classroom 4 at period 5
    lisaaLohko(app, 0, 1, {1}, 0, 2, 4); // 5-6: no periods yet, so they meet
    const struct {
        bool vapaat, ohita;
        std::vector<int32_t> tilat;
        int32_t muutettu;
    } tapaukset[] = {
        {false, false, {4, 4, 0, 0, 4, 0, 0}, 2},
        {false, true, {4, 4, 4, 4, 4, 4, 4}, 6},
    };
    for (const auto& c : tapaukset) {
        AppData a = app;
        EXPECT_EQ(asetaTilatieto(a, varaus(0, 1, 4, c.vapaat, c.ohita)), c.muutettu);
        EXPECT_EQ(tilat(a), c.tilat);
    }
    AppData a = app;
    a.osut[1].paikanID = 3; // half a block has a classroom
    a.osut[4].paikanID = 0;
    EXPECT_EQ(asetaTilatieto(a, varaus(0, 1, 4, true)), 2);
    EXPECT_EQ(tilat(a), (std::vector<int32_t>{0, 3, 4, 4, 0, 0, 0}));
}

TEST(RoomBooking, ADayTakesItsPeriodsWhateverTheirCase)
{
    AppData app = tyokaluViikko(2, 4);
    app.tuntiajat[5].apunimi = "tu 9:00";
    lisaaLohko(app, 5, 1, {}); // Tu 8:00
    lisaaLohko(app, 6, 1, {}); // tu 9:00
    lisaaLohko(app, 1, 1, {}); // Monday
    EXPECT_EQ(asetaTilatieto(app, varaus(lajiOpettaja, 1, 7, false, false, 2)), 2);
    EXPECT_EQ(tilat(app), (std::vector<int32_t>{7, 7, 0}));
}
