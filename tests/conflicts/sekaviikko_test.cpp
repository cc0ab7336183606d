// Weeks as a file may give them: periods out of order, a weekday and start
// given twice. One weekday and start is one time to the conflict list.
#include "conflicts/konfliktianalyysi.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace
{

// Ids are positions in the list, as a file read back gives them.
void numeroi(AppData& app)
{
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        app.tuntiajat[k].idnro = int32_t(k) + 1;
}

// Periods 4 (Monday 11:00) and 5 (Tuesday 08:00) change places.
void vaihda(AppData& app)
{
    std::swap(app.tuntiajat[3], app.tuntiajat[4]);
    numeroi(app);
}

void lisaaKopiot(AppData& app, size_t ensimmainen, size_t viimeinen)
{
    for (size_t k = ensimmainen; k <= viimeinen; ++k)
        app.tuntiajat.push_back(app.tuntiajat[k - 1]);
    numeroi(app);
}

struct Muutos {
    const char* nimi;
    std::function<void(AppData&)> muuta;
};

} // namespace

TEST(MixedWeekConflicts, OneWeekdayAndStartUnderTwoIdsIsADoubleBooking)
{
    const struct Tapaus {
        Muutos viikko;
        int32_t a, b; // period ids of the two lessons
        bool kahdesti;
    } tapaukset[] = {
        {{"Monday 08:00 again at the end", [](AppData& a) { lisaaKopiot(a, 1, 1); }}, 1, 9, true},
        {{"the whole week twice", [](AppData& a) { lisaaKopiot(a, 1, 8); }}, 6, 14, true},
        {{"out of order, Tuesday 08:00 twice",
          [](AppData& a) {
              vaihda(a);
              lisaaKopiot(a, 4, 4);
          }},
         4,
         9,
         true},
        {{"the whole week twice, two times", [](AppData& a) { lisaaKopiot(a, 1, 8); }},
         6,
         15,
         false},
        {{"out of order, two times", [](AppData& a) { vaihda(a); }}, 4, 5, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viikko.nimi);
        KonfliktiKoulu k;
        t.viikko.muuta(k.app);
        k.lisaa(t.a, 1, 1, {1});
        k.lisaa(t.b, 1, 1, {1}, 2);
        const std::vector<Konflikti> odotettu =
            t.kahdesti ? std::vector<Konflikti>{{0, 1, 0, KonfliktiLaji::huoneet},
                                                {0, 1, 0, KonfliktiLaji::opettajat},
                                                {0, 1, 1, KonfliktiLaji::ryhmat}}
                       : std::vector<Konflikti>{};
        const KonfliktiHaku haku = haeVarausKonfliktit(k.app, true, true, true);
        EXPECT_EQ(haku.konfliktit, odotettu);
        EXPECT_EQ(haku.kaikkiaan, odotettu.size());
        // The row names each lesson's own period.
        if (t.kahdesti) {
            EXPECT_EQ(palautaKonfliktit(k.app, false, true, false).substr(0, 8),
                      k.app.tuntiajat[size_t(t.a - 1)].apunimi.substr(0, 8));
        }
    }
}

TEST(MixedWeekConflicts, BlocksAndDaysGoByWeekdayAndStart)
{
    const struct Tapaus {
        Muutos viikko;
        std::vector<int32_t> lohko;       // period ids of a two-period block
        std::vector<int32_t> yksittaiset; // single lessons of the same course
        std::vector<KonfliktiLaji> odotettu;
    } tapaukset[] = {
        // Ids 3 and 5 are Monday 10:00 and 11:00; 3 and 4 are Monday 10:00
        // and Tuesday 08:00.
        {{"out of order, together in time", vaihda}, {3, 5}, {}, {}},
        {{"out of order, together by id", vaihda}, {3, 4}, {}, {KonfliktiLaji::huonoKaksoistunti}},
        // Id 9 is Monday 09:00 again.
        {{"a time twice, together in time", [](AppData& a) { lisaaKopiot(a, 2, 2); }},
         {1, 9},
         {},
         {}},
        {{"out of order, one day", vaihda}, {}, {4, 6}, {KonfliktiLaji::samanaPaivana}},
        {{"out of order, two days", vaihda}, {}, {4, 5}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viikko.nimi);
        KonfliktiKoulu k;
        t.viikko.muuta(k.app);
        if (!t.lohko.empty())
            k.lisaaLohko({t.lohko[0], t.lohko[1]}, 1);
        for (int32_t aika : t.yksittaiset)
            k.lisaa(aika, 1, 1, {1}, 3);
        std::vector<KonfliktiLaji> lajit;
        for (const Konflikti& r : etsiAineKonfliktit(k.app))
            lajit.push_back(r.laji);
        EXPECT_EQ(lajit, t.odotettu);
    }
}
