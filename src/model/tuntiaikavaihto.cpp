#include "model/tuntiaikavaihto.h"

#include "model/tekstiapu.h"
#include "model/viikko.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace
{

// The new period each old period id takes, when it has one.
class Parit
{
  public:
    Parit(const std::vector<resurssi>& vanhat, const std::vector<JaksonAika>& vanhatAjat,
          const std::vector<JaksonAika>& uudetAjat)
        : uusia_(int32_t(uudetAjat.size()))
    {
        std::map<AikaAvain, std::vector<int32_t>> uudet;
        for (size_t k = 0; k < uudetAjat.size(); ++k)
            uudet[aikaAvain(uudetAjat[k])].push_back(int32_t(k) + 1);
        std::map<AikaAvain, size_t> kaytetty;
        for (size_t k = 0; k < vanhat.size(); ++k) {
            vanhat_.insert(vanhat[k].idnro);
            const AikaAvain a = aikaAvain(vanhatAjat[k]);
            const auto ehdokkaat = uudet.find(a);
            const size_t n = kaytetty[a]++;
            if (ehdokkaat != uudet.end() && n < ehdokkaat->second.size())
                parit_.try_emplace(vanhat[k].idnro, ehdokkaat->second[n]);
        }
    }

    // An id that names no old period (none, or one the old week never had)
    // keeps what it means by position: the new period there, if any.
    std::optional<int32_t> uusi(int32_t id) const
    {
        const auto pari = parit_.find(id);
        if (pari != parit_.end())
            return pari->second;
        if (id <= 0 || (!vanhat_.count(id) && id <= uusia_))
            return id;
        return std::nullopt;
    }

  private:
    std::unordered_map<int32_t, int32_t> parit_;
    std::unordered_set<int32_t> vanhat_;
    int32_t uusia_ = 0;
};

void siirraVaratut(AppData& app, const Parit& parit, TuntiaikaVaihto& v)
{
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila}) {
        for (resurssi& r : *app.resurssitLajille(laji)) {
            std::vector<int32_t> jaljelle;
            for (int32_t aika : r.varatutAjat) {
                const std::optional<int32_t> uusi = parit.uusi(aika);
                if (!uusi) {
                    ++v.korjaus.varatutAjat;
                    continue;
                }
                v.siirretytVaratut += *uusi != aika;
                jaljelle.push_back(*uusi);
            }
            r.varatutAjat = jaljelle;
        }
    }
}

// The placements of each lesson block in order: a link to a later placement
// that links back joins it to the block of the one before.
std::vector<std::vector<size_t>> lohkot(const std::vector<osuma>& osut)
{
    const std::vector<size_t> alku = lohkojenAlut(osut);
    std::vector<std::vector<size_t>> lohkot;
    std::vector<size_t> lohkoAlusta(osut.size(), SIZE_MAX);
    for (size_t i = 0; i < osut.size(); ++i) {
        size_t& l = lohkoAlusta[alku[i]];
        if (l == SIZE_MAX) {
            l = lohkot.size();
            lohkot.emplace_back();
        }
        lohkot[l].push_back(i);
    }
    return lohkot;
}

// A week's periods by position with each one's place in time order (ties
// in list order), so a list typed out of order still has its days' runs.
struct Ajat {
    explicit Ajat(const std::vector<JaksonAika>& a) : ajat(a), sija(a.size())
    {
        const std::vector<int32_t> jarjestys = aikajarjestys(a);
        for (size_t k = 0; k < jarjestys.size(); ++k)
            sija[size_t(jarjestys[k])] = int32_t(k);
    }
    const std::vector<JaksonAika>& ajat;
    std::vector<int32_t> sija;
};

// Do the periods follow each other in time on one day? Ids are positions in
// the week.
bool perakkain(const std::vector<int32_t>& idt, const Ajat& viikko)
{
    for (size_t k = 1; k < idt.size(); ++k) {
        const int32_t a = idt[k - 1], b = idt[k];
        if (a < 1 || b < 1 || size_t(a) > viikko.ajat.size() || size_t(b) > viikko.ajat.size() ||
            viikko.sija[size_t(b - 1)] != viikko.sija[size_t(a - 1)] + 1 ||
            viikko.ajat[size_t(a - 1)].paiva != viikko.ajat[size_t(b - 1)].paiva)
            return false;
    }
    return true;
}

// A period id as the position in the old week, for the test above.
std::vector<int32_t> paikoiksi(const std::vector<int32_t>& idt,
                               const std::unordered_map<int32_t, int32_t>& paikat)
{
    std::vector<int32_t> p;
    for (int32_t id : idt) {
        const auto l = paikat.find(id);
        p.push_back(l == paikat.end() ? 0 : l->second);
    }
    return p;
}

struct Vanha {
    const Parit& parit;
    const std::unordered_map<int32_t, int32_t>& paikat;
    const Ajat& ajat;
};

void siirraLohko(std::vector<osuma>& osut, const std::vector<size_t>& lohko, const Vanha& vanha,
                 const Ajat& uudetAjat, TuntiaikaVaihto& v)
{
    std::vector<int32_t> ennen, jalkeen;
    bool puuttuu = false;
    for (size_t i : lohko) {
        const int32_t id = osut[i].aikatauluID;
        const std::optional<int32_t> uusi = vanha.parit.uusi(id);
        puuttuu = puuttuu || !uusi;
        ennen.push_back(id);
        jalkeen.push_back(uusi.value_or(0));
    }
    // A block placed whole that stood together stands together or not at all.
    const bool kokonaan =
        std::all_of(ennen.begin(), ennen.end(), [](int32_t id) { return id > 0; });
    const bool hajosi = !puuttuu && kokonaan &&
                        perakkain(paikoiksi(ennen, vanha.paikat), vanha.ajat) &&
                        !perakkain(jalkeen, uudetAjat);
    for (size_t k = 0; k < lohko.size(); ++k) {
        osuma& o = osut[lohko[k]];
        if (puuttuu || hajosi) {
            if (o.aikatauluID != 0)
                ++(puuttuu ? v.korjaus.ajattomat : v.hajonneet);
            o.aikatauluID = 0;
            o.terveys = 0;
            o.viikonpaiva.clear();
        } else if (o.aikatauluID != jalkeen[k]) {
            o.aikatauluID = jalkeen[k];
            ++v.siirretyt;
        }
    }
}

} // namespace

TuntiaikaVaihto vaihdaTuntiajat(AppData& app, std::vector<resurssi> jaksot,
                                const std::vector<std::string>& paivalistat)
{
    for (size_t k = 0; k < jaksot.size(); ++k)
        jaksot[k].idnro = int32_t(k) + 1;
    const std::vector<JaksonAika> vanhatAjat = jaksojenAjat(app.tuntiajat, paivalistat);
    const std::vector<JaksonAika> uudetAjat = jaksojenAjat(jaksot, paivalistat);
    const Parit parit(app.tuntiajat, vanhatAjat, uudetAjat);
    std::unordered_map<int32_t, int32_t> paikat;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        paikat.try_emplace(app.tuntiajat[k].idnro, int32_t(k) + 1);

    TuntiaikaVaihto v;
    siirraVaratut(app, parit, v);
    const Ajat vanhaViikko(vanhatAjat), uusiViikko(uudetAjat);
    const Vanha vanha{parit, paikat, vanhaViikko};
    for (const std::vector<size_t>& lohko : lohkot(app.osut))
        siirraLohko(app.osut, lohko, vanha, uusiViikko, v);
    v.korjaus.osumat = v.korjaus.ajattomat + v.hajonneet;
    // A timetable of the file the project was read from still names the
    // file's ids: they follow their periods to the new week.
    if (!app.luetutJaksoIdt.empty()) {
        std::vector<int32_t> luetut(jaksot.size());
        for (size_t p = 0; p < app.luetutJaksoIdt.size(); ++p)
            if (const std::optional<int32_t> uusi = parit.uusi(int32_t(p) + 1);
                uusi && *uusi >= 1 && size_t(*uusi) <= luetut.size())
                luetut[size_t(*uusi - 1)] = app.luetutJaksoIdt[p];
        app.luetutJaksoIdt = std::move(luetut);
    }
    app.tuntiajat = std::move(jaksot);
    return v;
}

std::string tuntiaikavaihdonRivit(const TuntiaikaVaihto& v)
{
    std::string rivit = korjauksenRivit(v.korjaus);
    if (v.hajonneet > 0)
        rivit +=
            '\n' + taytaTeksti(tk_kielet::viitekorjaus_hajonneet(), {std::to_string(v.hajonneet)});
    return rivit;
}
