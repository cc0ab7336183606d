// The course checks against the rule applied to every pair of a course's
// lessons, on many small random timetables: odd links, repeated or missing
// osumaIDs, lessons without a time, a class or a course, periods of no day.
#include "conflicts/konfliktianalyysi.h"
#include "konfliktifixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace
{

// The fixture's week: periods 1-4 are one day, 5-8 the next; other ids
// name no period.
int32_t paiva(int32_t aika)
{
    return aika >= 1 && aika <= 8 ? (aika - 1) / 4 : -1;
}

// Blocks by following the links: a link names the first placement of that
// osumaID, and joins only placements of one course.
std::vector<size_t> lohkot(const std::vector<osuma>& osut)
{
    const size_t n = osut.size();
    std::vector<size_t> lohko(n);
    for (size_t i = 0; i < n; ++i)
        lohko[i] = i;
    auto kohde = [&](int32_t id) {
        for (size_t k = 0; k < n; ++k)
            if (osut[k].osumaID == id)
                return k;
        return n;
    };
    for (bool muuttui = true; muuttui;) {
        muuttui = false;
        for (size_t i = 0; i < n; ++i)
            for (int32_t linkki : {osut[i].yhteistunnitSeuraava, osut[i].yhteistunnitEdellinen}) {
                const size_t j = linkki > 0 ? kohde(linkki) : n;
                if (j == n || j == i || osut[j].aineenID != osut[i].aineenID)
                    continue;
                const size_t pienempi = std::min(lohko[i], lohko[j]);
                if (lohko[i] != pienempi || lohko[j] != pienempi) {
                    for (size_t& l : lohko)
                        if (l == lohko[i] || l == lohko[j])
                            l = pienempi;
                    muuttui = true;
                }
            }
    }
    return lohko;
}

std::vector<Konflikti> parittain(const std::vector<osuma>& osut)
{
    const std::vector<size_t> lohko = lohkot(osut);
    std::vector<Konflikti> rivit;
    for (uint32_t i = 0; i < osut.size(); ++i) {
        const osuma& a = osut[i];
        if (a.aikatauluID <= 0 || a.ryhmanID.empty() || a.aineenID <= 0)
            continue;
        for (uint32_t j = i + 1; j < osut.size(); ++j) {
            const osuma& b = osut[j];
            if (b.aineenID != a.aineenID)
                continue;
            const bool samaPaiva =
                paiva(a.aikatauluID) >= 0 && paiva(a.aikatauluID) == paiva(b.aikatauluID);
            if (a.tuntiaKerrallaan > 1.0 && lohko[i] == lohko[j]) {
                const bool vierekkain = std::llabs(int64_t{a.aikatauluID} - b.aikatauluID) ==
                                            std::llabs(int64_t{a.osumaID} - b.osumaID) &&
                                        samaPaiva;
                if (!vierekkain)
                    rivit.push_back({i, j, 0, KonfliktiLaji::huonoKaksoistunti});
                else if (a.paikanID != b.paikanID)
                    rivit.push_back({i, j, 0, KonfliktiLaji::eriTiloissa});
            } else if (samaPaiva) {
                rivit.push_back({i, j, 0, KonfliktiLaji::samanaPaivana});
            }
        }
    }
    return rivit;
}

osuma satunnainenOsuma(std::mt19937& arpa, int32_t paikka, int32_t kaikkiaan)
{
    auto luku = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(arpa); };
    osuma o;
    // Mostly one course, so that its lessons meet in many ways.
    const int32_t aineet[] = {1, 1, 1, 2, 0, -1};
    o.aineenID = aineet[luku(0, 5)];
    o.aikatauluID = luku(0, 12) == 0 ? luku(-1, 0) : luku(1, 9);
    if (luku(0, 9) > 0)
        o.ryhmanID = {luku(1, 3)};
    o.paikanID = luku(0, 2);
    const double tunteja[] = {1.0, 2.0, 3.0, 0.5};
    o.tuntiaKerrallaan = tunteja[luku(0, 3)];
    o.osumaID = luku(0, 7) == 0 ? luku(-1, kaikkiaan) : paikka;
    o.yhteistunnitSeuraava = luku(0, 2) == 0 ? luku(-1, kaikkiaan) : paikka + 1;
    o.yhteistunnitEdellinen = luku(0, 2) == 0 ? luku(-1, kaikkiaan) : paikka - 1;
    return o;
}

TEST(CourseChecks, SameRowsAndCountAsComparingEveryPair)
{
    std::mt19937 arpa(4711);
    for (int kierros = 0; kierros < 3000; ++kierros) {
        KonfliktiKoulu k;
        const int32_t n = std::uniform_int_distribution<int32_t>(0, 16)(arpa);
        for (int32_t p = 0; p < n; ++p)
            k.app.osut.push_back(satunnainenOsuma(arpa, p, n));
        const std::vector<Konflikti> odotettu = parittain(k.app.osut);
        SCOPED_TRACE(kierros);
        const KonfliktiHaku kaikki = haeAineKonfliktit(k.app);
        EXPECT_EQ(kaikki.konfliktit, odotettu);
        EXPECT_EQ(kaikki.kaikkiaan, odotettu.size());
        // A cap keeps the first rows in pair order and counts them all.
        const size_t enintaan = odotettu.size() / 2;
        const KonfliktiHaku alku = haeAineKonfliktit(k.app, enintaan);
        EXPECT_EQ(alku.konfliktit,
                  std::vector<Konflikti>(odotettu.begin(), odotettu.begin() + long(enintaan)));
        EXPECT_EQ(alku.kaikkiaan, odotettu.size());
        if (HasFailure())
            break;
    }
}

// One block of many lessons all in one period: every pair is a bad block,
// counted beyond what is kept.
TEST(CourseChecks, CountsEveryPairOfALargeBlockBeyondTheCap)
{
    KonfliktiKoulu k;
    const uint32_t n = 3000;
    for (uint32_t p = 0; p < n; ++p)
        k.lisaa(1, 1, 1, {1}, 1, 2.0).yhteistunnitSeuraava = int32_t(p + 1);
    const KonfliktiHaku haku = haeAineKonfliktit(k.app, 10);
    EXPECT_EQ(haku.kaikkiaan, uint64_t{n} * (n - 1) / 2);
    ASSERT_EQ(haku.konfliktit.size(), 10u);
    for (uint32_t j = 1; j <= 10; ++j)
        EXPECT_EQ(haku.konfliktit[j - 1], (Konflikti{0, j, 0, KonfliktiLaji::huonoKaksoistunti}));
}

} // namespace
