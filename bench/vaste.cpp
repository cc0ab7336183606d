// tuntikaari-bench responsiveness [--size small|medium|large] [--seed N]
// [--generations G]: what keeps the builder window from answering during a
// run on a generated school. The main thread's share of each generation (the
// copy of the project handed to the worker, the result taken back, the list
// rows of the tick) must stay under 250 ms, and a stop must end the worker's
// generation within 500 ms. Prints the longest of each; exits 1 when either
// is over.
#include "komennot.h"

#include "support/koulugeneraattori.h"
#include "builder/laadinta.h"
#include "model/appdata.h"
#include "settings/preferenssit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace
{

using Kello = std::chrono::steady_clock;

double ms(Kello::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

constexpr double paasaikeenRajaMs = 250;
constexpr double pysaytyksenRajaMs = 500;

int kaytto()
{
    std::fprintf(stderr, "usage: tuntikaari-bench responsiveness [--size small|medium|large] "
                         "[--seed N] [--generations G]\n");
    return 1;
}

} // namespace

static BenchKomento rekisteroi(
    "responsiveness", "[--size small|medium|large] [--seed N] [--generations G]",
    [](const std::vector<std::string>& a) {
        KoulunKoko koko = KoulunKoko::keski;
        uint64_t siemen = 5, sukupolvia = 20;
        if (a.size() % 2 != 0)
            return kaytto();
        for (size_t i = 0; i + 1 < a.size(); i += 2) {
            bool kelpaa = true;
            if (a[i] == "--size")
                kelpaa = koulunKokoTekstista(a[i + 1], koko);
            else if (a[i] == "--seed")
                kelpaa = lueKokonaisluku(a[i + 1], siemen);
            else if (a[i] == "--generations")
                kelpaa = lueKokonaisluku(a[i + 1], sukupolvia) && sukupolvia > 0;
            else
                kelpaa = false;
            if (!kelpaa)
                return kaytto();
        }
        AppData app;
        asetaPreffienOletukset(app); // as a new installation has them
        teeKoulu(app, koko, siemen);
        app.g_paivalista_taysi =
            "Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai";
        LaadinnanTila tila;
        tila.terveysraja = 40; // out of reach: every generation runs whole
        tila.siemen = siemen;
        {
            Laadinta luonti(app, tila);
            luonti.osumanluontiLooppi();
        }

        double pisinPaasaie = 0, pisinPysaytys = 0, sukupolvetMs = 0;
        double edellinenMs = 0;
        uint64_t kokonaiset = 0;
        for (uint64_t s = 0; s < sukupolvia; ++s) {
            const Kello::time_point alku = Kello::now();
            AppData kopio = app;
            LaadinnanTila tyonTila = tila;
            double paasaie = ms(Kello::now() - alku);

            // Every other generation is stopped part way, at a point that
            // moves through the length of the whole one before it.
            std::atomic<bool> lopeta{false};
            std::thread tyo([&] {
                Laadinta l(kopio, tyonTila, &lopeta);
                l.ajatosumilleLooppi();
            });
            if (s % 2 == 1) {
                const double osuus = double(s / 2 % 9 + 1) / 10;
                std::this_thread::sleep_for(
                    std::chrono::duration<double, std::milli>(osuus * edellinenMs));
                const Kello::time_point pyynto = Kello::now();
                lopeta = true;
                tyo.join();
                pisinPysaytys = std::max(pisinPysaytys, ms(Kello::now() - pyynto));
            } else {
                const Kello::time_point tyonAlku = Kello::now();
                tyo.join();
                edellinenMs = ms(Kello::now() - tyonAlku);
                sukupolvetMs += edellinenMs;
                ++kokonaiset;
            }

            const Kello::time_point takaisin = Kello::now();
            app.osut = std::move(kopio.osut);
            tila = std::move(tyonTila);
            std::vector<std::vector<std::string>> rivit;
            rivit.reserve(app.osut.size());
            for (const osuma& o : app.osut)
                rivit.push_back(listausRivi(o));
            paasaie += ms(Kello::now() - takaisin);
            pisinPaasaie = std::max(pisinPaasaie, paasaie);
        }
        const bool hyva = pisinPaasaie < paasaikeenRajaMs && pisinPysaytys < pysaytyksenRajaMs;
        std::printf(
            "placements=%zu generations=%llu generation-mean-ms=%.1f main-thread-max-ms=%.1f "
            "(limit %.0f) stop-max-ms=%.1f (limit %.0f) %s\n",
            app.osut.size(), static_cast<unsigned long long>(sukupolvia),
            kokonaiset ? sukupolvetMs / double(kokonaiset) : 0.0, pisinPaasaie, paasaikeenRajaMs,
            pisinPysaytys, pysaytyksenRajaMs, hyva ? "ok" : "TOO SLOW");
        return hyva ? 0 : 1;
    });
