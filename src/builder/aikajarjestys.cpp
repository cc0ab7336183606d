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
    // Only a week whose ids are its places in time is built as it is; so is
    // one the order below leaves in place.
    if (viikko.aikajarjestyksessa())
        return {};
    const std::vector<int32_t> lahteet = viikko.aikajarjestys();
    bool paikallaan = true;
    for (size_t j = 0; j < lahteet.size() && paikallaan; ++j)
        paikallaan = lahteet[j] == int32_t(j);
    if (paikallaan)
        return {};

    // A period without a day word stands on the day of the one listed before
    // it, which in time order may be another day's: in the copy it takes
    // the word its day's periods have. A period without a start of its own
    // takes the time of the one listed before it on its day. In the new
    // order each must still read the same.
    JaksojenKartta kartta;
    std::vector<resurssi> uusiLista;
    uusiLista.reserve(lahteet.size());
    kartta.nimet.reserve(lahteet.size());
    for (int32_t k : lahteet) {
        uusiLista.push_back(app.tuntiajat[size_t(k)]);
        std::string nimi = uusiLista.back().apunimi.str();
        if (paivaSana(nimi).empty())
            for (const Paivaruni& runi : viikko.runit)
                if (runi.paiva == viikko.ajat[size_t(k)].paiva && !runi.etuliite.empty()) {
                    nimi = runi.etuliite + " " + nimi;
                    uusiLista.back().apunimi = nimi;
                    break;
                }
        kartta.nimet.push_back(std::move(nimi));
    }
    const std::vector<JaksonAika> uudetAjat = jaksojenAjat(uusiLista, tunnetutPaivalistat(app));
    for (size_t j = 0; j < lahteet.size(); ++j)
        if (aikaAvain(uudetAjat[j]) != aikaAvain(viikko.ajat[size_t(lahteet[j])]))
            return {};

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
        if (uusiLista.size() <= kartta.nimet.size())
            uusiLista.back().apunimi = kartta.nimet[uusiLista.size() - 1];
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
