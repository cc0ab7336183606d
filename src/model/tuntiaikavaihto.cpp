#include "model/tuntiaikavaihto.h"

#include "model/tekstiapu.h"
#include "model/viikko.h"
#include "texts/taytto.h"
#include "texts/tekstihaku.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace
{

// The number of the one weekday of the list whose prefix is sana; 0 when
// none or several are.
int32_t paivaListalla(const std::string& lista, const std::string& sana)
{
    const std::vector<std::string> nimet = pilko(lista, ',');
    if (nimet.size() < 2)
        return 0;
    int32_t loydetty = 0;
    for (size_t k = 0; k < nimet.size() && k < size_t(viikonpaivia); ++k) {
        if (!samaPaivasana(paivaEtuliite(nimet[k]), sana))
            continue;
        if (loydetty > 0)
            return 0;
        loydetty = int32_t(k) + 1;
    }
    return loydetty;
}

// The day word of a full name: its first two characters before a blank;
// none without a blank.
std::string paivanSana(const std::string& apunimi)
{
    const size_t tyhja = apunimi.find(' ');
    return tyhja == std::string::npos ? std::string() : paivaEtuliite(apunimi.substr(0, tyhja));
}

bool numero(char c)
{
    return c >= '0' && c <= '9';
}

// "8:00-8:45", "08.00—08.45": the start as "08:00"; any other time text up
// to its first dash or blank.
std::string alkuaika(const std::string& apunimi)
{
    const size_t tyhja = apunimi.find(' ');
    if (tyhja == std::string::npos)
        return {};
    std::string aika = apunimi.substr(tyhja + 1);
    aika = aika.substr(0, aika.find_first_of(" -\xE2")); // \xE2 opens an en or em dash
    size_t i = 0;
    int32_t tunnit = 0, minuutit = 0;
    while (i < aika.size() && i < 2 && numero(aika[i]))
        tunnit = tunnit * 10 + (aika[i++] - '0');
    if (i == 0 || i + 3 != aika.size() || (aika[i] != ':' && aika[i] != '.') ||
        !numero(aika[i + 1]) || !numero(aika[i + 2]))
        return aika;
    minuutit = (aika[i + 1] - '0') * 10 + (aika[i + 2] - '0');
    const auto kaksi = [](int32_t n) {
        return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
    };
    return kaksi(tunnit) + ":" + kaksi(minuutit);
}

std::string avain(const JaksonAika& a)
{
    return std::to_string(a.paiva) + '\n' + a.alku;
}

// The new period each old period id takes, when it has one.
class Parit
{
  public:
    Parit(const std::vector<resurssi>& vanhat, const std::vector<JaksonAika>& vanhatAjat,
          const std::vector<JaksonAika>& uudetAjat)
        : uusia_(int32_t(uudetAjat.size()))
    {
        std::unordered_map<std::string, std::vector<int32_t>> uudet;
        for (size_t k = 0; k < uudetAjat.size(); ++k)
            uudet[avain(uudetAjat[k])].push_back(int32_t(k) + 1);
        std::unordered_map<std::string, size_t> kaytetty;
        for (size_t k = 0; k < vanhat.size(); ++k) {
            vanhat_.insert(vanhat[k].idnro);
            const std::string a = avain(vanhatAjat[k]);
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
    std::vector<size_t> alku(osut.size());
    for (size_t i = 0; i < osut.size(); ++i)
        alku[i] = i;
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t s = osut[i].yhteistunnitSeuraava;
        if (s > int32_t(i) && size_t(s) < osut.size() &&
            osut[size_t(s)].yhteistunnitEdellinen == int32_t(i))
            alku[size_t(s)] = alku[i];
    }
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

// Do the periods follow each other on one day? Ids are positions in ajat.
bool perakkain(const std::vector<int32_t>& idt, const std::vector<JaksonAika>& ajat)
{
    for (size_t k = 1; k < idt.size(); ++k) {
        const int32_t a = idt[k - 1], b = idt[k];
        if (a < 1 || b != a + 1 || size_t(b) > ajat.size() ||
            ajat[size_t(a - 1)].paiva != ajat[size_t(b - 1)].paiva)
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
    const std::vector<JaksonAika>& ajat;
};

void siirraLohko(std::vector<osuma>& osut, const std::vector<size_t>& lohko, const Vanha& vanha,
                 const std::vector<JaksonAika>& uudetAjat, TuntiaikaVaihto& v)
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

std::vector<std::string> tunnetutPaivalistat(const AppData& app)
{
    std::vector<std::string> listat{tk_kielet::Viikonpaivalista()};
    for (std::string& lista : tekstihaku::kaikkiPaivalistat())
        listat.push_back(std::move(lista));
    listat.push_back(app.g_paivalista_taysi);
    return listat;
}

std::vector<JaksonAika> jaksojenAjat(const std::vector<resurssi>& jaksot,
                                     const std::vector<std::string>& paivalistat)
{
    std::vector<JaksonAika> ajat;
    ajat.reserve(jaksot.size());
    std::unordered_map<std::string, int32_t> paivat;
    int32_t edellinen = 0;
    for (const resurssi& jakso : jaksot) {
        JaksonAika a;
        a.alku = alkuaika(jakso.apunimi);
        const std::string sana = paivanSana(jakso.apunimi);
        if (!sana.empty()) {
            auto [paiva, uusi] = paivat.try_emplace(paivanAvain(sana), 0);
            for (size_t l = 0; uusi && paiva->second == 0 && l < paivalistat.size(); ++l)
                paiva->second = paivaListalla(paivalistat[l], sana);
            if (paiva->second == 0)
                paiva->second = edellinen + 1;
            a.paiva = edellinen = paiva->second;
        }
        ajat.push_back(std::move(a));
    }
    return ajat;
}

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
    const Vanha vanha{parit, paikat, vanhatAjat};
    for (const std::vector<size_t>& lohko : lohkot(app.osut))
        siirraLohko(app.osut, lohko, vanha, uudetAjat, v);
    v.korjaus.osumat = v.korjaus.ajattomat + v.hajonneet;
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
