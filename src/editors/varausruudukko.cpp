#include "editors/varausruudukko.h"

#include "model/viikko.h"

#include <algorithm>

std::string aikaTeksti(const std::string& apunimi)
{
    const size_t eka = apunimi.find(' ');
    if (eka == std::string::npos)
        return {};
    const size_t toka = apunimi.find(' ', eka + 1);
    return apunimi.substr(eka + 1, toka == std::string::npos ? std::string::npos : toka - eka - 1);
}

VarausRuudukko laskeVarausRuudukko(const std::vector<resurssi>& tuntiajat)
{
    std::vector<std::string> etuliitteet;
    bool alkanut = false;
    for (const resurssi& r : tuntiajat) {
        const std::string e = paivaEtuliite(r.apunimi);
        if (!alkanut && r.apunimi.empty())
            continue;
        if (!alkanut || !samaPaivasana(e, etuliitteet.back()))
            etuliitteet.push_back(e);
        alkanut = true;
    }

    VarausRuudukko g;
    for (size_t d = 0; d < etuliitteet.size() && d < size_t(viikonpaivia); ++d)
        g.paivat.push_back(etuliitteet[d]);
    for (const resurssi& r : tuntiajat) {
        if (etuliitteet.size() >= 2 && samaPaivasana(paivasana(r), etuliitteet[1]))
            break;
        g.ajat.push_back(aikaTeksti(r.apunimi));
    }
    return g;
}

int32_t soluNumero(int32_t rivi, int32_t sarake, int32_t rivit)
{
    return jaksoPaikassa({sarake - 1, rivi}, rivit);
}

std::vector<bool> merkitytSolut(const std::vector<int32_t>& varatut, int32_t rivit)
{
    const int32_t soluja = viikonpaivia * std::max(rivit, 0);
    std::vector<bool> solut(size_t(soluja), false);
    for (int32_t id : varatut)
        if (id >= 1 && id <= soluja)
            solut[size_t(id - 1)] = true;
    return solut;
}

std::vector<int32_t> keraaVaratutAjat(const std::vector<bool>& solut,
                                      const std::vector<int32_t>& vanhat, int32_t rivit)
{
    const int32_t soluja = viikonpaivia * std::max(rivit, 0);
    std::vector<int32_t> ajat;
    for (size_t i = 0; i < solut.size() && i < size_t(soluja); ++i)
        if (solut[i])
            ajat.push_back(int32_t(i) + 1);
    for (int32_t id : vanhat)
        if (id < 1 || id > soluja)
            ajat.push_back(id);
    std::sort(ajat.begin(), ajat.end());
    ajat.erase(std::unique(ajat.begin(), ajat.end()), ajat.end());
    return ajat;
}

RuudukonSolu siirraRuudukossa(RuudukonSolu solu, int32_t dRivi, int32_t dSarake, int32_t rivit,
                              int32_t paivat)
{
    if (rivit < 1 || paivat < 1)
        return {0, 1};
    auto rajaa = [](int64_t arvo, int64_t pienin, int64_t suurin) {
        return int32_t(std::clamp(arvo, pienin, suurin));
    };
    const int32_t rivi = rajaa(solu.rivi, 0, rivit - 1);
    const int32_t sarake = rajaa(solu.sarake, 1, paivat);
    return {rajaa(int64_t(rivi) + dRivi, 0, rivit - 1),
            rajaa(int64_t(sarake) + dSarake, 1, paivat)};
}
