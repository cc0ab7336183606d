/*
 * Drives the conflict updater with a queue in place of a worker thread, so a test decides when and
 * in which order rebuilds finish. A refresh either computes its rows at once or queues two
 * functions: one computes a result, the other hands it back to the updater, which shows it unless
 * something newer has overtaken it. The fixture collects shown results in naytetyt, and the tests
 * compare that list with the work still queued. Queued work runs on the test's own thread, so the
 * order of results does not hang on timing.
 */
#include "conflicts/konfliktipaivitys.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace
{

constexpr KonfliktiKruksit kaikki = {true, true, true, true};

// Keeps background work until the test finishes it, in any order.
struct Jono {
    struct Tyo {
        std::function<KonfliktiTulos()> laske;
        std::function<void(KonfliktiTulos)> valmis;
    };
    std::deque<Tyo> tyot;
    KonfliktiPaivitys::Suorittaja suorittaja()
    {
        return [this](auto laske, auto valmis) { tyot.push_back({laske, valmis}); };
    }
    // The job is copied out and erased before it runs, because erasing destroys the element, and a
    // completion that queued more work would otherwise change the deque under it. Later jobs move
    // down by one: after valmista(1), the older job is still at index 0.
    void valmista(size_t k)
    {
        Tyo t = tyot[k];
        tyot.erase(tyot.begin() + static_cast<std::ptrdiff_t>(k));
        t.valmis(t.laske());
    }
};

// Member order matters: p is built from jono and its callback writes to naytetyt, so both are
// declared before it and outlive it.
struct Paivitys : testing::Test {
    KonfliktiKoulu koulu;
    Jono jono;
    std::vector<KonfliktiTulos> naytetyt;
    std::unique_ptr<KonfliktiPaivitys> p = std::make_unique<KonfliktiPaivitys>(
        jono.suorittaja(), [this](const KonfliktiTulos& t) { naytetyt.push_back(t); });

    // Fillers have period, teacher and room 0 and no class, so they give no rows. They only raise
    // the size of the timetable and the count of placements without a time.
    void lisaaOsumia(int n)
    {
        for (int i = 0; i < n; ++i)
            koulu.lisaa(0, 0, 0, {});
    }
};

using ConflictRefresh = Paivitys;

TEST_F(ConflictRefresh, SmallTimetablesRefreshAtOnceLargeOnesInTheBackground)
{
    lisaaOsumia(201); // last index 200
    p->paivitakonfliktit(koulu.app, kaikki);
    EXPECT_TRUE(jono.tyot.empty());
    ASSERT_EQ(naytetyt.size(), 1u);
    EXPECT_EQ(naytetyt[0].ilmanAikaa, 201);

    // One more placement makes the last index 201, which crosses the limit: the work is queued and
    // nothing new is shown until it is finished.
    lisaaOsumia(1);
    p->paivitakonfliktit(koulu.app, kaikki);
    EXPECT_EQ(jono.tyot.size(), 1u);
    EXPECT_EQ(naytetyt.size(), 1u);
    EXPECT_TRUE(p->paivitysthreadiOnKaynnissa());
    jono.valmista(0);
    EXPECT_FALSE(p->paivitysthreadiOnKaynnissa());
    ASSERT_EQ(naytetyt.size(), 2u);
    EXPECT_EQ(naytetyt[1].ilmanAikaa, 202);
}

TEST_F(ConflictRefresh, AnOlderResultNeverReplacesANewerOne)
{
    koulu.lisaa(1, 1, 1, {1});
    p->kaynnistaTaustalla(koulu.app, kaikki); // sees no conflict
    koulu.lisaa(1, 1, 1, {1});
    p->kaynnistaTaustalla(koulu.app, kaikki); // sees the double booking
    jono.valmista(1);
    jono.valmista(0);
    ASSERT_EQ(naytetyt.size(), 1u);
    // Both placements share room, teacher and class, which gives three rows, and course 1 on
    // Monday gives the fourth.
    EXPECT_EQ(naytetyt[0].rivit.size(), 4u); // three double bookings, one same-day pair
    EXPECT_FALSE(p->paivitysthreadiOnKaynnissa());

    // A direct refresh made while a background one runs wins as well.
    p->kaynnistaTaustalla(koulu.app, kaikki);
    // With one placement left there is no pair, so the direct result is empty. If the queued
    // result, which still saw two placements, were shown afterwards, it would bring back four
    // rows.
    koulu.app.osut.pop_back();
    p->paivitakonfliktitsuoraan(koulu.app, kaikki);
    jono.valmista(0);
    ASSERT_EQ(naytetyt.size(), 2u);
    EXPECT_TRUE(naytetyt[1].rivit.empty());
}

// A large timetable: every requested refresh goes to the background, and a
// result may come back after a newer one, direct or in the background.
TEST_F(ConflictRefresh, ALateBackgroundResultOfALargeTimetableIsDropped)
{
    struct Tapaus {
        const char* nimi;
        bool suoraan;   // the newer refresh runs on the calling thread
        bool uusiEnsin; // the newer background result arrives first
    };
    const Tapaus tapaukset[] = {
        {"direct refresh, then the old result", true, false},
        {"newer background result first", false, true},
        {"older background result first", false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Each case starts from a new school, an empty queue and a new updater, so no result or
        // pending job of the case before can count in this one.
        koulu = KonfliktiKoulu{};
        naytetyt.clear();
        jono.tyot.clear();
        p = std::make_unique<KonfliktiPaivitys>(
            jono.suorittaja(), [this](const KonfliktiTulos& r) { naytetyt.push_back(r); });
        koulu.lisaa(1, 1, 1, {1});
        koulu.lisaa(1, 1, 1, {1}, 2); // a double booking: three rows
        lisaaOsumia(300);
        p->paivitakonfliktit(koulu.app, kaikki);
        ASSERT_EQ(jono.tyot.size(), 1u);
        // Period 5 is Tuesday 08:00. The queued job started while both lessons were in period 1,
        // so its three rows are now out of date.
        koulu.app.osut[1].aikatauluID = 5; // moved away: no conflict
        if (t.suoraan)
            p->paivitakonfliktitsuoraan(koulu.app, kaikki);
        else
            p->paivitakonfliktit(koulu.app, kaikki);
        // Only the background cases have a second job; after a direct refresh index 1 would be
        // past the end of the queue.
        if (!t.suoraan && t.uusiEnsin)
            jono.valmista(1);
        while (!jono.tyot.empty())
            jono.valmista(0);
        // Only the last shown result is checked, so the case where the older job finishes first
        // passes whether or not that job's result was shown on the way.
        ASSERT_FALSE(naytetyt.empty());
        EXPECT_TRUE(naytetyt.back().rivit.empty());
        EXPECT_EQ(naytetyt.back().ilmanAikaa, 300);
        EXPECT_FALSE(p->paivitysthreadiOnKaynnissa());
    }
}

TEST_F(ConflictRefresh, TheBackgroundWorksOnASnapshot)
{
    koulu.lisaa(1, 1, 1, {1});
    koulu.lisaa(1, 1, 1, {1});
    p->kaynnistaTaustalla(koulu.app, kaikki);
    // Emptying the project between request and computation shows that the job reads the data as it
    // was at the request: the four rows still come.
    koulu.app.osut.clear();
    jono.valmista(0);
    ASSERT_EQ(naytetyt.size(), 1u);
    EXPECT_EQ(naytetyt[0].rivit.size(), 4u);
}

TEST_F(ConflictRefresh, NothingChangesWhileABuildRuns)
{
    // The first call has an empty timetable and the second 300 placements, so both the direct and
    // the queued path are tried during the build.
    koulu.app.laadintaOnMenossa = true;
    p->paivitakonfliktit(koulu.app, kaikki);
    lisaaOsumia(300);
    p->paivitakonfliktit(koulu.app, kaikki);
    p->onPaivitysTarve = true;
    p->ajastinTikki(koulu.app, kaikki);
    EXPECT_TRUE(naytetyt.empty());
    EXPECT_TRUE(jono.tyot.empty());
    EXPECT_FALSE(p->onPaivitysTarve); // the build's end asks for its own refresh
    EXPECT_FALSE(p->paivitysthreadiOnKaynnissa());
}

TEST_F(ConflictRefresh, TheTimerServesRequestsOneRebuildAtATime)
{
    p->ajastinTikki(koulu.app, kaikki);
    EXPECT_TRUE(jono.tyot.empty());

    // The request is a flag and not a counter, so two requests before a tick give one rebuild. The
    // timetable is empty, yet the tick queues the work: the size limit of paivitakonfliktit does
    // not apply here.
    p->onPaivitysTarve = true;
    p->onPaivitysTarve = true;
    p->ajastinTikki(koulu.app, kaikki);
    p->ajastinTikki(koulu.app, kaikki);
    EXPECT_EQ(jono.tyot.size(), 1u);

    // A request left while the rebuild runs waits for the first tick after it.
    p->onPaivitysTarve = true;
    p->ajastinTikki(koulu.app, kaikki);
    EXPECT_EQ(jono.tyot.size(), 1u);
    jono.valmista(0);
    p->ajastinTikki(koulu.app, kaikki);
    EXPECT_EQ(jono.tyot.size(), 1u);
    jono.valmista(0);
    EXPECT_EQ(naytetyt.size(), 2u);
}

TEST_F(ConflictRefresh, KindBoxesChooseTheAnalyses)
{
    koulu.lisaa(1, 1, 1, {1});
    koulu.lisaa(1, 1, 1, {1});
    koulu.lisaa(2, 1, 2, {1}); // same course on one day
    koulu.lisaa(0, 2, 2, {2});
    // Four placements are few enough for a direct refresh, so the last shown result is already the
    // one for k when the rows are read.
    auto tyypit = [&](KonfliktiKruksit k) {
        p->paivitakonfliktit(koulu.app, k);
        std::string s;
        for (const KonfliktiRivi& r : naytetyt.back().rivit)
            s += r.tyyppi + ";";
        return s;
    };
    EXPECT_EQ(tyypit({true, true, true, false}), "Classrooms;Teachers;Classes;");
    // Placements 0, 1 and 2 are one course on Monday, so the pairs 0-1, 0-2 and 1-2 each give a
    // same-day row after the teacher row of 0-1.
    EXPECT_EQ(tyypit({false, true, false, true}),
              "Teachers;Period in the same day;Period in the same day;Period in the same day;");
    EXPECT_EQ(tyypit({false, false, false, false}), "");
    // The count of placements without a time does not depend on the boxes: placement 3 is counted
    // with all of them off.
    EXPECT_EQ(naytetyt.back().ilmanAikaa, 1);
}

TEST_F(ConflictRefresh, AResultForAClosedWindowIsDropped)
{
    p->kaynnistaTaustalla(koulu.app, kaikki);
    // The queued functions outlive the updater, so they must neither show a result nor touch the
    // destroyed object when they run.
    p.reset();
    jono.valmista(0);
    EXPECT_TRUE(naytetyt.empty());
}

} // namespace
