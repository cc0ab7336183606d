// Both web writers put every lesson under its own weekday and beside its own
// start, read back from the page's own headings, whatever shape the week has.
#include "builder/laadinta.h"
#include "html/lukkaritaulukko.h"
#include "html/merkit.h"
#include "html/vanhalukkari.h"
#include "model/lukkaritiedosto.h"
#include "model/projektitiedosto.h"
#include "support/koulugeneraattori.h"
#include "tests/support/oudotviikot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{

using Taulu = std::vector<std::vector<std::string>>;

// The cells of an HTML table, row by row, their tags taken out.
Taulu taulu(const std::string& sivu)
{
    Taulu t;
    for (size_t r = sivu.find("<tr"); r != std::string::npos; r = sivu.find("<tr", r + 1)) {
        const size_t loppu = sivu.find("</tr>", r);
        t.emplace_back();
        for (size_t c = sivu.find("<td", r); c != std::string::npos && c < loppu;
             c = sivu.find("<td", c + 1)) {
            const size_t alku = sivu.find('>', c) + 1;
            std::string solu;
            bool tagissa = false;
            for (size_t k = alku; k < sivu.find("</td>", alku); ++k) {
                if (sivu[k] == '<')
                    tagissa = true;
                else if (sivu[k] == '>')
                    tagissa = false;
                else if (!tagissa)
                    solu += sivu[k];
            }
            t.back().push_back(solu);
        }
    }
    return t;
}

void rakenna(AppData& app)
{
    LaadinnanTila tila;
    Laadinta(app, tila).osumanluontiLooppi();
}

const std::string esimerkit = std::string(TK_TEST_DATA_DIR) + "/../../examples/";

// The lessons of a page that do not stand in the cell its headings give:
// the column headed by the weekday of the lesson's period, the row whose
// time begins with its start. One line of each for the failure message.
std::vector<std::string> muualla(const AppData& app, const std::vector<oudotviikot::Aika>& ajat,
                                 const oudotviikot::Muoto& muoto, int32_t luokka, const Taulu& t)
{
    const std::vector<std::string> nimet = pilko(app.g_paivalista_taysi, ',');
    std::map<std::string, std::string> aineet;
    for (const opetusaine& a : app.aineet)
        aineet[std::to_string(a.idnro)] = a.nimi;
    std::vector<std::string> viat;
    for (const osuma& o : app.osut) {
        if (o.aikatauluID <= 0 ||
            std::find(o.ryhmanID.begin(), o.ryhmanID.end(), luokka) == o.ryhmanID.end())
            continue;
        const oudotviikot::Aika& a = ajat[size_t(o.aikatauluID)];
        const std::string paiva = nimet[size_t(a.paiva - 1)];
        const std::string alku = oudotviikot::rivinAlku(muoto, a.alku);
        size_t sarake = 0, rivi = 0;
        for (size_t c = 0; !t.empty() && c < t[0].size(); ++c)
            if (t[0][c] == koodaaHtmlTekstiksi(paiva))
                sarake = c;
        for (size_t r = 1; r < t.size(); ++r)
            if (!t[r].empty() && t[r][0].rfind(koodaaHtmlTekstiksi(alku), 0) == 0)
                rivi = r;
        const std::string kuka = "period " + std::to_string(o.aikatauluID) + " " + paiva + " " +
                                 alku + " course " + std::to_string(o.aineenID);
        // The class's courses at this weekday and start; a clash shows one.
        std::set<std::string> oikeat;
        for (const osuma& q : app.osut)
            if (q.aikatauluID > 0 && ajat[size_t(q.aikatauluID)] == a &&
                std::find(q.ryhmanID.begin(), q.ryhmanID.end(), luokka) != q.ryhmanID.end())
                oikeat.insert(koodaaHtmlTekstiksi(aineet[std::to_string(q.aineenID)]));
        if (sarake == 0 || rivi == 0 || sarake >= t[rivi].size())
            viat.push_back(kuka + ": no cell");
        else if (!oikeat.count(t[rivi][sarake]))
            viat.push_back(kuka + ": the cell says " + t[rivi][sarake]);
    }
    return viat;
}

} // namespace

TEST(LessonCells, EveryWebPageShowsALessonAtItsWeekdayAndStart)
{
    const auto koulut = oudotviikot::koulut(rakenna, esimerkit);
    ASSERT_EQ(koulut.size(), 2u);
    for (const auto& [koulu, rakennettu] : koulut)
        for (const auto& [muoto, nimi] : oudotviikot::muodot) {
            SCOPED_TRACE(koulu + ", " + nimi);
            AppData app = rakennettu;
            app.lukkari_toinenrivi = app.lukkari_kolmasrivi = false;
            const std::vector<oudotviikot::Aika> ajat = oudotviikot::muotoile(app, muoto);
            for (size_t k = 0; k < app.ryh.size() && k < 4; ++k) {
                const int32_t luokka = app.ryh[k].idnro;
                const Taulu uusi = taulu(palautaHTMLlukkari(app, lajiRyhma, luokka));
                EXPECT_EQ(muualla(app, ajat, muoto, luokka, uusi), std::vector<std::string>{});
                const VanhaLukkari vanha = palautaHTMLlukkariVanha(app, app.ryh, luokka, {});
                ASSERT_TRUE(vanha.virhe.empty()) << vanha.virhe;
                EXPECT_EQ(muualla(app, ajat, muoto, luokka, taulu(vanha.teksti)),
                          std::vector<std::string>{});
            }
        }
}
