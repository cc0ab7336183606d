// The optimising tools on a week listed out of order: each moves the same
// lessons to the same weekday and start as on the week in time order.
#include "bench/jaksovaihdot.h"
#include "builder/ajonohjaus.h"
#include "model/jaksonaika.h"
#include "support/koulugeneraattori.h"
#include "tools/aamuun.h"
#include "tools/laadintapassit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Each lesson's weekday and start, and its score.
std::vector<std::pair<AikaAvain, int32_t>> ajatJaPisteet(const AppData& app)
{
    // Periods are looked up by position: id 1 reads ajat[0], so the result gives real times even
    // when the week is listed out of order.
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    std::vector<std::pair<AikaAvain, int32_t>> v;
    for (const osuma& o : app.osut) {
        // Id 0 or one past the end gets an empty key instead of being skipped, so entry n is the
        // same lesson in both weeks.
        const bool viikolla = o.aikatauluID >= 1 && size_t(o.aikatauluID) <= ajat.size();
        v.emplace_back(viikolla ? aikaAvain(ajat[size_t(o.aikatauluID - 1)]) : AikaAvain{},
                       o.terveys);
    }
    return v;
}

int32_t ekaLuokka(const AppData& app)
{
    return app.ryh.empty() ? 0 : app.ryh.front().idnro;
}

} // namespace

TEST(ToolsOnAShuffledWeek, EachToolMovesTheLessonsAsOnTheOrderedWeek)
{
    const struct Tyokalu {
        const char* nimi;
        std::function<void(AppData&)> aja;
    } tyokalut[] = {
        {"gap passes", [](AppData& a) { poistaHyppytunnit(a); }},
        {"morning passes", [](AppData& a) { poistaHyppytunnitAamuun(a); }},
        {"days to the morning", [](AppData& a) { optimoiAamuun(a, 0); }},
        {"a class's Tuesday packed",
         [](AppData& a) { tiivistaRyhmanPaiva(a, ekaLuokka(a), 2, 0); }},
        {"compress every class",
         [](AppData& a) {
             // Loops over a copy of the classes, so the loop holds whatever siirraAamuun does to
             // a.ryh.
             for (const resurssi& r : std::vector<resurssi>(a.ryh))
                 siirraAamuun(a, 1, r.idnro, -1);
         }},
    };
    for (uint64_t siemen : {1u, 2u}) {
        AppData jarjestyksessa;
        teeKoulu(jarjestyksessa, KoulunKoko::pieni, siemen);
        AjonAsetukset a;
        a.siemen = siemen;
        a.sukupolviaEnintaan = 40;
        ASSERT_EQ(ajaLaadinta(jarjestyksessa, a).ajatta, 0);
        // Every third block taken off, so that the tools find gaps to close.
        for (size_t i = 0, lohko = 0; i < jarjestyksessa.osut.size(); ++lohko) {
            // `loppu` ends on the block's last position. With positions 0 and 1 chained, osut[0]
            // links to 1 and osut[1] holds 0, so it stops at 1. This needs a block's parts side by
            // side in osut.
            size_t loppu = i;
            while (loppu + 1 < jarjestyksessa.osut.size() &&
                   jarjestyksessa.osut[loppu].yhteistunnitSeuraava > 0)
                ++loppu;
            // This loop also moves `i` on to the next block, so it must run for kept blocks too;
            // blocks 0, 3, 6 and so on are cleared whole.
            for (; i <= loppu; ++i)
                if (lohko % 3 == 0) {
                    jarjestyksessa.osut[i].aikatauluID = 0;
                    jarjestyksessa.osut[i].viikonpaiva.clear();
                }
        }
        // Copied after the thinning, so both weeks start with the same gaps.
        AppData sekoitettu = jarjestyksessa;
        sekoitaViikko(sekoitettu, 20, siemen);
        const std::vector<JaksonAika> ajat = jaksojenAjat(sekoitettu);
        // If the shuffle left the week in time order, the comparisons below would prove nothing.
        ASSERT_FALSE(
            std::is_sorted(ajat.begin(), ajat.end(), [](const JaksonAika& a, const JaksonAika& b) {
                return aikaAvain(a) < aikaAvain(b);
            }));
        // The shuffle itself must not change a lesson's time or score, or a later difference could
        // not be put down to the tool.
        ASSERT_EQ(ajatJaPisteet(sekoitettu), ajatJaPisteet(jarjestyksessa));

        for (const Tyokalu& t : tyokalut) {
            SCOPED_TRACE(std::string(t.nimi) + ", seed " + std::to_string(siemen));
            // Fresh copies for each tool, so none starts from another's result.
            AppData perus = jarjestyksessa, app = sekoitettu;
            t.aja(perus);
            t.aja(app);
            // A tool that changed nothing would pass the next check trivially.
            EXPECT_NE(ajatJaPisteet(perus), ajatJaPisteet(jarjestyksessa)) << "nothing to do";
            EXPECT_EQ(ajatJaPisteet(app), ajatJaPisteet(perus));
        }
    }
}
