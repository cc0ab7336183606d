// A course with more lesson blocks than days while only one a day is
// permitted: it is named when the build starts, its blocks past the last
// day are left without a time, and the rest of the school is placed.
#include "apu.h"
#include "editors/aikageneraattori.h"
#include "editors/kurssimuokkaus.h"
#include "model/jaksonaika.h"
#include "model/tiedostot.h"
#include "model/viikonjarjestys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct Nimeaja : LaadinnanTarkkailija {
    std::vector<std::pair<std::string, ValmistumisEste>> esteet;
    void eiValmistu(const std::string& nimi, ValmistumisEste syy) override
    {
        esteet.emplace_back(nimi, syy);
    }
};

// The example on a week of Monday to Thursday, its first course of single
// lessons given `kertoja` of them: returns that course's id.
int32_t neljanPaivanKoulu(AppData& app, const std::string& nimi, int32_t kertoja)
{
    std::string virhe;
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/" + nimi + ".ljpr";
    EXPECT_TRUE(lataaProjektiTiedosto(polku, app, virhe)) << virhe;
    // As a new installation has them.
    app.g_paivalista_taysi = "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
    AikaAsetukset a;
    a.paivat = {true, true, true, true, false, false, false};
    a.alku = "08:00";
    a.loppu = "16:35";
    a.tunti = "45";
    a.tauko = "10";
    EXPECT_TRUE(vaihdaViikko(app, luoAjat(a, app.g_paivalista_taysi)).muuttui);
    kaikkiValinnat(app);
    for (opetusaine& k : app.aineet)
        if (k.montaTuntiaKerralla() == 1.0 && !k.ryhmanID.empty()) {
            k.kokoTuntimaara = k.kerratKokoJaksoaKohti = kertoja * k.kurssinViikkomaara;
            return k.idnro;
        }
    return 0;
}

} // namespace

TEST(UnfinishableCourse, OnlyTheBlockPastTheLastDayIsLeftWithoutATime)
{
    struct Tapaus {
        const char* koulu;
        int32_t kertoja, ajatta;
        double raja = 10;
    };
    const Tapaus tapaukset[] = {{"small-school", 5, 1},
                                {"medium-school", 5, 1},
                                // Blocks past the last day: none may keep the
                                // rest from the limit, nor the steps beyond it
                                // from scoring them as a full rescore does.
                                {"small-school", 6, 2},
                                {"medium-school", 7, 3},
                                {"small-school", 6, 2, 30},
                                // Four on four days: nothing to leave out.
                                {"small-school", 4, 0}};
    for (const Tapaus& t : tapaukset) {
        for (uint64_t siemen : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(t.koulu) + " blocks " + std::to_string(t.kertoja) + " seed " +
                         std::to_string(siemen) + " limit " + std::to_string(int(t.raja)));
            AppData app;
            const int32_t aine = neljanPaivanKoulu(app, t.koulu, t.kertoja);
            ASSERT_GT(aine, 0);
            AjonAsetukset a;
            a.siemen = siemen;
            a.sukupolviaEnintaan = 200;
            a.terveysraja = t.raja;
            a.tarkistaAskeleet = true;
            Nimeaja nimeaja;
            const AjonTulos tulos = ajaLaadinta(app, a, nullptr, &nimeaja);

            EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
            EXPECT_GE(tulos.summat.keskiarvo, a.terveysraja);
            EXPECT_EQ(tulos.ajatta, t.ajatta);
            for (const osuma& o : app.osut) {
                if (o.aikatauluID < 1) {
                    EXPECT_EQ(o.aineenID, aine);
                }
            }
            EXPECT_EQ(kaksoisvaraukset(app), 0);
            // Every other block of the course on a day of its own.
            const std::vector<JaksonAika> ajat = jaksojenAjat(app);
            std::set<int32_t> paivat;
            for (const osuma& o : app.osut) {
                if (o.aineenID == aine && o.aikatauluID > 0) {
                    EXPECT_TRUE(paivat.insert(ajat[size_t(o.aikatauluID - 1)].paiva).second);
                }
            }
            EXPECT_EQ(int32_t(paivat.size()), std::min(t.kertoja, 4));
            const std::string nimi = app.aineet[size_t(etsiAine(app.aineet, aine, -1))].nimi;
            const bool nimetty =
                std::count(nimeaja.esteet.begin(), nimeaja.esteet.end(),
                           std::make_pair(nimi, ValmistumisEste::liikaaKertoja)) == 1;
            EXPECT_EQ(nimetty, t.ajatta > 0);
        }
    }
}
