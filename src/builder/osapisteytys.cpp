// The recount of one week of the step rescore: a teacher's, a class's
// (all its days or some) and a course's terms, and the count tables that
// follow each lesson's period.
#include "builder/askelpisteytys.h"
#include "builder/pistearvot.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{

// The terms a week's pass added: each lesson that holds a slot gets its
// slot's change, every other lesson of the week none.
template <class Termi>
void kirjaaMuutos(const Aikajana& jana, const std::vector<int32_t>& ennen,
                  const std::vector<osuma>& osut, Termi termi)
{
    for (size_t s = 0; s < jana.paikat.size(); ++s) {
        const Aikajana::Paikka& x = jana.paikat[s];
        if (!x.kaytossa || x.osumaID < 0 || size_t(x.osumaID) >= osut.size())
            continue;
        if (int32_t* t = termi(x.osumaID))
            *t = x.terveys - ennen[s];
    }
}

void otaEnnen(const Aikajana& jana, std::vector<int32_t>& ennen)
{
    ennen.resize(jana.paikat.size());
    for (size_t s = 0; s < jana.paikat.size(); ++s)
        ennen[s] = jana.paikat[s].terveys;
}

// The terms of the lessons of `lista` before a recount, by their position.
template <class Termi>
void otaVanhat(const std::vector<int32_t>& lista, std::vector<int32_t>& vanhat, Termi termi)
{
    vanhat.resize(lista.size());
    for (size_t k = 0; k < lista.size(); ++k) {
        const int32_t* t = termi(lista[k]);
        vanhat[k] = t ? *t : 0;
    }
}

template <class Termi>
void merkitseMuuttuneet(OsaPisteet& p, const std::vector<int32_t>& lista,
                        const std::vector<int32_t>& vanhat, Termi termi)
{
    for (size_t k = 0; k < lista.size(); ++k) {
        int32_t* t = termi(lista[k]);
        if ((t ? *t : 0) == vanhat[k])
            continue;
        p.merkitseMuuttunut(lista[k]);
        if (p.muuttuneet && t)
            p.vanhatTermit.emplace_back(t, vanhat[k]);
    }
}

// Logs each class and day-shape term of a class's lessons that its recount
// changed, with its value before (vanhat, vanhatMuodot), for an undo.
void kirjaaRyhmanMuutokset(OsaPisteet& p, const std::vector<int32_t>& lista,
                           const std::vector<int32_t>& kohdat)
{
    const size_t E = p.ryhmaRivit.size();
    int32_t* termit = p.luokkaTermit.data();
    for (size_t k = 0; k < lista.size(); ++k) {
        const size_t e = size_t(kohdat[k]);
        if (e >= E)
            continue;
        const bool ryhma = termit[2 * e] != p.vanhat[k];
        const bool muoto = termit[2 * e + 1] != p.vanhatMuodot[k];
        if (!ryhma && !muoto)
            continue;
        p.merkitseMuuttunut(lista[k]);
        if (ryhma)
            p.vanhatTermit.emplace_back(&termit[2 * e], p.vanhat[k]);
        if (muoto)
            p.vanhatTermit.emplace_back(&termit[2 * e + 1], p.vanhatMuodot[k]);
    }
}

} // namespace

void AskelPisteytys::laskeOpeRivi(int32_t rivi)
{
    OsaPisteet& p = p_;
    const TiiviitRivit& rivit = *rivit_;
    const auto& lista = rivit.openOsut[size_t(rivi)];
    auto termi = [&](int32_t i) { return &p.opeTermi[size_t(i)]; };
    otaVanhat(lista, p.vanhat, termi);
    for (int32_t i : lista)
        p.opeTermi[size_t(i)] = 0;
    if (p.opePisteytetaan[size_t(rivi)]) {
        Aikajana& jana = p.jana;
        jana.tayta(osut(), lista, jaksot_, &p.openVaratut[size_t(rivi)]);
        otaEnnen(jana, p.ennen);
        jana.pisteyta(1, tyhjiaPaivia_);
        kirjaaMuutos(jana, p.ennen, osut(), termi);
    }
    merkitseMuuttuneet(p, lista, p.vanhat, termi);
}

// Each period's day as a bit, when a class's recount can take its days one
// at a time: every period has a day text, each day's periods lie in one
// run of their own, and no two days share a weekday number. A day's terms
// then read only the lessons of that day and the week's lessons by
// weekday.
void AskelPisteytys::jaaJaksotPaiviin()
{
    OsaPisteet& p = p_;
    const size_t L = size_t(p.leveys), rivit = rivit_->ryhmanOsut.size();
    p.paivaBitti.assign(L, 0);
    p.jaksonNumero.assign(L, 0);
    p.paivanJaksot.clear();
    p.paivittain = !tyhjiaPaivia_ && jaksot_.size() + 1 == L;
    std::vector<int32_t> bitti(muoto_.paivaNumero.size(), -1);
    std::array<bool, 8> numeroKaytossa{};
    int32_t edellinen = -1;
    for (size_t t = 1; t < L && t <= jaksot_.size(); ++t) {
        const int32_t avain = jaksot_[t - 1].paiva;
        const int32_t d =
            avain >= 0 && size_t(avain) < bitti.size() ? muoto_.paivaNumero[size_t(avain)] : -1;
        p.jaksonNumero[t] = std::max(d, 0);
        if (!p.paivittain)
            continue;
        if (avain == edellinen) {
            p.paivanJaksot.back().second = int32_t(t) + 1;
            p.paivaBitti[t] = p.paivaBitti[t - 1];
            continue;
        }
        p.paivittain = avain > 0 && d >= 0 && bitti[size_t(avain)] < 0 &&
                       p.paivanJaksot.size() < 32 && (d == 0 || !numeroKaytossa[size_t(d)]);
        if (!p.paivittain)
            continue;
        numeroKaytossa[size_t(d)] = d > 0;
        bitti[size_t(avain)] = int32_t(p.paivanJaksot.size());
        p.paivaBitti[t] = uint32_t(1) << p.paivanJaksot.size();
        p.paivanJaksot.emplace_back(int32_t(t), int32_t(t) + 1);
        edellinen = avain;
    }
    if (!p.paivittain)
        std::fill(p.paivaBitti.begin(), p.paivaBitti.end(), 0);
    p.soluXor.assign(rivit * L, 0);
    p.paivaMaarat.assign(rivit * 8, 0);
    p.poikkeamat.assign(rivit, 0);
    p.ryhmanPaivat.assign(rivit, 0);
    p.viikonAvaimet.assign(rivit, -1);
}

// What every day's length terms read of class row `rivi`'s week: its
// lessons and the days it can use without one.
int32_t AskelPisteytys::viikonAvain(const std::array<int32_t, 8>& maarat, int32_t rivi) const
{
    const auto& paivat = p_.luokanPaivat[size_t(rivi)];
    int32_t summa = 0, tyhjia = 0;
    for (size_t d = 0; d < 8; ++d) {
        summa += maarat[d];
        tyhjia += paivat[d] && maarat[d] == 0;
    }
    return summa * 8 + tyhjia;
}

// The lessons of class row `rivi` on the days of `paivat`, with their
// entries (alaLista, alaKohdat), read from the periods of those days, and
// the week's lessons by weekday. False when the week must be recounted
// whole: two entries at one period, a lesson without a period or past the
// week, or lessons or empty days other than at the class's last recount,
// which every day's length terms read.
bool AskelPisteytys::rajaaPaiviin(int32_t rivi, uint32_t paivat, std::array<int32_t, 8>& maarat)
{
    OsaPisteet& p = p_;
    if (p.poikkeamat[size_t(rivi)] != 0)
        return false;
    const size_t L = size_t(p.leveys);
    std::copy_n(p.paivaMaarat.begin() + ptrdiff_t(size_t(rivi) * 8), 8, maarat.begin());
    if (p.muotoPassi && viikonAvain(maarat, rivi) != p.viikonAvaimet[size_t(rivi)])
        return false;
    const auto& lista = rivit_->ryhmanOsut[size_t(rivi)];
    const auto& kohdat = p.ryhmanKohdat[size_t(rivi)];
    p.alaLista.clear();
    p.alaKohdat.clear();
    for (uint32_t b = paivat; b != 0; b &= b - 1) {
        const size_t d = size_t(std::countr_zero(b));
        if (d >= p.paivanJaksot.size())
            break;
        for (int32_t t = p.paivanJaksot[d].first; t < p.paivanJaksot[d].second; ++t) {
            const size_t solu = size_t(rivi) * L + size_t(t);
            if (p.ryhmaMaarat[solu] == 0)
                continue;
            const size_t k = size_t(p.soluXor[solu]);
            p.alaLista.push_back(lista[k]);
            p.alaKohdat.push_back(kohdat[k]);
        }
    }
    return true;
}

void AskelPisteytys::laskeRyhmaRivi(int32_t rivi, uint32_t paivat)
{
    OsaPisteet& p = p_;
    const TiiviitRivit& rivit = *rivit_;
    if (!p.ryhmaPisteytetaan[size_t(rivi)])
        return;
    // Every class of every moved lesson comes here, so the week's terms are
    // taken in a few plain passes rather than through the helpers above.
    // A step moves a class's lessons on a few of its days: when the others
    // keep their terms, only the lessons of those days are recounted.
    std::array<int32_t, 8> maarat{};
    const bool osa = paivat != kaikkiPaivat && p.paivittain && rajaaPaiviin(rivi, paivat, maarat);
    const auto& lista = osa ? p.alaLista : rivit.ryhmanOsut[size_t(rivi)];
    // The entry of this class among each lesson's scored classes; an entry
    // past the end: the class is not scored for the lesson.
    const auto& kohdat = osa ? p.alaKohdat : p.ryhmanKohdat[size_t(rivi)];
    const size_t E = p.ryhmaRivit.size(), n = lista.size();
    int32_t* termit = p.luokkaTermit.data();
    p.vanhat.resize(n);
    p.vanhatMuodot.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t e = size_t(kohdat[k]);
        p.kohtaNyt[size_t(lista[k])] = kohdat[k];
        p.vanhat[k] = e < E ? termit[2 * e] : 0;
        p.vanhatMuodot[k] = e < E ? termit[2 * e + 1] : 0;
    }
    // Cleared only once all are read: a lesson that lists the class twice
    // stands twice in the list.
    for (size_t k = 0; k < n; ++k)
        if (const size_t e = size_t(kohdat[k]); e < E)
            termit[2 * e] = termit[2 * e + 1] = 0;

    laskeRyhmaJana(lista, osa ? &maarat : nullptr, rivi);
    if (p.muuttuneet)
        kirjaaRyhmanMuutokset(p, lista, kohdat);
}

// The class and day-shape terms of the lessons of `lista` (cleared), from
// a timeline of them; with `maarat`, the week's lessons by weekday.
void AskelPisteytys::laskeRyhmaJana(const std::vector<int32_t>& lista,
                                    const std::array<int32_t, 8>* maarat, int32_t rivi)
{
    OsaPisteet& p = p_;
    const auto& osut = app_->osut;
    const size_t E = p.ryhmaRivit.size();
    int32_t* termit = p.luokkaTermit.data();
    Aikajana& jana = p.jana;
    jana.tayta(osut, lista, jaksot_, &p.ryhmanVaratut[size_t(rivi)]);
    otaEnnen(jana, p.ennen);
    jana.pisteyta(2, tyhjiaPaivia_);
    // Each lesson that holds a slot gets its slot's change; the score after
    // this pass is where the day-shape pass starts from.
    auto& paikat = jana.paikat;
    auto& ennen = p.ennen;
    auto kirjaa = [&](size_t laji, bool seuraava) {
        jana.kirjoitetuille([&](size_t s) {
            const Aikajana::Paikka& x = paikat[s];
            if (!x.kaytossa || x.osumaID < 0 || size_t(x.osumaID) >= osut.size())
                return;
            const size_t e = size_t(p.kohtaNyt[size_t(x.osumaID)]);
            if (e < E)
                termit[2 * e + laji] = x.terveys - ennen[s];
            if (seuraava)
                ennen[s] = x.terveys;
        });
    };
    kirjaa(0, p.muotoPassi);
    if (!p.muotoPassi)
        return;
    const int32_t avain =
        viikonAvain(muoto_.muotoile(jana, p.luokanPaivat[size_t(rivi)], maarat), rivi);
    kirjaa(1, false);
    int32_t& vanha = p.viikonAvaimet[size_t(rivi)];
    if (avain != vanha && p.muuttuneet)
        p.vanhatTermit.emplace_back(&vanha, vanha);
    vanha = avain;
}

// Two lessons of one course on one day: the first of each such pair (in the
// order of the placements) and its first partner lose samanPaivanAineSakko
// each.
void AskelPisteytys::laskeAine(int32_t ryhma)
{
    OsaPisteet& p = p_;
    const auto& osut = app_->osut;
    const auto& lista = p.aineet[size_t(ryhma)];
    const size_t viimeinen = osut.size() - 1;
    auto termi = [&](int32_t i) { return &p.aineTermi[size_t(i)]; };
    otaVanhat(lista, p.vanhat, termi);
    for (int32_t i : lista)
        p.aineTermi[size_t(i)] = 0;
    for (size_t k = 0; k < lista.size(); ++k) {
        const osuma& o = osut[size_t(lista[k])];
        if (!(o.kertaaViikossa > 1.0 && o.tuntiaKerrallaan == 1.0 && size_t(lista[k]) < viimeinen &&
              o.aikatauluID >= 1))
            continue;
        const int32_t paiva = jaksot_[size_t(o.aikatauluID - 1)].paiva;
        for (size_t m = k + 1; m < lista.size(); ++m) {
            const osuma& q = osut[size_t(lista[m])];
            if (q.aikatauluID >= 1 && jaksot_[size_t(q.aikatauluID - 1)].paiva == paiva) {
                p.aineTermi[size_t(lista[k])] -= samanPaivanAineSakko;
                p.aineTermi[size_t(lista[m])] -= samanPaivanAineSakko;
                break;
            }
        }
    }
    merkitseMuuttuneet(p, lista, p.vanhat, termi);
}

namespace
{

// Entry k of class row g into period t (d 1) or out of it (d -1): its
// count and XOR, the row's lessons of a course by weekday, and what a
// recount of some days cannot read.
void siirraSolu(OsaPisteet& p, int32_t g, int32_t k, int32_t t, int32_t d, bool kurssi)
{
    if (t >= 0 && t < p.leveys) {
        const size_t solu = size_t(g) * size_t(p.leveys) + size_t(t);
        p.ryhmaMaarat[solu] += d;
        p.soluXor[solu] ^= k;
        if (t >= 1) {
            const int32_t nyt = p.ryhmaMaarat[solu];
            p.poikkeamat[size_t(g)] += (d > 0 && nyt == 2) - (d < 0 && nyt == 1);
            if (kurssi && p.jaksonNumero[size_t(t)] > 0)
                p.paivaMaarat[size_t(g) * 8 + size_t(p.jaksonNumero[size_t(t)])] += d;
            return;
        }
    }
    p.poikkeamat[size_t(g)] += d;
}

} // namespace

// Moves placement i's class entries in the count tables to its period now.
void AskelPisteytys::laskeRyhmaMaarat(int32_t i)
{
    OsaPisteet& p = p_;
    const int32_t nyt = osut()[size_t(i)].aikatauluID;
    int32_t& ennen = p.laskettuAika[size_t(i)];
    if (ennen == nyt)
        return;
    const bool kurssi = osut()[size_t(i)].aineenID >= 1;
    const auto& omat = rivit_->ryhmaRivit[size_t(i)];
    const int32_t* kohdat = p.listaKohta.data() + p.kohtaAlku[size_t(i)];
    for (size_t j = 0; j < omat.size(); ++j) {
        const int32_t g = omat[j];
        if (g < 0)
            continue;
        if (ennen != OsaPisteet::eiLaskettu)
            siirraSolu(p, g, kohdat[j], ennen, -1, kurssi);
        siirraSolu(p, g, kohdat[j], nyt, 1, kurssi);
    }
    ennen = nyt;
}
