// The bound on the conflict list: every conflict is counted, only the first
// ones are kept, in the order an unbounded list has them; and a stop flag
// ends the work.
#include "conflicts/konfliktipaivitys.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <random>

namespace
{

constexpr size_t rajaton = std::numeric_limits<size_t>::max();

// Room, teacher and class double bookings of placements 0-3 in period 1
// (the class named twice in placement 2 counts twice), then two lessons of
// Math on Monday.
KonfliktiKoulu pieniKoulu()
{
    KonfliktiKoulu k;
    k.lisaa(1, 1, 1, {1}, 0);
    k.lisaa(1, 1, 1, {1, 2}, 0);
    k.lisaa(1, 2, 1, {2, 2}, 0);
    k.lisaa(1, 1, 2, {1}, 0);
    k.lisaa(2, 3, 3, {3}, 1);
    k.lisaa(3, 3, 3, {3}, 1);
    return k;
}

std::vector<Konflikti> alku(const std::vector<Konflikti>& v, size_t n)
{
    return {v.begin(), v.begin() + std::ptrdiff_t(std::min(n, v.size()))};
}

TEST(ConflictLimit, KeepsTheFirstFindingsInOrderAndCountsEveryOne)
{
    const KonfliktiKoulu k = pieniKoulu();
    const KonfliktiHaku varaukset = haeVarausKonfliktit(k.app, true, true, true, rajaton);
    const KonfliktiHaku aineet = haeAineKonfliktit(k.app, rajaton);
    // Pairs 0-1: room, teacher, 7A; 0-2: room; 0-3: teacher, 7A; 1-2: room,
    // 7B twice; 1-3: teacher, 7A.
    ASSERT_EQ(varaukset.konfliktit.size(), 11u);
    EXPECT_EQ(varaukset.kaikkiaan, 11u);
    EXPECT_EQ(varaukset.konfliktit[6], (Konflikti{1, 2, 0, KonfliktiLaji::huoneet}));
    EXPECT_EQ(varaukset.konfliktit[7], (Konflikti{1, 2, 2, KonfliktiLaji::ryhmat}));
    EXPECT_EQ(varaukset.konfliktit[8], (Konflikti{1, 2, 2, KonfliktiLaji::ryhmat}));
    ASSERT_EQ(aineet.kaikkiaan, 1u);
    // Cut inside a pair's rows, at a pair's end, at none and at the end.
    for (size_t raja :
         {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{8}, size_t{11}, size_t{12}}) {
        SCOPED_TRACE(raja);
        const KonfliktiHaku v = haeVarausKonfliktit(k.app, true, true, true, raja);
        EXPECT_EQ(v.konfliktit, alku(varaukset.konfliktit, raja));
        EXPECT_EQ(v.kaikkiaan, 11u);
        EXPECT_FALSE(v.keskeytetty);
        const KonfliktiHaku a = haeAineKonfliktit(k.app, raja);
        EXPECT_EQ(a.konfliktit, alku(aineet.konfliktit, raja));
        EXPECT_EQ(a.kaikkiaan, 1u);

        // The whole analysis keeps the double bookings first and the course
        // rows in what room is left, and says how many it leaves out.
        const KonfliktiTulos t =
            laskeKonfliktit(std::make_shared<const AppData>(k.app), {true, true, true, true}, raja);
        EXPECT_EQ(t.kaikkiaan, 12u);
        EXPECT_EQ(t.rivit.size(), std::min<size_t>(raja, 12));
        EXPECT_EQ(t.muita(), 12 - t.rivit.size());
        if (raja == 12) {
            EXPECT_EQ(t.rivit.konflikti(11).laji, KonfliktiLaji::samanaPaivana);
        }
    }
}

// Random timetables of few resources, so groups are large and classes are
// named twice: the count matches a list without a bound, whatever the kinds.
TEST(ConflictLimit, CountMatchesTheUnboundedListOnRandomTimetables)
{
    std::mt19937 arpa(31);
    auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
    for (int kierros = 0; kierros < 200; ++kierros) {
        SCOPED_TRACE(kierros);
        KonfliktiKoulu k;
        const int n = luku(0, 60);
        for (int i = 0; i < n; ++i) {
            std::initializer_list<int32_t> ryhmat[] = {{}, {1}, {2, 2}, {1, 2, 1}, {0, -1, 3}};
            k.lisaa(luku(-1, 3), luku(-1, 2), luku(-1, 2), ryhmat[luku(0, 4)], luku(0, 2));
        }
        const bool h = luku(0, 1), o = luku(0, 1), r = luku(0, 1);
        const KonfliktiHaku kaikki = haeVarausKonfliktit(k.app, h, o, r, rajaton);
        EXPECT_EQ(kaikki.kaikkiaan, kaikki.konfliktit.size());
        const size_t raja = size_t(luku(0, 40));
        const KonfliktiHaku osa = haeVarausKonfliktit(k.app, h, o, r, raja);
        EXPECT_EQ(osa.kaikkiaan, kaikki.kaikkiaan);
        EXPECT_EQ(osa.konfliktit, alku(kaikki.konfliktit, raja));
        const KonfliktiHaku aineet = haeAineKonfliktit(k.app, raja);
        EXPECT_EQ(aineet.kaikkiaan, haeAineKonfliktit(k.app, rajaton).konfliktit.size());
    }
}

// 30,000 lessons of one teacher in one period clash in 449,985,000 pairs: a
// list of them all would take gigabytes.
TEST(ConflictLimit, APeriodOfManyClashesIsCountedNotListed)
{
    KonfliktiKoulu k;
    const uint64_t n = 30000;
    for (uint64_t i = 0; i < n; ++i)
        k.lisaa(1, 1, 0, {});
    const KonfliktiTulos t = laskeKonfliktit(k.app, {true, true, true, true});
    EXPECT_EQ(t.kaikkiaan, n * (n - 1) / 2);
    ASSERT_EQ(t.rivit.size(), konfliktejaEnintaan);
    EXPECT_EQ(t.rivit.konflikti(0), (Konflikti{0, 1, 0, KonfliktiLaji::opettajat}));
    EXPECT_EQ(t.rivit.konflikti(konfliktejaEnintaan - 1),
              (Konflikti{3, 10009, 0, KonfliktiLaji::opettajat}));
    EXPECT_EQ(t.muita(), n * (n - 1) / 2 - konfliktejaEnintaan);
    EXPECT_EQ(muitaKonfliktejaTeksti(t.muita()), "449885000 more conflicts not listed");
}

TEST(ConflictLimit, ASetStopFlagEndsTheAnalysisMarkedStopped)
{
    KonfliktiKoulu k = pieniKoulu();
    std::atomic<bool> lopeta{true};
    EXPECT_TRUE(haeVarausKonfliktit(k.app, true, true, true, rajaton, &lopeta).keskeytetty);
    EXPECT_TRUE(haeAineKonfliktit(k.app, rajaton, &lopeta).keskeytetty);
    const KonfliktiTulos t = laskeKonfliktit(std::make_shared<const AppData>(k.app),
                                             {true, true, true, true}, rajaton, &lopeta);
    EXPECT_TRUE(t.keskeytetty);
    lopeta = false;
    EXPECT_FALSE(laskeKonfliktit(std::make_shared<const AppData>(k.app), {true, true, true, true},
                                 rajaton, &lopeta)
                     .keskeytetty);
}

// The background work as a window runs it: a newer request, keskeyta (the
// data changed or the window closes) and the end of the updater each stop
// the rebuild in progress, and a stopped result is never shown.
TEST(ConflictLimit, TheUpdaterStopsRebuildsNobodyWillSee)
{
    struct Tyo {
        std::function<KonfliktiTulos()> laske;
        std::function<void(KonfliktiTulos)> valmis;
    };
    std::deque<Tyo> tyot;
    std::vector<KonfliktiTulos> naytetyt;
    auto p = std::make_unique<KonfliktiPaivitys>(
        [&](auto laske, auto valmis) {
            tyot.push_back({laske, valmis});
        },
        [&](const KonfliktiTulos& t) { naytetyt.push_back(t); });
    const KonfliktiKoulu k = pieniKoulu();
    const KonfliktiKruksit kaikki = {true, true, true, true};
    auto valmista = [&](Tyo t) { t.valmis(t.laske()); };

    p->kaynnistaTaustalla(k.app, kaikki);
    p->kaynnistaTaustalla(k.app, kaikki);
    const Tyo vanha = tyot.front();
    EXPECT_TRUE(vanha.laske().keskeytetty);
    valmista(vanha);
    EXPECT_TRUE(naytetyt.empty());
    EXPECT_TRUE(p->paivitysthreadiOnKaynnissa());

    p->keskeyta();
    valmista(tyot[1]);
    EXPECT_TRUE(naytetyt.empty());
    EXPECT_FALSE(p->paivitysthreadiOnKaynnissa());

    p->kaynnistaTaustalla(k.app, kaikki);
    valmista(tyot[2]);
    ASSERT_EQ(naytetyt.size(), 1u);
    EXPECT_EQ(naytetyt[0].kaikkiaan, 12u);

    p->kaynnistaTaustalla(k.app, kaikki);
    p.reset();
    EXPECT_TRUE(tyot[3].laske().keskeytetty);
}

} // namespace
