// The builder fed a hostile project: it must make placements whose ids are
// their positions and whose period ids lie in the week (a period's id is its
// place in the week, whatever its record says), keep that through a few
// generations and the squeeze, and a stopped generation must leave the
// timetable as it found it. Sizes and generations are capped per input.
#include "builder/laadinta.h"
#include "vaatimus.h"
#include "vihamielinen.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

struct Kuva {
    std::vector<int32_t> aika, terveys;
    std::vector<std::string> paiva;
    bool operator==(const Kuva&) const = default;
};

Kuva otaKuva(const std::vector<osuma>& osut)
{
    Kuva k;
    for (const osuma& o : osut) {
        k.aika.push_back(o.aikatauluID);
        k.terveys.push_back(o.terveys);
        k.paiva.push_back(o.viikonpaiva);
    }
    return k;
}

void tarkistaOsumat(const AppData& app)
{
    const auto jaksoja = static_cast<int32_t>(app.tuntiajat.size());
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        TK_VAADI(o.osumaID == static_cast<int32_t>(i));
        TK_VAADI(o.aikatauluID >= 0 && o.aikatauluID <= jaksoja);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider d(data, size);
    VihamielisetRajat rajat;
    rajat.jaksoja = 20;
    rajat.aineita = 10;
    rajat.resursseja = 6;
    rajat.tekstinPituus = 12;
    AppData app;
    teeVihamielinenProjekti(d, app, rajat);
    LaadinnanTila tila;
    tila.siemen = d.ConsumeIntegral<uint64_t>();
    tila.terveysraja = d.ConsumeIntegralInRange<int>(-5, 40);
    const int sukupolvia = d.ConsumeIntegralInRange<int>(0, 3);
    const bool rutistus = d.ConsumeBool();

    std::atomic<bool> lopeta{false};
    LaadinnanTarkkailija tarkkailija;
    Laadinta l(app, tila, &lopeta, &tarkkailija);
    l.ilmoitaAlussa();
    l.osumanluontiLooppi();
    tarkistaOsumat(app);
    for (int k = 0; k < sukupolvia && !tila.virheessa; ++k) {
        l.ajatosumilleLooppi();
        tarkistaOsumat(app);
    }
    if (rutistus && !tila.virheessa) {
        l.loppurutistusLooppi();
        tarkistaOsumat(app);
    }
    l.listaa();
    for (int32_t i :
         {-1, 0, static_cast<int32_t>(app.osut.size()) / 2, static_cast<int32_t>(app.osut.size())})
        annaAikaYksittaiselleOsumalle(app, i);

    // A generation stopped before it starts changes nothing.
    const Kuva ennen = otaKuva(app.osut);
    lopeta = true;
    l.ajatosumilleLooppi();
    TK_VAADI(otaKuva(app.osut) == ennen);
    return 0;
}
