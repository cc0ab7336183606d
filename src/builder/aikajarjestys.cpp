#include "builder/aikajarjestys.h"

#include "builder/laadinta.h"
#include "model/jaksonaika.h"
#include "model/viikko.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace
{

int32_t kuvaa(const std::vector<int32_t>& kartta, int32_t id)
{
    return id >= 1 && size_t(id) <= kartta.size() ? kartta[size_t(id - 1)] : id;
}

void kuvaaVaratut(std::vector<resurssi>& lista, const std::vector<int32_t>& kartta)
{
    for (resurssi& r : lista)
        for (int32_t& a : r.varatutAjat)
            a = kuvaa(kartta, a);
}

} // namespace

JaksojenKartta teeAikajarjestys(const AppData& app)
{
    const Viikko viikko = teeViikko(app);
    const std::vector<ViikonJakso>& jaksot = viikko.jaksot;
    // The periods no lesson may take (a weekday and start listed again, a
    // day past the seventh) go last, so they break no day's run of ids.
    const auto ennen = [](const ViikonJakso& a, const ViikonJakso& b) {
        return std::pair(!a.kaytettava, a.aikaNro) < std::pair(!b.kaytettava, b.aikaNro);
    };
    const auto ajassaEnnen = [](const ViikonJakso& a, const ViikonJakso& b) {
        return a.aikaNro < b.aikaNro;
    };
    if (std::is_sorted(jaksot.begin(), jaksot.end(), ajassaEnnen) ||
        std::is_sorted(jaksot.begin(), jaksot.end(), ennen))
        return {};

    std::vector<size_t> lahteet(jaksot.size());
    std::iota(lahteet.begin(), lahteet.end(), size_t(0));
    std::stable_sort(lahteet.begin(), lahteet.end(),
                     [&](size_t a, size_t b) { return ennen(jaksot[a], jaksot[b]); });
    // A period without a start of its own takes the time of the one listed
    // before it on its day: in the new order it must still read the same.
    std::vector<resurssi> uusiLista;
    uusiLista.reserve(lahteet.size());
    for (size_t k : lahteet)
        uusiLista.push_back(app.tuntiajat[k]);
    const std::vector<JaksonAika> uudetAjat = jaksojenAjat(uusiLista, tunnetutPaivalistat(app));
    for (size_t j = 0; j < lahteet.size(); ++j)
        if (aikaAvain(uudetAjat[j]) != aikaAvain(viikko.ajat[lahteet[j]]))
            return {};

    JaksojenKartta kartta;
    kartta.uudet.resize(lahteet.size());
    kartta.vanhat.resize(lahteet.size());
    for (size_t j = 0; j < lahteet.size(); ++j) {
        kartta.uudet[lahteet[j]] = int32_t(j) + 1;
        kartta.vanhat[j] = int32_t(lahteet[j]) + 1;
    }
    return kartta;
}

void jarjestaJaksot(AppData& app, const JaksojenKartta& kartta)
{
    if (!kartta.kaytossa() || kartta.vanhat.size() != app.tuntiajat.size())
        return;
    std::vector<resurssi> uusiLista;
    uusiLista.reserve(kartta.vanhat.size());
    for (int32_t vanha : kartta.vanhat) {
        uusiLista.push_back(std::move(app.tuntiajat[size_t(vanha - 1)]));
        uusiLista.back().idnro = int32_t(uusiLista.size());
    }
    app.tuntiajat = std::move(uusiLista);
    kuvaaVaratut(app.tuntiajat, kartta.uudet);
    kuvaaVaratut(app.opet, kartta.uudet);
    kuvaaVaratut(app.ryh, kartta.uudet);
    kuvaaVaratut(app.tilat, kartta.uudet);
    kuvaaOsut(app.osut, kartta.uudet);
}

void kuvaaOsut(std::vector<osuma>& osut, const std::vector<int32_t>& kartta)
{
    for (osuma& o : osut)
        o.aikatauluID = kuvaa(kartta, o.aikatauluID);
}

void kuvaaParas(LaadinnanTila& tila, const std::vector<int32_t>& kartta)
{
    for (int32_t& a : tila.paras.kuva.aika)
        a = kuvaa(kartta, a);
}
