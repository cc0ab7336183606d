/*
 * Converts between a resource's list of period ids and a flat vector of marked cells, and moves
 * the cursor among the cells. laskeVarausRuudukko builds the grid from the project's week; its
 * members then look periods up in ruudut, or hand over to the free functions of the same name when
 * ruudut is empty. Both ways share the column-by-column cell order, so the vector from
 * merkitytSolut can be edited and given to keraaVaratutAjat together with the old list.
 */
#include "editors/varausruudukko.h"

#include "model/appdata.h"
#include "model/viikko.h"

#include <algorithm>
#include <unordered_set>

int32_t soluNumero(int32_t rivi, int32_t sarake, int32_t rivit)
{
    // The day column counts from 1 here but from 0 in the position passed on. With 5 rows, row 2
    // of column 3 is cell 2 * 5 + 2 + 1 = 13.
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
    // Old ids that do have a cell are left out, since the marks alone decide those. With 5 rows
    // there are 35 cells: old ids 3 and 40 with only cell 4 marked give 4 and 40.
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
    // A grid without cells has no valid range, and std::clamp requires a lower bound no greater
    // than the upper one.
    if (rivit < 1 || paivat < 1)
        return {0, 1};
    auto rajaa = [](int64_t arvo, int64_t pienin, int64_t suurin) {
        return int32_t(std::clamp(arvo, pienin, suurin));
    };
    // The start is brought inside before the step is added, so from column 0 a step of +1 leads to
    // column 2. The sums below are made in 64 bits, so a large step cannot overflow before it is
    // limited.
    const int32_t rivi = rajaa(solu.rivi, 0, rivit - 1);
    const int32_t sarake = rajaa(solu.sarake, 1, paivat);
    return {rajaa(int64_t(rivi) + dRivi, 0, rivit - 1),
            rajaa(int64_t(sarake) + dSarake, 1, paivat)};
}

VarausRuudukko laskeVarausRuudukko(const AppData& app)
{
    const Viikko viikko = teeViikko(app);
    VarausRuudukko g;
    // Without periods the grid stays empty: rivit() is 0 and every cell lookup gives 0.
    if (!viikko.onJaksoja())
        return g;
    g.ajat = viikko.aikaTekstit;
    const int32_t R = viikko.riveja();
    const int32_t sarakkeita = std::min(viikko.sarakkeita(), viikonpaivia);
    g.ruudut.assign(size_t(sarakkeita) * size_t(R), 0);
    // A weekday's name cut to the shortest start no other name begins with.
    std::vector<std::string> nimet;
    for (const Viikonpaiva& p : viikko.paivat)
        nimet.push_back(p.nimi);
    const std::vector<std::string> lyhenteet = paivienLyhenteet(nimet);
    for (int32_t c = 0; c < sarakkeita; ++c) {
        // The day word of the day's earliest period that has one; the
        // weekday's own name, cut, for a day without one.
        const int32_t paiva = viikko.ekaPaiva + c;
        std::string sana =
            paiva >= 1 && paiva <= viikonpaivia ? lyhenteet[size_t(paiva - 1)] : std::string();
        // Rows are walked from the last to the first, so the word of the earliest period is
        // written last and wins.
        for (int32_t r = R - 1; r >= 0; --r) {
            const int32_t id = viikko.jaksoPaikassa({c, r});
            // Such a cell keeps its 0, and its id is never used as an index into tuntiajat.
            if (id > viikko.jaksoja)
                continue;
            g.ruudut[size_t(c) * size_t(R) + size_t(r)] = id;
            const std::string oma = paivaSana(app.tuntiajat[size_t(id - 1)].apunimi);
            if (!oma.empty())
                sana = oma;
        }
        g.paivat.push_back(sana);
    }
    return g;
}

int32_t VarausRuudukko::jakso(int32_t rivi, int32_t sarake) const
{
    if (rivi < 0 || rivi >= rivit() || sarake < 1 || sarake > viikonpaivia)
        return 0;
    if (ruudut.empty())
        return soluNumero(rivi, sarake, rivit());
    // ruudut may cover fewer than seven days, so a valid column can still lie past its end.
    const size_t kohta = size_t(sarake - 1) * size_t(rivit()) + size_t(rivi);
    return kohta < ruudut.size() ? ruudut[kohta] : 0;
}

std::vector<bool> VarausRuudukko::merkitytSolut(const std::vector<int32_t>& varatut) const
{
    if (ruudut.empty())
        return ::merkitytSolut(varatut, rivit());
    // The vector covers all seven columns, and those beyond ruudut stay unmarked. A period
    // standing in several cells marks each of them, while a 0 in the list marks no empty cell.
    const std::unordered_set<int32_t> merkityt(varatut.begin(), varatut.end());
    std::vector<bool> solut(size_t(soluja()), false);
    for (size_t k = 0; k < ruudut.size() && k < solut.size(); ++k)
        solut[k] = ruudut[k] > 0 && merkityt.count(ruudut[k]);
    return solut;
}

std::vector<int32_t> VarausRuudukko::keraaVaratutAjat(const std::vector<bool>& solut,
                                                      const std::vector<int32_t>& vanhat) const
{
    if (ruudut.empty())
        return ::keraaVaratutAjat(solut, vanhat, rivit());
    // This set also holds the 0 of empty cells, so ids of 0 or less are tested separately below;
    // otherwise an old 0 would be lost.
    const std::unordered_set<int32_t> nakyvat(ruudut.begin(), ruudut.end());
    std::vector<int32_t> ajat;
    for (size_t k = 0; k < ruudut.size() && k < solut.size(); ++k)
        if (solut[k] && ruudut[k] > 0)
            ajat.push_back(ruudut[k]);
    for (int32_t id : vanhat)
        if (id <= 0 || !nakyvat.count(id))
            ajat.push_back(id);
    // std::unique removes only neighbouring duplicates, so the sort must come first. A period
    // marked in two cells is then written once.
    std::sort(ajat.begin(), ajat.end());
    ajat.erase(std::unique(ajat.begin(), ajat.end()), ajat.end());
    return ajat;
}
