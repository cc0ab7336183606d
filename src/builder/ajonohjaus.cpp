#include "builder/ajonohjaus.h"

#include <algorithm>
#include <chrono>

TikinToimi paataTikki(const TikinTiedot& t)
{
    const LaadinnanTila& s = t.tila;
    if (t.lopeta || (t.looppiKaynnissa && s.virheessa))
        return TikinToimi::lopetaPysaytettyna;
    if (!t.looppiKaynnissa || s.tyoKaynnissa)
        return TikinToimi::eiMitaan;
    if (s.lukkarinLuontiEpaOnnistui)
        return t.osujaOn ? TikinToimi::uusiSukupolvi : TikinToimi::aloitaAlusta;
    if (!s.listattu)
        return TikinToimi::aloitaAlusta;
    if (t.osujaOn && s.hyvyyslukema < s.terveysraja)
        return TikinToimi::uusiSukupolvi;
    if (!s.loppurutistuskesken && !s.loppurutistustehty)
        return TikinToimi::loppurutistus;
    if (s.loppurutistustehty && !s.loppurutistuskesken)
        return TikinToimi::lopetaValmiina;
    return TikinToimi::eiMitaan;
}

AjonTulos ajaLaadinta(AppData& app, const AjonAsetukset& asetukset, const std::atomic<bool>* lopeta,
                      LaadinnanTarkkailija* tarkkailija)
{
    using kello = std::chrono::steady_clock;
    const auto alku = kello::now();
    AjonTulos tulos;
    LaadinnanTila tila;
    tila.siemen = asetukset.siemen;
    tila.terveysraja = asetukset.terveysraja;
    Laadinta l(app, tila, lopeta, tarkkailija);
    l.ilmoitaAlussa();

    auto sekunnit = [&] { return std::chrono::duration<double>(kello::now() - alku).count(); };
    auto sukupolvi = [&](bool alusta) {
        ++tulos.sukupolvet;
        // A batch of improvement steps ends at the time cap too.
        if (asetukset.sekunteja > 0)
            l.asetaParannusEra(asetukset.askeliaKerralla,
                               std::max(1e-3, asetukset.sekunteja - sekunnit()));
        else
            l.asetaParannusEra(asetukset.askeliaKerralla, 0);
        if (alusta && app.osut.empty())
            l.osumanluontiLooppi();
        else {
            if (alusta)
                l.nollaaKaikkiAikaIDt();
            l.ajatosumilleLooppi();
        }
        if (tila.lukkarinLuontiEpaOnnistui)
            ++tulos.epaonnistui;
        if (tulos.ensimmainenValmis < 0 && tila.paras.on)
            tulos.ensimmainenValmis = sekunnit();
    };

    // Start never leaves a worse timetable than the one it began with, and
    // goes on with improvement steps when the timetable is complete.
    if (!asetukset.uusi) {
        muistaParas(app.osut, tila);
        tila.lammitysOhi = true;
    }

    if (asetukset.uusi)
        sukupolvi(true);
    for (;;) {
        TikinTiedot t;
        t.lopeta = lopeta && lopeta->load();
        t.looppiKaynnissa = true;
        t.osujaOn = !app.osut.empty();
        t.tila = tila;
        TikinToimi toimi = paataTikki(t);
        if (toimi == TikinToimi::lopetaPysaytettyna) {
            tulos.loppu = tila.virheessa ? AjonTulos::virhe : AjonTulos::pysaytetty;
            break;
        }
        if (toimi == TikinToimi::lopetaValmiina) {
            tulos.loppu = AjonTulos::valmis;
            break;
        }
        if (toimi == TikinToimi::loppurutistus) {
            l.loppurutistusLooppi();
            continue;
        }
        if (toimi == TikinToimi::eiMitaan) {
            // Work marked as running outside a step can only be a fault.
            tulos.loppu = AjonTulos::virhe;
            break;
        }
        if ((asetukset.sukupolviaEnintaan > 0 &&
             tulos.sukupolvet >= asetukset.sukupolviaEnintaan) ||
            (asetukset.sekunteja > 0 && sekunnit() >= asetukset.sekunteja)) {
            tulos.loppu = AjonTulos::katkaistu;
            break;
        }
        sukupolvi(toimi == TikinToimi::aloitaAlusta);
    }
    if (tulos.loppu != AjonTulos::valmis)
        l.listaa();
    tulos.parasPalautettu = palautaParas(app.osut, tila);
    tulos.summat = laskeListaus(app.osut, tila.terveysraja);
    for (const osuma& o : app.osut)
        tulos.ajatta += o.aikatauluID < 1;
    tulos.sekunnit = sekunnit();
    tulos.vaiheet = l.vaiheAjat();
    return tulos;
}
