// Moving class days towards the morning: the trial moves that pack one
// class's day, and the two passes that use them.
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>
#include <unordered_set>

namespace
{

// Would placements a and b clash at one period? Ids of 0 or less name nothing.
bool tormaa(const osuma& a, const osuma& b)
{
    if (a.paikanID > 0 && a.paikanID == b.paikanID)
        return true;
    if (a.opettajanID > 0 && a.opettajanID == b.opettajanID)
        return true;
    for (int32_t g : a.ryhmanID)
        if (g > 0)
            for (int32_t h : b.ryhmanID)
                if (g == h)
                    return true;
    return false;
}

} // namespace

bool Laadinta::koesiirto(int32_t ryhmaID, const std::string& paiva, int32_t tunti)
{
    if (paivat_.empty() || app_.osut.empty())
        return false;
    bool tulos = false;
    suojaa("koes", [&] {
        TiiviitRivit rivit = teeRivit(app_);
        AikaIndeksi indeksi;
        indeksi.rakenna(app_.osut, int32_t(app_.tuntiajat.size()));
        tulos = koesiirto(ryhmaID, paiva, tunti, indeksi, rivit);
    });
    return tulos;
}

// The trial runs on the live placements through the period index: a lesson
// of the run that has already moved in the trial is left out of the clash
// test at its old period, which is what a trial on a copy would see.
bool Laadinta::koesiirto(int32_t ryhmaID, const std::string& paiva, int32_t tunti,
                         AikaIndeksi& indeksi, const TiiviitRivit& rivit)
{
    auto& osut = app_.osut;
    if (osut.empty())
        return false;
    const int32_t jaksoja = int32_t(app_.tuntiajat.size());
    int32_t alku = 0, loppu = 0;
    bool loytyi = false;
    for (size_t d = 0; d < paivat_.size(); ++d) {
        if (paivat_[d] != paiva)
            continue;
        loytyi = true;
        alku = ekatunnit_[d] + tunti;
        loppu = d < 6 ? ekatunnit_[d + 1] : 0;
    }
    if (!loytyi)
        return false; // a day that the periods do not have
    if (loppu == 0 || loppu > jaksoja + 1)
        loppu = jaksoja + 1;

    const int32_t rivi = rivit.ryhma.loyda(ryhmaID);
    if (rivi < 0 || size_t(rivi) >= rivit.ryhmanOsut.size())
        return false;
    const auto& luokan = rivit.ryhmanOsut[size_t(rivi)];
    if (luokan.empty())
        return false;

    std::vector<int32_t> ajo;
    for (int32_t i : luokan) {
        int32_t t = osut[size_t(i)].aikatauluID;
        if (t >= alku && t < loppu)
            ajo.push_back(i);
    }
    std::stable_sort(ajo.begin(), ajo.end(), [&](int32_t a, int32_t b) {
        return osut[size_t(a)].aikatauluID < osut[size_t(b)].aikatauluID;
    });
    if (ajo.empty() || osut[size_t(ajo[0])].aikatauluID == alku)
        return true;
    // More lessons than the window has periods: two of them share one.
    if (alku + int32_t(ajo.size()) > loppu || alku < 1)
        return false;

    std::unordered_set<int32_t> siirretyt;
    for (size_t k = 0; k < ajo.size(); ++k) {
        const int32_t kohde = alku + int32_t(k);
        const osuma& liikkuva = osut[size_t(ajo[k])];
        for (int32_t q : indeksi.jaksolla[size_t(kohde)]) {
            if (!siirretyt.count(q) && tormaa(liikkuva, osut[size_t(q)]))
                return false;
        }
        siirretyt.insert(ajo[k]);
    }
    for (size_t k = 0; k < ajo.size(); ++k) {
        osuma& o = osut[size_t(ajo[k])];
        const int32_t kohde = alku + int32_t(k);
        indeksi.siirra(ajo[k], o.aikatauluID, kohde);
        o.aikatauluID = kohde;
    }
    return true;
}

void Laadinta::hyppytunnitAamuaKohti()
{
    suojaa("htak", [&] {
        TiiviitRivit rivit = teeRivit(app_);
        hyppytunnitAamuaKohti(rivit);
    });
}

void Laadinta::hyppytunnitAamuaKohti(const TiiviitRivit& rivit)
{
    const auto& osut = app_.osut;
    const int32_t R = int32_t(app_.ryh.size()) - 1;
    const int32_t D = app_.tutkiRyhmaVaraukset ? int32_t(paivat_.size()) - 1 : -1;
    if (R < 0 || D < 0 || osut.empty())
        return;
    const int32_t jaksoja = int32_t(app_.tuntiajat.size());
    AikaIndeksi indeksi;
    indeksi.rakenna(osut, jaksoja);
    const size_t N = tamanpaivantunnit_.size();
    for (int32_t g = 0; g <= R; ++g) {
        if (tarkkailija_ && (g == 1 || g == R || g % 20 == 0))
            tarkkailija_->edistyminen(g, R);
        const int32_t id = app_.ryh[size_t(g)].idnro;
        const int32_t rivi = rivit.ryhma.loyda(id);
        if (rivi < 0 || size_t(rivi) >= rivit.ryhmanOsut.size())
            continue;
        const auto& luokan = rivit.ryhmanOsut[size_t(rivi)];
        for (int32_t d = 0; d <= D; ++d) {
            std::fill(tamanpaivantunnit_.begin(), tamanpaivantunnit_.end(), -1);
            std::fill(ekanvptnID_.begin(), ekanvptnID_.end(), -1);
            const int32_t eka = ekatunnit_[size_t(d)];
            const int32_t loppu = d < D ? ekatunnit_[size_t(d) + 1] : jaksoja + 1;
            size_t vapaa = 0;
            for (int32_t i : luokan) {
                int32_t t = osut[size_t(i)].aikatauluID;
                if (t >= eka && t < loppu && vapaa < N)
                    tamanpaivantunnit_[vapaa++] = t;
            }
            std::sort(tamanpaivantunnit_.begin(), tamanpaivantunnit_.end());
            size_t aukkoja = 0;
            for (size_t m = 0; m + 1 < N; ++m) {
                int32_t a = tamanpaivantunnit_[m], b = tamanpaivantunnit_[m + 1];
                if (a >= 0 && b > a + 1)
                    ekanvptnID_[aukkoja++] = a + 1;
            }
            for (size_t q = aukkoja; q-- > 0;)
                koesiirto(id, paivat_[size_t(d)], ekanvptnID_[q] - eka, indeksi, rivit);
        }
    }
    if (tarkkailija_)
        tarkkailija_->edistyminen(0, 0);
}

void Laadinta::optimoiAamuun(int32_t k)
{
    const int32_t D = app_.tutkiRyhmaVaraukset ? int32_t(paivat_.size()) - 1 : -1;
    if (app_.ryh.empty() || D < 0 || app_.osut.empty())
        return;
    suojaa("oA", [&] {
        TiiviitRivit rivit = teeRivit(app_);
        AikaIndeksi indeksi;
        indeksi.rakenna(app_.osut, int32_t(app_.tuntiajat.size()));
        for (const resurssi& r : app_.ryh) {
            for (int32_t d = 0; d <= D; ++d) {
                for (int32_t s = k; s <= 6 && s <= k + 6; ++s)
                    if (koesiirto(r.idnro, paivat_[size_t(d)], s, indeksi, rivit))
                        break;
            }
        }
    });
}
