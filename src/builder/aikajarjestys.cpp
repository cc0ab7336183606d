#include "builder/aikajarjestys.h"

#include "builder/laadinta.h"
#include "model/jaksonaika.h"
#include "model/viikko.h"

#include <algorithm>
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
    // A week listed in time order, a time given twice right after its
    // first, is built as it is: the builder reads the repeats where they
    // stand. So is one the order below leaves in place.
    const std::vector<ViikonJakso>& jaksot = viikko.jaksot;
    const auto ajassaEnnen = [](const ViikonJakso& a, const ViikonJakso& b) {
        return a.aikaNro < b.aikaNro;
    };
    if (std::is_sorted(jaksot.begin(), jaksot.end(), ajassaEnnen))
        return {};
    const std::vector<int32_t> lahteet = viikko.aikajarjestys();
    bool paikallaan = true;
    for (size_t j = 0; j < lahteet.size() && paikallaan; ++j)
        paikallaan = lahteet[j] == int32_t(j);
    if (paikallaan)
        return {};

    // A period without a start of its own takes the time of the one listed
    // before it on its day: in the new order it must still read the same.
    std::vector<resurssi> uusiLista;
    uusiLista.reserve(lahteet.size());
    for (int32_t k : lahteet)
        uusiLista.push_back(app.tuntiajat[size_t(k)]);
    const std::vector<JaksonAika> uudetAjat = jaksojenAjat(uusiLista, tunnetutPaivalistat(app));
    for (size_t j = 0; j < lahteet.size(); ++j)
        if (aikaAvain(uudetAjat[j]) != aikaAvain(viikko.ajat[size_t(lahteet[j])]))
            return {};

    JaksojenKartta kartta;
    kartta.uudet.resize(lahteet.size());
    kartta.vanhat.resize(lahteet.size());
    for (size_t j = 0; j < lahteet.size(); ++j) {
        kartta.uudet[size_t(lahteet[j])] = int32_t(j) + 1;
        kartta.vanhat[j] = lahteet[j] + 1;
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
