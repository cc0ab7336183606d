// Weeks as a file may give them: periods out of order, a weekday and start
// given twice. The builder still places every lesson, and never two lessons
// of one teacher, class or classroom at one weekday and start.
#include "apu.h"
#include "bench/jaksovaihdot.h"
#include "builder/aikajarjestys.h"
#include "builder/ajonohjaus.h"
#include "model/jaksonaika.h"
#include "model/viikko.h"
#include "support/koulugeneraattori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Ids are positions in the list, as a file read back gives them.
void numeroi(AppData& app)
{
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        app.tuntiajat[k].idnro = int32_t(k) + 1;
}

void vaihda(AppData& app, size_t a, size_t b)
{
    std::swap(app.tuntiajat[a - 1], app.tuntiajat[b - 1]);
    numeroi(app);
}

void lisaaKopiot(AppData& app, size_t ensimmainen, size_t viimeinen)
{
    for (size_t k = ensimmainen; k <= viimeinen; ++k)
        app.tuntiajat.push_back(app.tuntiajat[k - 1]);
    numeroi(app);
}

// Bookings of one resource at one weekday and start, beyond the first; a
// period without a weekday or start counts by its id.
int samanAjanVaraukset(const AppData& app)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app.tuntiajat, tunnetutPaivalistat(app));
    std::map<int32_t, std::string> aika;
    for (size_t k = 0; k < ajat.size(); ++k)
        aika.emplace(app.tuntiajat[k].idnro, std::to_string(ajat[k].paiva) + " " +
                                                 std::to_string(ajat[k].alku) + " " +
                                                 std::to_string(ajat[k].arvattu));
    std::set<std::tuple<int, int32_t, std::string>> nahdyt;
    int kahdesti = 0;
    for (const osuma& o : app.osut) {
        if (o.aikatauluID < 1)
            continue;
        const std::string t = aika.count(o.aikatauluID) ? aika[o.aikatauluID] : "?";
        std::set<std::tuple<int, int32_t, std::string>> omat;
        if (o.opettajanID > 0)
            omat.insert({0, o.opettajanID, t});
        if (o.paikanID > 0)
            omat.insert({3, o.paikanID, t});
        for (int32_t g : o.ryhmanID)
            if (g > 0)
                omat.insert({1, g, t});
        for (const auto& k : omat)
            kahdesti += !nahdyt.insert(k).second;
    }
    return kahdesti;
}

// The generated school with `vaihtoja` pairs of periods swapped in its list,
// as the bench's school command shuffles it.
AppData sekoitettu(const AppData& tavallinen, uint64_t vaihtoja, uint64_t siemen)
{
    AppData app = tavallinen;
    sekoitaViikko(app, vaihtoja, siemen);
    return app;
}

int sijoitetut(const AppData& app)
{
    int n = 0;
    for (const osuma& o : app.osut)
        n += o.aikatauluID > 0;
    return n;
}

} // namespace

TEST(MixedWeek, EveryLessonIsPlacedOnceAtEachTime)
{
    // Five days of nine periods: ids 1-9 Monday, 10-18 Tuesday ...
    const struct Tapaus {
        const char* nimi;
        std::function<void(AppData&)> muuta;
    } tapaukset[] = {
        {"one swap across days", [](AppData& a) { vaihda(a, 9, 10); }},
        {"two swaps across days",
         [](AppData& a) {
             vaihda(a, 9, 10);
             vaihda(a, 27, 28);
         }},
        {"a swap within a day", [](AppData& a) { vaihda(a, 3, 4); }},
        {"Monday twice", [](AppData& a) { lisaaKopiot(a, 1, 9); }},
        {"the whole week twice", [](AppData& a) { lisaaKopiot(a, 1, 45); }},
        {"swaps, then the whole week twice",
         [](AppData& a) {
             vaihda(a, 9, 10);
             vaihda(a, 3, 40);
             lisaaKopiot(a, 1, 45);
         }},
    };
    AppData tavallinen;
    teeKoulu(tavallinen, KoulunKoko::pieni, 2);
    ASSERT_EQ(tavallinen.tuntiajat.size(), 45u);
    AppData ennen = tavallinen;
    const AjonTulos perus = rakennaRajaan(ennen, 1, 30.0, 20);
    ASSERT_EQ(perus.ajatta, 0);
    const int kaikki = sijoitetut(ennen);
    ASSERT_GT(kaikki, 0);

    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        AppData app = tavallinen;
        t.muuta(app);
        const AjonTulos tulos = rakennaRajaan(app, 1, 30.0, 20);
        EXPECT_EQ(tulos.ajatta, 0);
        EXPECT_EQ(sijoitetut(app), kaikki);
        EXPECT_EQ(samanAjanVaraukset(app), 0);
        // Every block on periods that follow one another in time on one day,
        // whatever their ids.
        const Viikko v = teeViikko(app);
        for (const osuma& o : app.osut) {
            if (o.yhteistunnitSeuraava <= 0 || o.aikatauluID < 1)
                continue;
            const osuma& s = app.osut[size_t(o.yhteistunnitSeuraava)];
            ASSERT_GE(s.aikatauluID, 1);
            const ViikonJakso& a = v.jaksot[size_t(o.aikatauluID - 1)];
            const ViikonJakso& b = v.jaksot[size_t(s.aikatauluID - 1)];
            EXPECT_EQ(b.aikaNro, a.aikaNro + 1) << o.aikatauluID;
            EXPECT_EQ(b.paivaNro, a.paivaNro) << o.aikatauluID;
        }
    }
}

TEST(MixedWeek, ThePeriodTableFollowsTheWeekdays)
{
    AppData tavallinen;
    teeKoulu(tavallinen, KoulunKoko::pieni, 1);
    const Viikko perus = teeViikko(tavallinen);

    // Two swaps: still five days, every period usable, each on its weekday.
    AppData app = tavallinen;
    vaihda(app, 9, 10);
    vaihda(app, 27, 28);
    const Viikko v = teeViikko(app);
    for (size_t k = 0; k < v.jaksot.size(); ++k) {
        // Position k now holds the period that stood at alkuperainen.
        const size_t alkuperainen = k == 8 ? 9 : k == 9 ? 8 : k == 26 ? 27 : k == 27 ? 26 : k;
        EXPECT_TRUE(v.jaksot[k].kaytettava) << k;
        EXPECT_EQ(v.jaksot[k].paivaNro, perus.jaksot[alkuperainen].paivaNro) << k;
        EXPECT_EQ(v.jaksot[k].aikaNro, int32_t(alkuperainen)) << k;
    }
    // Ids 9 and 10 follow one another in the list, not in time.
    EXPECT_FALSE(v.lohkoMahtuu(8, 1));
    EXPECT_FALSE(v.lohkoMahtuu(9, 1));
    EXPECT_TRUE(v.lohkoMahtuu(11, 1));

    // Monday given twice: the second Monday is no time of its own.
    app = tavallinen;
    lisaaKopiot(app, 1, 9);
    const Viikko kahdesti = teeViikko(app);
    for (size_t k = 0; k < kahdesti.jaksot.size(); ++k) {
        EXPECT_EQ(kahdesti.jaksot[k].kaytettava, k < 45) << k;
        EXPECT_EQ(kahdesti.jaksot[k].ajanJakso, int32_t(k < 45 ? k : k - 45)) << k;
        EXPECT_EQ(kahdesti.jaksot[k].paivaNro, perus.jaksot[k < 45 ? k : k - 45].paivaNro) << k;
    }
}

TEST(MixedWeek, AShuffledWeekReachesTheLimitOfItsOrderedWeek)
{
    // The default limit and a cap the ordered week is far within: a
    // shuffled list scored by id order would leave its days full of gaps.
    const double raja = AjonAsetukset{}.terveysraja;
    AppData tavallinen;
    teeKoulu(tavallinen, KoulunKoko::pieni, 1);
    AppData jarjestyksessa = tavallinen;
    ASSERT_EQ(rakennaRajaan(jarjestyksessa, 1, raja, 60).loppu, AjonTulos::valmis);

    AppData app = tavallinen;
    for (const auto& [a, b] : {std::pair{1, 10}, {12, 30}, {5, 44}, {20, 38}, {8, 27}})
        vaihda(app, size_t(a), size_t(b));
    const AjonTulos tulos = rakennaRajaan(app, 1, raja, 60);
    EXPECT_EQ(tulos.loppu, AjonTulos::valmis);
    EXPECT_GE(tulos.summat.keskiarvo, raja);
    EXPECT_EQ(tulos.ajatta, 0);
    EXPECT_EQ(samanAjanVaraukset(app), 0);
}

TEST(MixedWeek, AShuffledWeekGetsTheTimetableOfItsOrderedWeek)
{
    const struct Tapaus {
        KoulunKoko koko;
        uint64_t siemen, vaihtoja;
    } tapaukset[] = {
        {KoulunKoko::pieni, 1, 10}, {KoulunKoko::pieni, 1, 20}, {KoulunKoko::pieni, 1, 30},
        {KoulunKoko::pieni, 2, 10}, {KoulunKoko::pieni, 2, 20}, {KoulunKoko::pieni, 2, 30},
        {KoulunKoko::pieni, 3, 10}, {KoulunKoko::pieni, 3, 20}, {KoulunKoko::pieni, 3, 30},
        {KoulunKoko::keski, 1, 10}, {KoulunKoko::keski, 1, 20}, {KoulunKoko::keski, 1, 30},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "size " << int(t.koko) << " seed " << t.siemen << ", "
                                        << t.vaihtoja << " swaps");
        AppData jarjestyksessa;
        teeKoulu(jarjestyksessa, t.koko, t.siemen);
        AppData app = sekoitettu(jarjestyksessa, t.vaihtoja, t.siemen);
        const std::vector<JaksonAika> ajat = jaksojenAjat(app);
        ASSERT_FALSE(
            std::is_sorted(ajat.begin(), ajat.end(), [](const JaksonAika& a, const JaksonAika& b) {
                return aikaAvain(a) < aikaAvain(b);
            }));

        const AjonTulos perus = rakennaRajaan(jarjestyksessa, t.siemen, 30.0, 40);
        const AjonTulos tulos = rakennaRajaan(app, t.siemen, 30.0, 40);
        EXPECT_EQ(tulos.ajatta, 0);
        EXPECT_EQ(sijoitetut(app), int(app.osut.size()));
        EXPECT_EQ(samanAjanVaraukset(app), 0);
        EXPECT_EQ(tulos.summat.keskiarvo, perus.summat.keskiarvo);

        // Each lesson at the weekday and start it has in the ordered week,
        // with the same score.
        const std::vector<JaksonAika> perusAjat = jaksojenAjat(jarjestyksessa);
        ASSERT_EQ(app.osut.size(), jarjestyksessa.osut.size());
        int eri = 0;
        for (size_t i = 0; i < app.osut.size(); ++i) {
            const osuma& o = app.osut[i];
            const osuma& p = jarjestyksessa.osut[i];
            if (o.aikatauluID < 1 || p.aikatauluID < 1) {
                eri += o.aikatauluID != p.aikatauluID;
                continue;
            }
            eri += ajat[size_t(o.aikatauluID - 1)] != perusAjat[size_t(p.aikatauluID - 1)] ||
                   o.terveys != p.terveys;
        }
        EXPECT_EQ(eri, 0);
    }
}

// The kept best timetable names its periods by the ordered copy's ids while
// the work runs and by the project's again afterwards, whether the work
// ends or throws; an id outside the week stays as it is.
TEST(MixedWeek, TheKeptBestTimetableFollowsTheOrderedWeekAndComesBack)
{
    AppData app;
    teeKoulu(app, KoulunKoko::pieni, 1);
    sekoitaViikko(app, 10, 1);
    const int32_t P = int32_t(app.tuntiajat.size());
    std::vector<int32_t> ajat = {0, P + 5};
    for (int32_t id = 1; id <= P; ++id)
        ajat.push_back(id);
    for (const bool heittaa : {false, true}) {
        SCOPED_TRACE(heittaa ? "throws" : "returns");
        LaadinnanTila tila;
        tila.paras.kuva.aika = ajat;
        int ajoja = 0;
        const auto tyo = [&](AppData& jarjestetty) {
            ++ajoja;
            for (size_t i = 0; i < ajat.size(); ++i) {
                const int32_t vanha = ajat[i], uusi = tila.paras.kuva.aika[i];
                if (vanha < 1 || vanha > P) {
                    EXPECT_EQ(uusi, vanha);
                    continue;
                }
                ASSERT_GE(uusi, 1);
                ASSERT_LE(uusi, P);
                EXPECT_EQ(jarjestetty.tuntiajat[size_t(uusi - 1)].apunimi,
                          app.tuntiajat[size_t(vanha - 1)].apunimi);
            }
            EXPECT_NE(tila.paras.kuva.aika, ajat) << "the week was not reordered";
            if (heittaa)
                throw std::runtime_error("stop");
        };
        if (heittaa)
            EXPECT_THROW(ajaAikajarjestyksessa(app, tyo, &tila), std::runtime_error);
        else
            ajaAikajarjestyksessa(app, tyo, &tila);
        EXPECT_EQ(ajoja, 1);
        EXPECT_EQ(tila.paras.kuva.aika, ajat);
    }
}

// A morning period without a day word listed after its day's others: in
// time order it comes first on its day, after another day's last, and the
// ordered copy still reads it on its own day and start, so the builder's
// days hold every period where the week has it.
TEST(MixedWeek, APeriodWithoutADayWordKeepsItsDayInTimeOrder)
{
    AppData app;
    app.g_paivalista_taysi = testiviikko::paivatSuomeksi;
    testiviikko::lisaaNimilla(
        app, {"Ma 8:00—8:45", "Ma 9:00—9:45", "Ti 8:00—8:45", "Ti 9:00—9:45", "7:05—7:50"});
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    ASSERT_EQ(ajat[4].paiva, ajat[2].paiva); // on Tuesday, at 7:05

    const JaksojenKartta kartta = teeAikajarjestys(app);
    ASSERT_TRUE(kartta.kaytossa());
    EXPECT_EQ(kartta.vanhat, (std::vector<int32_t>{1, 2, 5, 3, 4}));
    AppData jarjestetty = app;
    jarjestaJaksot(jarjestetty, kartta);
    const std::vector<JaksonAika> uudet = jaksojenAjat(jarjestetty);
    for (size_t j = 0; j < uudet.size(); ++j)
        EXPECT_EQ(aikaAvain(uudet[j]), aikaAvain(ajat[size_t(kartta.vanhat[j] - 1)])) << j;
    EXPECT_TRUE(teeViikko(jarjestetty).aikajarjestyksessa());
    LaadinnanTila tila;
    Laadinta l(jarjestetty, tila);
    EXPECT_EQ(l.ekatunnit(), (std::vector<int32_t>{1, 3, 0, 0, 0, 0, 0}));
}
