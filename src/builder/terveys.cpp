// The goodness scoring pass: teacher and class timelines, the same-day
// course penalty and the manual-move bonus.
#include "builder/aikajana.h"
#include "builder/laadinta.h"
#include "builder/pistearvot.h"
#include "builder/sisainen.h"
#include "builder/varatutpaikat.h"

#include <algorithm>
#include <limits>

void Aikajana::tayta(const std::vector<osuma>& osut, const std::vector<int32_t>& indeksit,
                     const std::vector<JaksonTiedot>& jaksot, const std::vector<int32_t>* varatut)
{
    const int32_t p = int32_t(jaksot.size()) - 1;
    paikat.assign(size_t(p) + 2, {});
    kirjoitetut.assign((size_t(p) + 2) / 64 + 1, 0);
    varauksia = varatut && !varatut->empty();
    if (varauksia)
        for (int32_t k : *varatut)
            paikat[size_t(k)].varattu = true;
    int32_t edellinen = -1;
    for (int32_t i : indeksit) {
        if (i == edellinen)
            continue; // a placement that lists the class twice is one lesson
        edellinen = i;
        const osuma& o = osut[size_t(i)];
        if (o.aikatauluID < 1)
            continue;
        if (o.aikatauluID > p + 1)
            throw std::out_of_range(" i=" + std::to_string(i) + "  |  u=" + std::to_string(p) +
                                    "  |  j=" + std::to_string(o.aikatauluID) +
                                    "  |  v=" + std::to_string(int32_t(osut.size()) - 1));
        // Slots run in time order, so a list read out of order still gives
        // each day its periods side by side.
        const JaksonTiedot& j = jaksot[size_t(o.aikatauluID - 1)];
        const size_t k = size_t(j.aikaNro);
        Paikka& s = paikat[k];
        s.kaytossa = o.aineenID >= 1;
        s.osumaID = o.osumaID;
        s.terveys = o.terveys;
        s.paiva = j.paiva;
        kirjoitetut[k / 64] |= uint64_t(1) << (k % 64);
    }
}

void Aikajana::kirjoitaTakaisin(std::vector<osuma>& osut, size_t viimeinen) const
{
    for (size_t s = 0; s < paikat.size() && s <= viimeinen; ++s) {
        const Paikka& x = paikat[s];
        if (!x.kaytossa || x.terveys == 0)
            continue;
        if (x.osumaID < 0 || size_t(x.osumaID) >= osut.size())
            throw std::out_of_range(" osumaID");
        osut[size_t(x.osumaID)].terveys = x.terveys;
    }
}

// One resource's terms: the adjacency bonus and the distance penalty of pass p.
void Aikajana::pisteyta(int32_t p, bool tyhjiaPaivia)
{
    const int32_t P = int32_t(paikat.size()) - 2;
    auto paikka = [&](int32_t i) {
        const int32_t paiva = paikat[size_t(i)].paiva;
        // With every period named, a slot without a day text can neither
        // earn a bonus nor charge anyone: then only the written slots,
        // whose day texts are those of their periods, need a look.
        if (paiva == 0 && !tyhjiaPaivia)
            return;
        auto sama = [&](int32_t j) {
            return paikat[size_t(j)].kaytossa && paikat[size_t(j)].paiva == paiva;
        };
        if ((i >= 1 && sama(i - 1)) || (i < P && sama(i + 1))) {
            paikat[size_t(i)].terveys += vierekkaisenLisa * p;
            return;
        }
        // A lesson beyond a period the resource is unavailable at lies no
        // free period away.
        if (i < P - 1 && !paikat[size_t(i) + 1].varattu) {
            for (int32_t j = i + 2; j <= P + 1; ++j) {
                if (sama(j))
                    paikat[size_t(j)].terveys -= (j - i) + p;
                else if (paikat[size_t(j)].paiva != paiva)
                    break;
            }
        }
        if (i > 1 && !paikat[size_t(i) - 1].varattu) {
            for (int32_t j = i - 2; j >= 0; --j) {
                if (sama(j))
                    paikat[size_t(j)].terveys -= (i - j) + p;
                else if (paikat[size_t(j)].paiva != paiva)
                    break;
            }
        }
    };
    if (tyhjiaPaivia) {
        for (int32_t i = 0; i <= P + 1; ++i)
            paikka(i);
    } else {
        kirjoitetuille([&](size_t s) { paikka(int32_t(s)); });
    }
}

// The timeline terms of every teacher (pass 1) and class (pass 2), added
// to the cleared scores.
void Laadinta::pisteytaAikajanat()
{
    auto& osut = app_.osut;
    const int32_t P = int32_t(app_.tuntiajat.size()) - 1;
    const bool opePassi = app_.tutkiOpeVaraukset;
    const bool ryhmaPassi = app_.tutkiRyhmaVaraukset;
    const TiiviitRivit& rivit = tiiviitRivit();
    const auto openVaratut = rivienVaratutPaikat(rivit.opeVaratut, jaksot_);
    const auto ryhmanVaratut = rivienVaratutPaikat(rivit.ryhmaVaratut, jaksot_);
    Aikajana jana;
    for (int32_t passi = 1; passi <= 2; ++passi) {
        if ((passi == 1 && !opePassi) || (passi == 2 && !ryhmaPassi))
            continue;
        if (pysaytetty())
            break;
        const auto& idt = passi == 1 ? rivit.opeIdt : rivit.ryhmaIdt;
        for (int32_t id : idt) {
            if (pysaytetty())
                break;
            int32_t rv = passi == 1 ? rivit.ope.loyda(id) : rivit.ryhma.loyda(id);
            jana.tayta(osut, passi == 1 ? rivit.openOsut[size_t(rv)] : rivit.ryhmanOsut[size_t(rv)],
                       jaksot_, passi == 1 ? &openVaratut[size_t(rv)] : &ryhmanVaratut[size_t(rv)]);
            jana.pisteyta(passi, tyhjiaPaivia_);
            if (pysaytetty())
                break;
            jana.kirjoitaTakaisin(osut, size_t(P));
        }
    }
}

// Same-day course penalty and the manual-move bonus.
void Laadinta::pisteytaAinePaivat()
{
    auto& osut = app_.osut;
    const int32_t P = int32_t(app_.tuntiajat.size()) - 1;
    const int32_t N = int32_t(osut.size()) - 1;
    std::unordered_map<int32_t, std::vector<int32_t>> aineittain;
    for (int32_t i = 0; i <= N; ++i)
        aineittain[osut[size_t(i)].aineenID].push_back(i);
    std::unordered_map<int32_t, size_t> kohta;
    for (int32_t i = 0; i <= N; ++i) {
        if (pysaytetty())
            return;
        osuma& o = osut[size_t(i)];
        const auto& lista = aineittain[o.aineenID];
        size_t& k = kohta[o.aineenID]; // i's place in its course's list
        size_t oma = k++;
        if (o.kertaaViikossa > 1.0 && o.tuntiaKerrallaan == 1.0 && i < N && o.aikatauluID >= 1) {
            if (o.aikatauluID > P + 1)
                throw std::out_of_range(" i=" + std::to_string(i));
            for (size_t m = oma + 1; m < lista.size(); ++m) {
                osuma& q = osut[size_t(lista[m])];
                if (q.aikatauluID < 1)
                    continue;
                if (q.aikatauluID > P + 1)
                    throw std::out_of_range(" j=" + std::to_string(lista[m]));
                if (jaksot_[size_t(q.aikatauluID - 1)].paiva ==
                    jaksot_[size_t(o.aikatauluID - 1)].paiva) {
                    o.terveys -= samanPaivanAineSakko;
                    q.terveys -= samanPaivanAineSakko;
                    break;
                }
            }
        }
        if (o.manualSiirto) {
            o.terveys += kasinSiirronLisa;
            o.manualSiirto = false;
        }
    }
}

void Laadinta::annaTerveysLuvut()
{
    Ajanotto ajanotto(ajat_.rescore);
    const int32_t P = int32_t(app_.tuntiajat.size()) - 1;
    const int32_t N = int32_t(app_.osut.size()) - 1;
    const bool opePassi = app_.tutkiOpeVaraukset;
    const bool ryhmaPassi = app_.tutkiRyhmaVaraukset;
    if ((!opePassi && !ryhmaPassi) || P < 0 || N < 0)
        return; // nothing cleared, and no later term on stale scores either

    suojaa("atl", [&] {
        nollaaKaikkiTerveysTiedot();
        pisteytaAikajanat();
        pisteytaAinePaivat();
    });

    if ((app_.optimoiRyhHyppytunnit || app_.optimoiRyhPaivanPituudet) && !pysaytetty())
        annaTerveysPaivanTunneille();
    if (!pysaytetty())
        rankaisePaallekaisyyksista();
}

// Two lessons of one class at one time cost each paallekkaisyysSakko for every
// pair of equal class entries. Placements are grouped by period, which gives the
// same sums as comparing every pair. A lesson without a period clashes with
// nothing: two blocks that no day can hold would otherwise cost the mean so
// much that a run never reaches its limit.
void Laadinta::rankaisePaallekaisyyksista()
{
    auto& osut = app_.osut;
    if (!app_.tutkiRyhmaVaraukset || osut.size() < 2)
        return;
    // An id of 0 or less names no class (its row is -1), so it clashes with
    // nothing.
    const TiiviitRivit& rivit = tiiviitRivit();
    std::vector<int32_t> jarjestys;
    for (size_t i = 0; i < osut.size(); ++i)
        if (!osut[i].ryhmanID.empty() && osut[i].aikatauluID >= 1)
            jarjestys.push_back(int32_t(i));
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&](int32_t a, int32_t b) {
        return osut[size_t(a)].aikatauluID < osut[size_t(b)].aikatauluID;
    });
    std::vector<int32_t> maara(size_t(rivit.ryhma.maara()), 0);
    for (size_t alku = 0; alku < jarjestys.size();) {
        const int32_t aika = osut[size_t(jarjestys[alku])].aikatauluID;
        size_t loppu = alku + 1;
        while (loppu < jarjestys.size() && osut[size_t(jarjestys[loppu])].aikatauluID == aika)
            ++loppu;
        if (loppu - alku >= 2) {
            auto laske = [&](int32_t d) {
                for (size_t k = alku; k < loppu; ++k)
                    for (int32_t g : rivit.ryhmaRivit[size_t(jarjestys[k])])
                        if (g >= 0)
                            maara[size_t(g)] += d;
            };
            laske(1);
            for (size_t k = alku; k < loppu; ++k) {
                const int32_t i = jarjestys[k];
                const auto& omat = rivit.ryhmaRivit[size_t(i)];
                int64_t parit = 0;
                for (int32_t g : omat)
                    if (g >= 0)
                        parit += maara[size_t(g)] - std::count(omat.begin(), omat.end(), g);
                int64_t uusi = int64_t(osut[size_t(i)].terveys) - paallekkaisyysSakko * parit;
                osut[size_t(i)].terveys =
                    int32_t(std::max<int64_t>(uusi, std::numeric_limits<int32_t>::min()));
            }
            laske(-1);
        }
        alku = loppu;
    }
}
