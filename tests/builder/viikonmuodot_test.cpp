// The builder and the conflict list read a week by weekday and start however
// it is written: day words of any language, times written any common way, a
// period without a day word, the 12-hour clock listed out of order, each on
// a five-day week and on one without Wednesday.
#include "builder/ajonohjaus.h"
#include "builder/laadinta.h"
#include "conflicts/konfliktianalyysi.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "tests/support/oudotviikot.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace
{

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

void rakenna(AppData& app)
{
    LaadinnanTila tila;
    Laadinta(app, tila).osumanluontiLooppi();
}

// Lessons that share a teacher, a class or a classroom at one weekday and
// start, one line each.
std::vector<std::string> kaksoisvaraukset(const AppData& app,
                                          const std::vector<oudotviikot::Aika>& ajat)
{
    std::map<std::tuple<int, int32_t, int32_t, int32_t>, int32_t> varatut;
    std::vector<std::string> viat;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.aikatauluID <= 0)
            continue;
        const oudotviikot::Aika& a = ajat[size_t(o.aikatauluID)];
        std::vector<std::pair<int, int32_t>> kenet{{0, o.opettajanID}, {2, o.paikanID}};
        for (int32_t r : o.ryhmanID)
            kenet.emplace_back(1, r);
        for (const auto& [laji, id] : kenet)
            if (id > 0 && varatut[{laji, id, a.paiva, a.alku}]++ > 0)
                viat.push_back("lesson " + std::to_string(i) + " kind " + std::to_string(laji) +
                               " id " + std::to_string(id) + " day " + std::to_string(a.paiva) +
                               " at " + std::to_string(a.alku));
    }
    return viat;
}

} // namespace

TEST(WeekShapes, TheBuilderPlacesEveryLessonAtItsOwnWeekdayAndStart)
{
    const auto koulut = oudotviikot::koulut(rakenna, esimerkit);
    ASSERT_EQ(koulut.size(), 2u);
    const AppData& esimerkki = koulut[1].second;
    for (const auto& [muoto, nimi] : oudotviikot::muodot) {
        SCOPED_TRACE(nimi);
        AppData app = esimerkki;
        const std::vector<oudotviikot::Aika> ajat = oudotviikot::muotoile(app, muoto);
        // The example's own timetable stands where it stood: no conflict.
        EXPECT_EQ(etsiKaksoisvaraukset(app, true, true, true).size(), 0u);
        EXPECT_EQ(kaksoisvaraukset(app, ajat), std::vector<std::string>{});

        app.optimoiRyhHyppytunnit = app.optimoiRyhPaivanPituudet = app.painota_aamua = true;
        app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
        app.vainPerakkaisTunnit = true;
        AjonAsetukset asetukset;
        asetukset.siemen = 1;
        asetukset.sukupolviaEnintaan = 200; // the example reaches its limit long before
        const AjonTulos tulos = ajaLaadinta(app, asetukset);
        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_EQ(tulos.ajatta, 0);
        ASSERT_FALSE(app.osut.empty());
        int32_t ilman = 0;
        for (const osuma& o : app.osut)
            ilman += o.aikatauluID <= 0;
        EXPECT_EQ(ilman, 0);
        EXPECT_EQ(kaksoisvaraukset(app, ajat), std::vector<std::string>{});
    }
}
