/*
 * Writes a set of timetable pages into a folder: the stylesheet if asked for, one page per chosen
 * resource, and last an index that links them. teeHTMLsarja collects ids and names first, so that
 * the total is known, and then makes each page from a shared head, a table from HtmlLukkarit and a
 * shared ending. A failed write ends the export at once with its message in virhe. A cancelled
 * export still gets an index of the pages made so far.
 */
#include "html/sivusto.h"

#include "html/lukkaritaulukko.h"
#include "html/merkit.h"
#include "html/tyylitiedosto.h"
#include "model/appdata.h"
#include "model/levy.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace
{

struct Laji {
    int32_t laji;
    const char* etuliite;
};

// The order in which the pages are written.
constexpr std::array<Laji, 4> lajit = {
    {{lajiOpettaja, "tto"}, {lajiRyhma, "ttr"}, {lajiTila, "ttt"}, {lajiAine, "ttk"}}};

// The two lists run in step: nimet[j] is the link text of tiedostot[j], so both must grow
// together.
struct Sivulista {
    std::vector<std::string> tiedostot;
    std::vector<std::string> nimet; // converted
};

// virhe is set only on failure, to the message, the path and the reason; on success it keeps its
// earlier value.
bool kirjoitaTiedosto(const std::string& kansio, const std::string& nimi,
                      const std::string& sisalto, std::string& virhe)
{
    const std::string polku = (std::filesystem::path(kansio) / nimi).string();
    std::string syy;
    if (kirjoitaUusiTiedosto(polku, sisalto, syy))
        return true;
    virhe = tk_kielet::htmllukkari_ei_kirjoitettu() + polku + ": " + syy;
    return false;
}

// The head shared by the timetable pages and the index: lines 1 to 5, the
// last one ended too.
std::string teeAlku(const std::string& otsikko, const std::string& nimi)
{
    // Both texts go in unescaped, so the caller must convert them first. The result is then ASCII,
    // which reads the same under the charset declared here.
    std::string t;
    t += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r";
    t += "<html>\r";
    t += "<head>\r";
    t += "<title>" + otsikko + " --- " + nimi +
         "</title><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r";
    t += "<link rel=\"stylesheet\" href=\"tkstyle.css\" type=\"text/css\"></head>\r";
    return t;
}

std::string teeIndeksi(const std::string& otsikko, const std::array<Sivulista, 4>& listat)
{
    const std::string indeksiOtsikko =
        koodaaHtmlTekstiksi(tk_kielet::htmllukkari_tee_ryhmille_monikkootsikko());
    // Columns: classes, classrooms, teachers, courses.
    const std::array<std::pair<const Sivulista*, std::string>, 4> sarakkeet = {{
        {&listat[1], tk_kielet::kaikki_resurssimenuvalinnat_item_2()},
        {&listat[2], tk_kielet::kaikki_resurssimenuvalinnat_item_4()},
        {&listat[0], tk_kielet::kaikki_resurssimenuvalinnat_item_1()},
        {&listat[3], tk_kielet::kaikki_resurssimenuvalinnat_item_5()},
    }};
    std::string t = teeAlku(otsikko, indeksiOtsikko);
    t += "<h1>" + indeksiOtsikko + "</h1><table><tr>\r";
    size_t riveja = 0;
    for (const auto& [lista, nimi] : sarakkeet) {
        // A kind without pages gets no column. The row loop below makes the same test; if the two
        // differed, cells would land under the wrong heading.
        if (lista->tiedostot.empty())
            continue;
        riveja = std::max(riveja, lista->tiedostot.size());
        t += "<td class=wd>" + koodaaHtmlTekstiksi(nimi) + "</td>\r";
    }
    t += "</tr>\r";
    // The longest list sets the number of rows and shorter ones are padded: lists of 3 and 1 give
    // three rows, the last two with a blank cell in the second column.
    for (size_t j = 0; j < riveja; ++j) {
        t += "<tr>\r";
        for (const auto& sarake : sarakkeet) {
            const Sivulista& lista = *sarake.first;
            if (lista.tiedostot.empty())
                continue;
            if (j < lista.tiedostot.size())
                t += "<td class=cll><a href=\"" + lista.tiedostot[j] + "\">" + lista.nimet[j] +
                     "</a></td>\r";
            else
                t += "<td class=cll><p>&nbsp;</p></td>\r";
        }
        t += "</tr>\r";
    }
    t += "</table>\r</body>\r</html>";
    return t;
}

// A template because the record tables have different types; it needs just the fields idnro and
// nimi.
template <class Tietue>
void lisaaSivut(const std::vector<Tietue>& tietueet,
                std::vector<std::pair<int32_t, std::string>>& ulos)
{
    for (const Tietue& r : tietueet)
        ulos.emplace_back(r.idnro, r.nimi);
}

} // namespace

HtmlVientiTulos teeHTMLsarja(const AppData& app, const HtmlVientiAsetukset& asetukset,
                             const std::string& kansio, const std::string& paivays,
                             const std::function<bool()>& jatketaanko,
                             const std::function<void(int, int)>& edistyminen)
{
    HtmlVientiTulos tulos;
    const std::string otsikko = koodaaHtmlTekstiksi(tk_kielet::lukkarinaytto_Title());
    const std::string paluu =
        koodaaHtmlTekstiksi(tk_kielet::htmllukkari_tee_ryhmille_paluuteksti());
    // The ending is the same on all timetable pages, so it is built once before the loop.
    const std::string loppu = "<p><a href=\"index.html\">" + paluu + "</a>&nbsp;&nbsp;&nbsp;" +
                              koodaaHtmlTekstiksi(tk_kielet::lukkarinaytto_paivitetty_teksti()) +
                              "&nbsp;" + koodaaHtmlTekstiksi(paivays) + "</p>\r</body>\r</html>";

    // A failure here returns before any page is written.
    if (asetukset.teeCSS &&
        !kirjoitaTiedosto(kansio, "tkstyle.css", teeTyylitiedosto(asetukset), tulos.virhe))
        return tulos;

    // Ids and names come from the records as they are now, so the pages and
    // the index always agree with the tables.
    const std::array<bool, 4> tehdaan = {asetukset.teeOpettajat, asetukset.teeRyhmat,
                                         asetukset.teeTilat, asetukset.teeAineet};
    // Position k means the same kind in lajit, tehdaan, sivut and listat, so a change of order
    // must be made in all of them and in the column choice of teeIndeksi.
    std::array<std::vector<std::pair<int32_t, std::string>>, 4> sivut;
    if (tehdaan[0])
        lisaaSivut(app.opet, sivut[0]);
    if (tehdaan[1])
        lisaaSivut(app.ryh, sivut[1]);
    if (tehdaan[2])
        lisaaSivut(app.tilat, sivut[2]);
    if (tehdaan[3])
        lisaaSivut(app.aineet, sivut[3]);
    // The total is needed before the first page, as edistyminen gets it along with the count of
    // pages done.
    int kaikkiaan = 0;
    for (const auto& s : sivut)
        kaikkiaan += int(s.size());

    // Made once for all pages; it keeps a reference to app, which the callbacks must therefore
    // leave unchanged during the loop.
    const HtmlLukkarit lukkarit(app);
    std::array<Sivulista, 4> listat;
    // The break below leaves only the inner loop; the test of keskeytetty here stops the remaining
    // kinds.
    for (size_t k = 0; k < lajit.size() && !tulos.keskeytetty; ++k) {
        for (const auto& [id, nimi] : sivut[k]) {
            // Asked before each page, so a cancel never leaves a half-made page. An empty function
            // means the export cannot be cancelled.
            if (jatketaanko && !jatketaanko()) {
                tulos.keskeytetty = true;
                break;
            }
            const std::string koodattuNimi = koodaaHtmlTekstiksi(nimi);
            std::string sivu = teeAlku(otsikko, koodattuNimi);
            sivu += lukkarit.taulukko(lajit[k].laji, id);
            sivu += "\r";
            sivu += loppu;
            const std::string tiedosto = lajit[k].etuliite + std::to_string(id) + ".html";
            // Listed before the write, which does no harm: if the write fails, the function
            // returns and no index is made from the lists.
            listat[k].tiedostot.push_back(tiedosto);
            listat[k].nimet.push_back(koodattuNimi);
            if (!kirjoitaTiedosto(kansio, tiedosto, sivu, tulos.virhe))
                return tulos;
            ++tulos.sivuja;
            if (edistyminen)
                edistyminen(tulos.sivuja, kaikkiaan);
        }
    }

    // The lists hold just the pages written, so after a cancel the index has no links to pages
    // that were never reached. A failure shows in virhe, and the index is not counted in sivuja.
    kirjoitaTiedosto(kansio, "index.html", teeIndeksi(otsikko, listat), tulos.virhe);
    return tulos;
}
