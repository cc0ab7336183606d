// Whole builds on generated schools: determinism and the promises a finished
// timetable keeps.
#include "apu.h"
#include "builder/ajonohjaus.h"
#include "conflicts/konfliktianalyysi.h"
#include "model/tiedostot.h"
#include "model/viikko.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Every block's periods follow one another on one day.
void tarkistaPalikat(const AppData& app)
{
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        if (o.yhteistunnitSeuraava <= 0)
            continue;
        const osuma& s = app.osut[size_t(o.yhteistunnitSeuraava)];
        ASSERT_GE(o.aikatauluID, 1);
        ASSERT_EQ(s.aikatauluID, o.aikatauluID + 1) << "block at " << i;
        EXPECT_EQ(paivaEtuliite(app.tuntiajat[size_t(o.aikatauluID - 1)].nimi),
                  paivaEtuliite(app.tuntiajat[size_t(s.aikatauluID - 1)].nimi));
    }
}

} // namespace

TEST(WholeBuild, TheSameSeedGivesTheSameTimetable)
{
    AppData a, b;
    teeKoulu(a, KoulunKoko::pieni, 3);
    teeKoulu(b, KoulunKoko::pieni, 3);
    AjonAsetukset asetukset;
    asetukset.siemen = 42;
    asetukset.sukupolviaEnintaan = 40;
    AjonTulos ta = ajaLaadinta(a, asetukset);
    AjonTulos tb = ajaLaadinta(b, asetukset);
    ASSERT_FALSE(a.osut.empty());
    EXPECT_EQ(a.osut, b.osut);
    EXPECT_EQ(ta.sukupolvet, tb.sukupolvet);

    AppData c;
    teeKoulu(c, KoulunKoko::pieni, 3);
    asetukset.siemen = 43;
    ajaLaadinta(c, asetukset);
    EXPECT_NE(a.osut, c.osut);
}

TEST(WholeBuild, AFinishedTimetableWithoutDoubleBookings)
{
    for (uint64_t siemen : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(siemen);
        AppData app;
        teeKoulu(app, siemen == 4 ? KoulunKoko::keski : KoulunKoko::pieni, siemen);
        AjonAsetukset asetukset;
        asetukset.siemen = siemen;
        asetukset.sukupolviaEnintaan = 2000;
        AjonTulos tulos = ajaLaadinta(app, asetukset);
        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_EQ(tulos.ajatta, 0);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        tarkistaPalikat(app);
        // Nor a badly placed block or two blocks of one course on a day.
        EXPECT_EQ(palautaTuntiKonfliktit(app), "");
    }
}

// The squeeze on a timetable that already has double bookings (lessons moved
// by hand) adds none of its own.
TEST(WholeBuild, SqueezingAddsNoDoubleBookings)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 9);
    AjonAsetukset asetukset;
    asetukset.siemen = 9;
    asetukset.sukupolviaEnintaan = 3;
    ajaLaadinta(app, asetukset);
    // Pile a few lessons onto one period, as a careless hand would.
    for (size_t i = 0; i < app.osut.size(); i += 37)
        app.osut[i].aikatauluID = 5;
    const int ennen = kaksoisvaraukset(app);
    LaadinnanTila tila;
    Laadinta l(app, tila);
    l.loppurutistusLooppi();
    EXPECT_LE(kaksoisvaraukset(app), ennen);
    EXPECT_TRUE(tila.loppurutistustehty);
}

// The example timetables shipped for new users are complete and clean.
TEST(WholeBuild, TheExampleSchoolsTimetablesAreSound)
{
    for (const char* nimi : {"small-school", "medium-school"}) {
        SCOPED_TRACE(nimi);
        const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/" + nimi;
        AppData app;
        std::string virhe;
        ASSERT_TRUE(lataaProjektiTiedosto(polku + ".ljpr", app, virhe)) << virhe;
        ASSERT_TRUE(lataaLukkariTiedosto(polku + ".ljlj", app, virhe)) << virhe;
        ASSERT_FALSE(app.osut.empty());
        for (const osuma& o : app.osut)
            EXPECT_GE(o.aikatauluID, 1);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        tarkistaPalikat(app);
    }
}

// Which periods form a day comes from the periods' own day words: the
// medium example built with its weekday list in another language, or with
// its day words renamed, takes the same generations to the same timetable
// as in Finnish throughout.
TEST(WholeBuild, TheDaysDoNotDependOnTheLanguage)
{
    const std::string polku = std::string(TK_TEST_DATA_DIR) + "/../../examples/medium-school.ljpr";
    AppData alkuperainen;
    std::string virhe;
    ASSERT_TRUE(lataaProjektiTiedosto(polku, alkuperainen, virhe)) << virhe;
    alkuperainen.optimoiRyhHyppytunnit = alkuperainen.optimoiRyhPaivanPituudet = true;
    alkuperainen.painota_aamua = true;
    alkuperainen.tutkiOpeVaraukset = alkuperainen.tutkiRyhmaVaraukset = true;
    alkuperainen.tutkiTilaVaraukset = alkuperainen.vainPerakkaisTunnit = true;

    struct Tapaus {
        const char* nimi;
        const std::vector<std::string>* sanat; // day words the periods get
        const char* paivalista;
    };
    const Tapaus tapaukset[] = {
        {"Finnish words, Finnish list", &testiviikko::suomeksi, testiviikko::paivatSuomeksi},
        {"Finnish words, English list", &testiviikko::suomeksi, testiviikko::paivatEnglanniksi},
        {"English words, Finnish list", &testiviikko::englanniksi, testiviikko::paivatSuomeksi},
        {"English words, English list", &testiviikko::englanniksi, testiviikko::paivatEnglanniksi},
    };
    struct Tulos {
        std::vector<int32_t> ajat, pisteet;
        int64_t sukupolvet = 0;
        double keskiarvo = 0;
    };
    std::vector<Tulos> tulokset;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = alkuperainen;
        app.g_paivalista_taysi = t.paivalista;
        for (resurssi& r : app.tuntiajat) {
            const auto k = std::find(testiviikko::suomeksi.begin(), testiviikko::suomeksi.end(),
                                     paivaEtuliite(r.apunimi));
            ASSERT_NE(k, testiviikko::suomeksi.end()) << r.apunimi;
            const std::string& sana = (*t.sanat)[size_t(k - testiviikko::suomeksi.begin())];
            r.nimi = sana + r.nimi.substr(2);
            r.apunimi = sana + r.apunimi.substr(2);
        }
        AjonAsetukset a;
        a.siemen = 2;
        a.terveysraja = 35;
        a.sukupolviaEnintaan = 300;
        const AjonTulos tulos = ajaLaadinta(app, a);
        EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
        EXPECT_GE(tulos.summat.keskiarvo, 35.0);
        EXPECT_EQ(tulos.ajatta, 0);
        EXPECT_EQ(kaksoisvaraukset(app), 0);
        Tulos r{{}, pisteet(app), tulos.sukupolvet, tulos.summat.keskiarvo};
        for (const osuma& o : app.osut)
            r.ajat.push_back(o.aikatauluID);
        tulokset.push_back(r);
    }
    for (size_t k = 1; k < tulokset.size(); ++k) {
        SCOPED_TRACE(tapaukset[k].nimi);
        EXPECT_EQ(tulokset[k].sukupolvet, tulokset[0].sukupolvet);
        EXPECT_EQ(tulokset[k].keskiarvo, tulokset[0].keskiarvo);
        EXPECT_EQ(tulokset[k].ajat, tulokset[0].ajat);
        EXPECT_EQ(tulokset[k].pisteet, tulokset[0].pisteet);
    }
}

// Years of subgroups that share most of their lessons: a whole draw that
// tries each day's earlier starts first leaves days that the steps can
// close; drawn in random order, such a school stayed far beneath 10.
TEST(WholeBuild, SubgroupsThatShareTheirLessonsReachTheLimit)
{
    KoulunAsetukset k;
    k.koko = KoulunKoko::suuri;
    k.luokkia = 120;
    k.alaryhmat = true;
    k.paivanTunnit = 12;
    AppData app;
    teeKoulu(app, k);
    const AjonTulos tulos = rakennaRajaan(app, 1, 10, 50);
    EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
    EXPECT_GE(tulos.summat.keskiarvo, 10.0);
    EXPECT_EQ(tulos.ajatta, 0);
    EXPECT_EQ(kaksoisvaraukset(app), 0);
    tarkistaPalikat(app);
}
