/*
 * Runs a timetable build as a loop of decisions and actions. paataTikki reads a snapshot of the
 * build state and picks one action, teeToimi carries it out through Laadinta, and the state that
 * work leaves behind steers the next decision. One LaadinnanTila is shared by the driver, Ajo and
 * Laadinta for the whole run. It needs its limit first, then aloitaAjonTila, then the loop; the
 * totals are taken once the kept best has had its chance to return.
 */
#include "builder/ajonohjaus.h"

#include "builder/aikajarjestys.h"
#include "builder/jaaneet.h"

#include <algorithm>
#include <chrono>
#include <limits>

TikinToimi paataTikki(const TikinTiedot& t)
{
    const LaadinnanTila& s = t.tila;
    if (t.lopeta || (t.looppiKaynnissa && s.virheessa))
        return TikinToimi::lopetaPysaytettyna;
    if (!t.looppiKaynnissa || s.tyoKaynnissa)
        return TikinToimi::eiMitaan;
    // Asked before listattu, so a failed generation with placements is retried on them even when
    // nothing has been listed yet.
    if (s.lukkarinLuontiEpaOnnistui)
        return t.osujaOn ? TikinToimi::uusiSukupolvi : TikinToimi::aloitaAlusta;
    if (!s.listattu)
        return TikinToimi::aloitaAlusta;
    // Stands before the squeeze checks, so a mean beneath the limit goes back to generations even
    // after a squeeze. With a limit of 10, a mean of 9.5 runs another generation; 10.0 goes on to
    // the squeeze once jaaneetLoppuun holds.
    if (t.osujaOn && (s.hyvyyslukema < s.terveysraja || !jaaneetLoppuun(s)))
        return TikinToimi::uusiSukupolvi;
    if (!s.loppurutistuskesken && !s.loppurutistustehty)
        return TikinToimi::loppurutistus;
    if (s.loppurutistustehty && !s.loppurutistuskesken)
        return TikinToimi::lopetaValmiina;
    return TikinToimi::eiMitaan;
}

void aloitaJaaneidenLaskenta(LaadinnanTila& tila, const std::vector<osuma>& osut)
{
    tila.jaaneita = jaaneita(osut, tila);
    // Starts at the largest value so that any real count is lower.
    tila.vahitenJaaneita = std::numeric_limits<int32_t>::max();
    tila.listauksiaIlmanVahempia = 0;
    tila.lammityksenJaaneet = 0;
}

void aloitaAjonTila(LaadinnanTila& tila, const AppData& app, bool uusi)
{
    const std::vector<osuma>& osut = app.osut;
    const int32_t varatuilla = uusi ? 0 : int32_t(osutVarattuinaAikoina(app).size());
    tila.paras = {};
    if (!uusi && !osut.empty()) {
        // muistaParas has to follow the clearing of paras above, or the best just kept would be
        // lost.
        if (varatuilla == 0)
            muistaParas(osut, tila);
        tila.hyvyyslukema = laskeListaus(osut, tila.terveysraja).keskiarvo;
        tila.listattu = true;
        // A squeeze of an earlier run says nothing of this one.
        tila.loppurutistustehty = tila.loppurutistuskesken = false;
    }
    tila.lammitysOhi = !uusi && varatuilla == 0 && lukkariValmis(osut, tila);
    tila.ilmanUuttaParasta = 0;
    aloitaJaaneidenLaskenta(tila, osut);
    // Added after aloitaJaaneidenLaskenta, which overwrites jaaneita: 3 lessons without a time and
    // 2 at unavailable times give 5.
    tila.jaaneita += varatuilla;
    tila.askelKoko = 0.0;
}

namespace
{

using kello = std::chrono::steady_clock;

// One run: its builder, the state that lives from one generation to the
// next and the figures gathered so far.
struct Ajo {
    AppData& app;
    const AjonAsetukset& asetukset;
    const kello::time_point alku;
    AjonTulos& tulos;
    LaadinnanTila& tila;
    Laadinta& l;

    double sekunnit() const { return std::chrono::duration<double>(kello::now() - alku).count(); }

    void sukupolvi(bool alusta)
    {
        ++tulos.sukupolvet;
        // A batch of improvement steps ends at the time cap too.
        if (asetukset.sekunteja > 0)
            l.asetaParannusEra(asetukset.askeliaKerralla,
                               std::max(1e-3, asetukset.sekunteja - sekunnit()));
        else
            l.asetaParannusEra(asetukset.askeliaKerralla, 0);
        // Starting over makes the placements afresh from the courses.
        if (alusta)
            l.osumanluontiLooppi();
        else
            l.ajatosumilleLooppi();
        if (tila.lukkarinLuontiEpaOnnistui)
            ++tulos.epaonnistui;
        if (tulos.ensimmainenValmis < 0 && tila.paras.on && tila.paras.jaaneita == 0)
            tulos.ensimmainenValmis = sekunnit();
    }

    // Carries out what a tick decided; false when the run ends here, with
    // the way it ended in tulos.loppu.
    bool teeToimi(TikinToimi toimi)
    {
        if (toimi == TikinToimi::lopetaPysaytettyna) {
            // A fault outranks a stop request when both are set.
            tulos.loppu = tila.virheessa ? AjonTulos::virhe : AjonTulos::pysaytetty;
            return false;
        }
        if (toimi == TikinToimi::lopetaValmiina) {
            tulos.loppu = AjonTulos::valmis;
            return false;
        }
        if (toimi == TikinToimi::loppurutistus) {
            l.loppurutistusLooppi();
            return true;
        }
        // The driver loops without waiting, so an idle tick would meet the same state again and
        // never end.
        if (toimi == TikinToimi::eiMitaan) {
            // Work marked as running outside a step can only be a fault.
            tulos.loppu = AjonTulos::virhe;
            return false;
        }
        // Caps are tested only ahead of a further generation, so a squeeze or a finish still goes
        // through once a cap is reached.
        if ((asetukset.sukupolviaEnintaan > 0 &&
             tulos.sukupolvet >= asetukset.sukupolviaEnintaan) ||
            (asetukset.sekunteja > 0 && sekunnit() >= asetukset.sekunteja)) {
            tulos.loppu = AjonTulos::katkaistu;
            return false;
        }
        sukupolvi(toimi == TikinToimi::aloitaAlusta);
        return true;
    }
};

AjonTulos ajaJarjestetylla(AppData& app, const AjonAsetukset& asetukset,
                           const std::atomic<bool>* lopeta, LaadinnanTarkkailija* tarkkailija)
{
    const auto alku = kello::now();
    AjonTulos tulos;
    LaadinnanTila tila;
    tila.siemen = asetukset.siemen;
    // Must be set before aloitaAjonTila, which lists the opening placements against this limit.
    tila.terveysraja = asetukset.terveysraja;
    Laadinta l(app, tila, lopeta, tarkkailija);
    l.tarkistaAskeleet(asetukset.tarkistaAskeleet);
    l.ilmoitaAlussa();
    Ajo ajo{app, asetukset, alku, tulos, tila, l};

    // Start never leaves a worse timetable than the one it began with.
    aloitaAjonTila(tila, app, asetukset.uusi);
    // This first generation runs ahead of any tick, so the cap test in teeToimi does not apply to
    // it.
    if (asetukset.uusi)
        ajo.sukupolvi(true);
    for (;;) {
        TikinTiedot t;
        t.lopeta = lopeta && lopeta->load();
        t.looppiKaynnissa = true;
        t.osujaOn = !app.osut.empty();
        t.tila = tila;
        if (!ajo.teeToimi(paataTikki(t)))
            break;
    }
    if (tulos.loppu != AjonTulos::valmis)
        l.listaa();
    // May change the placements, so the totals and the count without a period come after it.
    tulos.parasPalautettu = palautaParas(app.osut, tila);
    tulos.summat = laskeListaus(app.osut, tila.terveysraja);
    for (const osuma& o : app.osut)
        tulos.ajatta += o.aikatauluID < 1;
    tulos.sekunnit = ajo.sekunnit();
    tulos.vaiheet = l.vaiheAjat();
    return tulos;
}

} // namespace

AjonTulos ajaLaadinta(AppData& app, const AjonAsetukset& asetukset, const std::atomic<bool>* lopeta,
                      LaadinnanTarkkailija* tarkkailija)
{
    // The run must work on jarjestetty, the data handed to the callback, and not on app.
    return ajaAikajarjestyksessa(app, [&](AppData& jarjestetty) {
        return ajaJarjestetylla(jarjestetty, asetukset, lopeta, tarkkailija);
    });
}
