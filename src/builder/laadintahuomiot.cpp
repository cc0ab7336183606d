/*
 * Builds the builder's notes for a project and words them for the planner. teeLaadinnanHuomiot
 * lets a builder report on a copy of the project through a collector, then lisaaVaratuilla adds
 * the lessons at unavailable times from the project itself. huomiotTekstina turns the finished
 * notes into lines without looking at the project again. jaamisenTeksti stands apart: it counts
 * straight from the project and gives one sentence. Both wordings go through maaranTeksti to
 * choose between singular and plural.
 */
#include "builder/laadintahuomiot.h"

#include "builder/aikajarjestys.h"
#include "builder/jaaneet.h"
#include "builder/laadinta.h"
#include "model/appdata.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>

namespace
{

std::string ohitusSyyksi(AineenOhitus syy)
{
    switch (syy) {
    case AineenOhitus::eiRyhmaa:
        return tk_kielet::laadinta_ohitus_eiryhmaa();
    case AineenOhitus::tuntimaaraEiTasan:
        return tk_kielet::laadinta_ohitus_eitasan();
    case AineenOhitus::alleKerranViikossa:
        return tk_kielet::laadinta_ohitus_allekerran();
    case AineenOhitus::kerratKatkaistu:
        return tk_kielet::laadinta_ohitus_katkaistu();
    case AineenOhitus::viikkoaPidempi:
        return tk_kielet::laadinta_ohitus_viikko();
    }
    return {};
}

// The singular text comes back as it is, with nothing filled in, so it must word its "one" itself.
// Every other count, 0 included, takes the plural: 3 gives `monta` filled with "3".
std::string maaranTeksti(int64_t n, const std::string& yksi, const std::string& monta)
{
    return n == 1 ? yksi : taytaTeksti(monta, {std::to_string(n)});
}

// The heading over `maara` courses left out for `syy`.
std::string poisjatettyjenOtsikko(AineenOhitus syy, size_t maara)
{
    switch (syy) {
    case AineenOhitus::eiRyhmaa:
        return maaranTeksti(int64_t(maara), tk_kielet::laadinta_pois_eiryhmaa_yksi(),
                            tk_kielet::laadinta_pois_eiryhmaa());
    case AineenOhitus::alleKerranViikossa:
        return maaranTeksti(int64_t(maara), tk_kielet::laadinta_pois_allekerran_yksi(),
                            tk_kielet::laadinta_pois_allekerran());
    // Stands for tuntimaaraEiTasan, but would catch any other reason too, so a reason added to the
    // first loop of lisaaOhitetut needs its own case here.
    default:
        return maaranTeksti(int64_t(maara), tk_kielet::laadinta_pois_eitasan_yksi(),
                            tk_kielet::laadinta_pois_eitasan());
    }
}

std::string esteeksi(ValmistumisEste syy)
{
    switch (syy) {
    case ValmistumisEste::opettajallaLiikaa:
        return tk_kielet::laadinta_este_opettaja();
    case ValmistumisEste::ryhmallaLiikaa:
        return tk_kielet::laadinta_este_ryhma();
    case ValmistumisEste::tilallaLiikaa:
        return tk_kielet::laadinta_este_tila();
    case ValmistumisEste::liikaaKertoja:
        return tk_kielet::laadinta_este_kerrat();
    case ValmistumisEste::liianPitkaJakso:
        return tk_kielet::laadinta_este_jakso();
    case ValmistumisEste::lounasKatkaisee:
        return tk_kielet::laadinta_este_lounas();
    }
    return {};
}

// The courses left out, each reason under a heading that says what is wrong
// and what to do; those cut short name their reason on their line.
void lisaaOhitetut(const LaadinnanHuomiot& h, std::vector<std::string>& rivit)
{
    // The order of this list is the order of the headings. A reason named neither here nor in the
    // loop below would give no line at all.
    for (const AineenOhitus syy : {AineenOhitus::tuntimaaraEiTasan, AineenOhitus::eiRyhmaa,
                                   AineenOhitus::alleKerranViikossa}) {
        // The names are gathered before the heading is written, because the heading needs their
        // number: two courses without a class give one heading for 2 and two indented lines.
        std::vector<std::string> nimet;
        for (const auto& [nimi, s] : h.ohitetut)
            if (s == syy)
                nimet.push_back("    " + nimi);
        if (!nimet.empty()) {
            rivit.push_back(poisjatettyjenOtsikko(syy, nimet.size()));
            rivit.insert(rivit.end(), nimet.begin(), nimet.end());
        }
    }
    // These courses still get placements, only fewer or shorter than asked, so they stay out of
    // the headings for courses left out.
    for (const auto& [nimi, syy] : h.ohitetut)
        if (syy == AineenOhitus::kerratKatkaistu || syy == AineenOhitus::viikkoaPidempi)
            rivit.push_back(nimi + ": " + ohitusSyyksi(syy));
}

} // namespace

LaadinnanHuomiot teeLaadinnanHuomiot(const AppData& app)
{
    LaadinnanHuomiot h;
    // The collector writes into `h` by reference, so `h` must outlive it, and the reports land in
    // the notes as the builder makes them.
    HuomioidenKeraaja keraaja(h);
    // The project is const here while the run below takes one it may change, so the builder gets a
    // copy.
    AppData kopio = app;
    // One builder tells both, on the week in time order; the names it
    // gives are of courses and resources, which the order leaves as they are.
    ajaAikajarjestyksessa(kopio, [&](AppData& a) {
        LaadinnanTila tila;
        Laadinta l(a, tila, nullptr, &keraaja);
        l.ilmoitaAlussa();
        // Made into text inside the callback, while the builder and the week in time order both
        // still exist; only strings leave it.
        h.jaaneet = jaaneetRiveina(a, l.jaaneet());
    });
    lisaaVaratuilla(app, h);
    return h;
}

// Both fields are replaced rather than added to, so this can be called again on the same notes
// after the placements change. The number counts placements, while the lines are made per course,
// so the two need not agree.
void lisaaVaratuilla(const AppData& app, LaadinnanHuomiot& h)
{
    const std::vector<int32_t> osut = osutVarattuinaAikoina(app);
    h.varatuilla = int32_t(osut.size());
    h.varatuillaAineet = varatuillaRiveina(app, osut);
}

std::string huomiotTekstina(const LaadinnanHuomiot& h)
{
    std::vector<std::string> rivit;
    lisaaOhitetut(h, rivit);
    for (const auto& [nimi, syy] : h.esteet)
        rivit.push_back(nimi + ": " + esteeksi(syy));
    // Other kinds of warning stay in the notes but give no line. Nothing is put between the number
    // and the text, so any space must come from the text.
    for (const auto& [laji, luku] : h.varoitukset)
        if (laji == LaadintaVaroitus::liikaaPaivia)
            rivit.push_back(std::to_string(luku) + tk_kielet::laadinta_liikaa_paivia());
    if (h.sisainenVirhe)
        rivit.push_back(tk_kielet::laadinta_sisainen_virhe());
    if (h.varatuilla > 0)
        rivit.push_back(maaranTeksti(h.varatuilla, tk_kielet::laadinta_varatulla_otsikko_yksi(),
                                     tk_kielet::laadinta_varatulla_otsikko()));
    for (const std::string& rivi : h.varatuillaAineet)
        rivit.push_back("    " + rivi);
    if (!h.jaaneet.empty())
        rivit.push_back(tk_kielet::laadinta_jaaneet_otsikko());
    for (const std::string& rivi : h.jaaneet)
        rivit.push_back("    " + rivi);
    std::string teksti;
    // The line break goes before every line but the first, so the text has none at its end and no
    // lines give an empty string.
    for (size_t i = 0; i < rivit.size(); ++i)
        teksti += (i > 0 ? "\n" : "") + rivit[i];
    return teksti;
}

std::string jaamisenTeksti(const AppData& app)
{
    // Counts placements, and each period of a block is one: a double lesson without a time adds 2.
    const int64_t ajatta = std::count_if(app.osut.begin(), app.osut.end(),
                                         [](const osuma& o) { return o.aikatauluID < 1; });
    const auto [kursseja, jaksoja] = puuttuvatKurssit(app);
    namespace k = tk_kielet;
    // Both parts are worded before it is known which are needed; one worded for 0 is never shown,
    // as the branches below test the counts first.
    const std::string jaksot =
        maaranTeksti(jaksoja, k::lukkarinLuonti_poisjaksot_yksi(), k::lukkarinLuonti_poisjaksot());
    const std::string tunnit =
        maaranTeksti(ajatta, k::lukkarinLuonti_ajattomat_yksi(), k::lukkarinLuonti_ajattomat());
    if (jaksoja > 0 && ajatta > 0)
        return taytaTeksti(k::lukkarinLuonti_jaivat_ajatta(), {jaksot, tunnit});
    // `jaksot` already carries its number; the sentence around it also has a singular form, so it
    // is chosen by the same count.
    if (jaksoja > 0)
        return taytaTeksti(jaksoja == 1 ? k::lukkarinLuonti_jai_ajatta_yksi()
                                        : k::lukkarinLuonti_jai_ajatta(),
                           {jaksot});
    if (ajatta > 0)
        return maaranTeksti(ajatta, k::lukkarinLuonti_ajatta_yksi(), k::lukkarinLuonti_ajatta());
    // Courses of no periods miss nothing, but they are still not built.
    if (kursseja > 0)
        return maaranTeksti(kursseja, k::lukkarinLuonti_pois_kurssit_yksi(),
                            k::lukkarinLuonti_pois_kurssit());
    return {};
}
