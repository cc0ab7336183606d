// One table of lessons on chosen periods drives every output that lays out
// the week: the lesson must land in the same cell on the screen, on the
// printed page, in both web writers' pages, under the dragged lesson box and
// in the column the compress-to-morning tool sweeps. The week has a short
// Wednesday, and the periods after it still stand under their own weekday.
#include "display/lukkaripiirros.h"
#include "display/mallitunti.h"
#include "display/ruudukko.h"
#include "html/sivusto.h"
#include "html/vanhasivusto.h"
#include "model/appdata.h"
#include "model/viikko.h"
#include "naytto_fixture.h"
#include "tools/aamuun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace naytto_testi;

namespace
{

namespace fs = std::filesystem;

const std::string kurssi = "Biology";

struct Solu {
    int32_t sarake = -1;
    int32_t rivi = -1;
    bool operator==(const Solu& o) const { return sarake == o.sarake && rivi == o.rivi; }
};

std::ostream& operator<<(std::ostream& s, const Solu& c)
{
    return s << "(column " << c.sarake << ", row " << c.rivi << ")";
}

struct Tapaus {
    const char* nimi;
    int32_t jakso; // period id
    Solu solu;     // the cell it stands in, from 0
    bool nousee;   // the cell above is empty and on the same day
};

// Monday and Tuesday 4 periods (ids 1-8), Wednesday 2 (9-10), Thursday and
// Friday 4 (11-14, 15-18); the grid has four rows, Wednesday's last two empty.
const Tapaus tapaukset[] = {
    {"first period of Monday", 1, {0, 0}, false},
    {"last period of Monday", 4, {0, 3}, true},
    {"second period of Tuesday", 6, {1, 1}, true},
    {"last period of the short Wednesday", 10, {2, 1}, true},
    {"first period of Thursday", 11, {3, 0}, false},
    {"last period of Friday", 18, {4, 3}, true},
};

// Class 7A (1) has one lesson, Biology, at the period.
AppData kouluJaksolla(int32_t jakso)
{
    AppData app;
    lisaaJaksot(app, {"Ma", "Ti", "Ke", "To", "Pe"}, {4, 4, 2, 4, 4});
    app.opet = {teeResurssi(lajiOpettaja, 1, "Virtanen")};
    app.ryh = {teeResurssi(lajiRyhma, 1, "7A").koolla(20)};
    app.tilat = {teeResurssi(lajiTila, 1, "B12").koolla(30)};
    app.aineet = {aine(1, kurssi, 1, {1}, 1, 1)};
    app.lukkari_toinenrivi = app.lukkari_kolmasrivi = true;
    app.tutkiOpeVaraukset = app.tutkiRyhmaVaraukset = app.tutkiTilaVaraukset = true;
    lisaaOsuma(app, jakso, 1, 1, {1}, 1);
    return app;
}

// The index of the line at or before kohta in lines ascending; -1 before the first.
int32_t viivanKohta(const std::vector<int32_t>& viivat, int32_t kohta)
{
    int32_t k = -1;
    for (size_t i = 0; i + 1 < viivat.size(); ++i)
        if (viivat[i] <= kohta && kohta < viivat[i + 1])
            k = int32_t(i);
    return k;
}

// The cell of the drawn text that reads the course's name.
Solu piirretynSolu(const AppData& app, bool tulostus)
{
    PiirtoAsetukset a;
    a.tulostus = tulostus;
    const Piirros p = teeLukkariPiirros(
        app, lajiRyhma, 1, a, [](const std::string& t, Fontti) { return kuusiPikselia(t); });
    Solu solu;
    for (const PiirtoTeksti& t : p.tekstit)
        if (t.teksti == kurssi) {
            EXPECT_EQ(solu, Solu{}) << "drawn twice";
            solu = {viivanKohta(p.mitat.gridix, t.x), viivanKohta(p.mitat.gridiy, t.y)};
        }
    return solu;
}

std::string lueTiedosto(const fs::path& polku)
{
    std::ifstream f(polku, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

size_t laske(const std::string& teksti, const std::string& sana, size_t alku, size_t loppu)
{
    size_t n = 0;
    for (size_t k = teksti.find(sana, alku); k < loppu; k = teksti.find(sana, k + 1))
        ++n;
    return n;
}

// The cell of the page's timetable that holds the course's name: rows and
// cells counted from the table's start, less the heading row and column.
Solu sivunSolu(const std::string& sivu)
{
    const size_t kohta = sivu.find(kurssi);
    if (kohta == std::string::npos || sivu.find(kurssi, kohta + 1) != std::string::npos)
        return {};
    const size_t taulu = sivu.rfind("<table", kohta);
    const size_t rivi = sivu.rfind("<tr>", kohta);
    if (taulu == std::string::npos || rivi == std::string::npos)
        return {};
    return {int32_t(laske(sivu, "<td", rivi, kohta)) - 2,
            int32_t(laske(sivu, "<tr>", taulu, kohta)) - 2};
}

class CellPlacement : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto* tieto = ::testing::UnitTest::GetInstance()->current_test_info();
        kansio_ = fs::temp_directory_path() / ("tk_solunpaikka_" + std::string(tieto->name()) +
                                               "_" + std::to_string(::getpid()));
        fs::remove_all(kansio_);
        fs::create_directories(kansio_ / "uusi");
        fs::create_directories(kansio_ / "vanha");
    }
    void TearDown() override { fs::remove_all(kansio_); }

    // The cell the class's page shows the lesson in, by each web writer.
    std::pair<Solu, Solu> sivujenSolut(const AppData& app)
    {
        HtmlVientiAsetukset asetukset;
        asetukset.kehystapa = 0;
        asetukset.kehysleveys = 1;
        EXPECT_EQ(teeHTMLsarja(app, asetukset, (kansio_ / "uusi").string(), "1.1.2025").virhe, "");
        EXPECT_EQ(teeHTMLsarjaVanha(app, asetukset, (kansio_ / "vanha").string(), "1.1.2025").virhe,
                  "");
        return {sivunSolu(lueTiedosto(kansio_ / "uusi" / "ttr1.html")),
                sivunSolu(lueTiedosto(kansio_ / "vanha" / "ttr1.html"))};
    }

    fs::path kansio_;
};

TEST_F(CellPlacement, EveryOutputPutsALessonInTheSameCell)
{
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const AppData app = kouluJaksolla(t.jakso);
        EXPECT_EQ(piirretynSolu(app, false), t.solu) << "screen";
        EXPECT_EQ(piirretynSolu(app, true), t.solu) << "printed page";
        const auto [uusi, vanha] = sivujenSolut(app);
        EXPECT_EQ(uusi, t.solu) << "web pages";
        EXPECT_EQ(vanha, t.solu) << "older web pages";
    }
}

TEST_F(CellPlacement, TheDraggedBoxPicksTheLessonUpFromItsCell)
{
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const AppData app = kouluJaksolla(t.jakso);
        const RuudukonMitat m = laskeRuudukko(app, true, true, false);
        for (int32_t c = 0; c + 1 < int32_t(m.gridix.size()); ++c)
            for (int32_t r = 0; r + 1 < int32_t(m.gridiy.size()); ++r) {
                const int32_t x = (m.gridix[size_t(c)] + m.gridix[size_t(c) + 1]) / 2;
                const int32_t y = m.gridiy[size_t(r)] + 15;
                bool nakyy = false;
                for (const MalliRivi& rivi :
                     malliTunninRivit(app, lajiRyhma, 1, x, y, 0, kuusiPikselia))
                    nakyy = nakyy || rivi.teksti == kurssi;
                EXPECT_EQ(nakyy, (Solu{c, r} == t.solu)) << Solu{c, r};
            }
    }
}

TEST_F(CellPlacement, CompressingADayColumnMovesOnlyTheLessonsShownInIt)
{
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const AppData app = kouluJaksolla(t.jakso);
        for (int32_t sarake = 0; sarake < 5; ++sarake) {
            AppData kopio = app;
            const AamuunTulos tulos =
                siirraAamuun(kopio, lajiRyhma, 1, teeViikko(app).ekaPaiva + sarake);
            const bool siirtyi = sarake == t.solu.sarake && t.nousee;
            EXPECT_EQ(tulos.siirretyt, siirtyi ? 1 : 0) << "column " << sarake;
            EXPECT_EQ(kopio.osut[0].aikatauluID, siirtyi ? t.jakso - 1 : t.jakso)
                << "column " << sarake;
        }
    }
}

} // namespace
