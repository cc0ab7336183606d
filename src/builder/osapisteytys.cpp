// The rescore of an improvement step. A full rescore adds each teacher's and
// then each class's terms to a lesson's working score, writes the result
// back only when it is not 0, and so depends on the order of a lesson's
// weeks. Here every term of every lesson is kept, a step recomputes the
// weeks it changed, and every lesson of those weeks is put together again
// from all of its terms in the full rescore's order.
#include "builder/aikajana.h"
#include "builder/laadinta.h"
#include "builder/parannus.h"
#include "builder/pistearvot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <unordered_map>

namespace
{

// A lesson's scored classes in the order the class passes reach them:
// their rows by ascending id, lesson i's from p.ryhmaAlku[i].
void jaaRyhmaRivit(OsaPisteet& p, const TiiviitRivit& rivit, const std::vector<osuma>& osut)
{
    const size_t n = osut.size();
    std::vector<std::pair<int32_t, int32_t>> omat; // (id, row)
    p.ryhmaAlku.assign(n + 1, 0);
    p.ryhmaRivit.clear();
    for (size_t i = 0; i < n; ++i) {
        p.ryhmaAlku[i] = int32_t(p.ryhmaRivit.size());
        omat.clear();
        for (int32_t g : osut[i].ryhmanID) {
            const int32_t rv = rivit.ryhma.loyda(g);
            if (rv >= 0 && p.ryhmaPisteytetaan[size_t(rv)])
                omat.emplace_back(g, rv);
        }
        std::sort(omat.begin(), omat.end());
        omat.erase(std::unique(omat.begin(), omat.end()), omat.end());
        for (const auto& [id, rv] : omat)
            p.ryhmaRivit.push_back(rv);
    }
    p.ryhmaAlku[n] = int32_t(p.ryhmaRivit.size());
}

// Where each class row's lessons keep that class among their scored classes,
// and the pairs each lesson's own class list makes.
void teeKohdat(OsaPisteet& p, const TiiviitRivit& rivit, size_t n)
{
    p.ryhmanKohdat.assign(rivit.ryhmanOsut.size(), {});
    for (size_t rivi = 0; rivi < rivit.ryhmanOsut.size(); ++rivi)
        for (int32_t i : rivit.ryhmanOsut[rivi]) {
            const auto alku = p.ryhmaRivit.begin() + p.ryhmaAlku[size_t(i)];
            const auto loppu = p.ryhmaRivit.begin() + p.ryhmaAlku[size_t(i) + 1];
            const auto e = std::find(alku, loppu, int32_t(rivi));
            p.ryhmanKohdat[rivi].push_back(
                int32_t(e == loppu ? p.ryhmaRivit.size() : size_t(e - p.ryhmaRivit.begin())));
        }
    // Each entry's position in its row's list, which holds the lessons by
    // ascending index, a lesson that lists the row twice twice in a row.
    p.kohtaAlku.assign(n + 1, 0);
    p.listaKohta.clear();
    for (size_t i = 0; i < n; ++i) {
        p.kohtaAlku[i] = int32_t(p.listaKohta.size());
        const auto& omat = rivit.ryhmaRivit[i];
        for (size_t j = 0; j < omat.size(); ++j) {
            if (omat[j] < 0) {
                p.listaKohta.push_back(-1);
                continue;
            }
            const auto& lista = rivit.ryhmanOsut[size_t(omat[j])];
            const auto eka = std::lower_bound(lista.begin(), lista.end(), int32_t(i));
            const auto aiemmat = std::count(omat.begin(), omat.begin() + ptrdiff_t(j), omat[j]);
            p.listaKohta.push_back(int32_t(eka - lista.begin() + aiemmat));
        }
    }
    p.kohtaAlku[n] = int32_t(p.listaKohta.size());
    p.kohtaNyt.assign(n, 0);
    p.omatParit.assign(n, 0);
    std::vector<int32_t> omat;
    for (size_t i = 0; i < n; ++i) {
        omat.clear();
        for (int32_t g : rivit.ryhmaRivit[i])
            if (g >= 0)
                omat.push_back(g);
        std::sort(omat.begin(), omat.end());
        for (size_t a = 0; a < omat.size();) {
            size_t b = a;
            while (b < omat.size() && omat[b] == omat[a])
                ++b;
            p.omatParit[i] += int32_t((b - a) * (b - a));
            a = b;
        }
    }
}

// The placements of each course id, in order, and each placement's group.
void ryhmitaAineittain(OsaPisteet& p, const std::vector<osuma>& osut)
{
    const size_t n = osut.size();
    std::unordered_map<int32_t, int32_t> ryhmat;
    p.aineet.clear();
    p.aine.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const auto [it, uusi] = ryhmat.try_emplace(osut[i].aineenID, int32_t(p.aineet.size()));
        if (uusi)
            p.aineet.emplace_back();
        p.aine[i] = it->second;
        p.aineet[size_t(it->second)].push_back(int32_t(i));
    }
}

} // namespace

void Laadinta::rakennaOsaPisteet()
{
    OsaPisteet& p = parannus_->pisteet;
    const TiiviitRivit& rivit = tiiviitRivit();
    const auto& osut = app_.osut;
    const size_t n = osut.size();
    p.opePassi = app_.tutkiOpeVaraukset;
    p.ryhmaPassi = app_.tutkiRyhmaVaraukset;
    p.muotoPassi = p.ryhmaPassi && (app_.optimoiRyhHyppytunnit || app_.optimoiRyhPaivanPituudet);
    p.tormaysPassi = p.ryhmaPassi && n >= 2;

    p.opePisteytetaan.assign(size_t(rivit.ope.maara()), 0);
    for (int32_t id : rivit.opeIdt)
        p.opePisteytetaan[size_t(rivit.ope.loyda(id))] = p.opePassi;
    p.ryhmaPisteytetaan.assign(size_t(rivit.ryhma.maara()), 0);
    for (int32_t id : rivit.ryhmaIdt)
        p.ryhmaPisteytetaan[size_t(rivit.ryhma.loyda(id))] = p.ryhmaPassi;

    jaaRyhmaRivit(p, rivit, osut);
    teeKohdat(p, rivit, n);
    p.luokkaTermit.assign(2 * p.ryhmaRivit.size(), 0);
    p.opeTermi.assign(n, 0);
    p.aineTermi.assign(n, 0);

    ryhmitaAineittain(p, osut);
    p.leima.assign(n, 0);
    p.leimaNyt = 0;
    p.leveys = int32_t(app_.tuntiajat.size()) + 1;
    p.ryhmaMaarat.assign(size_t(rivit.ryhma.maara()) * size_t(p.leveys), 0);
    p.laskettuAika.assign(n, OsaPisteet::eiLaskettu);
    jaaJaksotPaiviin();
    for (size_t i = 0; i < n; ++i)
        laskeRyhmaMaarat(int32_t(i));

    for (int32_t rv = 0; rv < rivit.ope.maara(); ++rv)
        laskeOpeRivi(rv);
    for (int32_t rv = 0; rv < rivit.ryhma.maara(); ++rv)
        laskeRyhmaRivi(rv);
    for (int32_t a = 0; a < int32_t(p.aineet.size()); ++a)
        laskeAine(a);
    // The hand-move bonus of the full rescore goes with its marks: from here
    // on a lesson scores what a full rescore of this timetable gives it.
    parannus_->summa = 0;
    for (size_t i = 0; i < n; ++i) {
        app_.osut[i].terveys = koostaPisteet(int32_t(i));
        parannus_->summa += app_.osut[i].terveys;
    }
    parannus_->jakauma.rakenna(app_.osut, int32_t(n / 4));
}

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

// A lesson whose terms changed, to be put together again; once per rescore.
void merkitseMuuttunut(OsaPisteet& p, int32_t i)
{
    if (p.muuttuneet && p.leima[size_t(i)] != p.leimaNyt) {
        p.leima[size_t(i)] = p.leimaNyt;
        p.muuttuneet->push_back(i);
    }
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
        merkitseMuuttunut(p, lista[k]);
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
        merkitseMuuttunut(p, lista[k]);
        if (ryhma)
            p.vanhatTermit.emplace_back(&termit[2 * e], p.vanhat[k]);
        if (muoto)
            p.vanhatTermit.emplace_back(&termit[2 * e + 1], p.vanhatMuodot[k]);
    }
}

} // namespace

void Laadinta::laskeOpeRivi(int32_t rivi)
{
    OsaPisteet& p = parannus_->pisteet;
    const TiiviitRivit& rivit = *rivit_;
    const auto& lista = rivit.openOsut[size_t(rivi)];
    auto termi = [&](int32_t i) { return &p.opeTermi[size_t(i)]; };
    otaVanhat(lista, p.vanhat, termi);
    for (int32_t i : lista)
        p.opeTermi[size_t(i)] = 0;
    if (p.opePisteytetaan[size_t(rivi)]) {
        Aikajana& jana = p.jana;
        jana.tayta(app_.osut, lista, jaksot_);
        otaEnnen(jana, p.ennen);
        jana.pisteyta(1, tyhjiaPaivia_);
        kirjaaMuutos(jana, p.ennen, app_.osut, termi);
    }
    merkitseMuuttuneet(p, lista, p.vanhat, termi);
}

// Each period's day as a bit, when a class's recount can take its days one
// at a time: every period has a day text, each day's periods lie in one
// run of their own, and no two days share a weekday number. A day's terms
// then read only the lessons of that day and the week's lessons by
// weekday.
void Laadinta::jaaJaksotPaiviin()
{
    OsaPisteet& p = parannus_->pisteet;
    const size_t L = size_t(p.leveys), rivit = rivit_->ryhmanOsut.size();
    p.paivaBitti.assign(L, 0);
    p.jaksonNumero.assign(L, 0);
    p.paivanJaksot.clear();
    p.paivittain = !tyhjiaPaivia_ && jaksot_.size() + 1 == L;
    std::vector<int32_t> bitti(paivaNumero_.size(), -1);
    std::array<bool, 8> numeroKaytossa{};
    int32_t edellinen = -1;
    for (size_t t = 1; t < L && t <= jaksot_.size(); ++t) {
        const int32_t avain = jaksot_[t - 1].paiva;
        const int32_t d =
            avain >= 0 && size_t(avain) < bitti.size() ? paivaNumero_[size_t(avain)] : -1;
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

// What every day's length terms read of a week: its lessons and the days of
// the week without one.
int32_t Laadinta::viikonAvain(const std::array<int32_t, 8>& maarat) const
{
    int32_t summa = 0, tyhjia = 0;
    for (size_t d = 0; d < 8; ++d) {
        summa += maarat[d];
        tyhjia += viikonPaivat_[d] && maarat[d] == 0;
    }
    return summa * 8 + tyhjia;
}

// The lessons of class row `rivi` on the days of `paivat`, with their
// entries (alaLista, alaKohdat), read from the periods of those days, and
// the week's lessons by weekday. False when the week must be recounted
// whole: two entries at one period, a lesson without a period or past the
// week, or lessons or empty days other than at the class's last recount,
// which every day's length terms read.
bool Laadinta::rajaaPaiviin(int32_t rivi, uint32_t paivat, std::array<int32_t, 8>& maarat)
{
    OsaPisteet& p = parannus_->pisteet;
    if (p.poikkeamat[size_t(rivi)] != 0)
        return false;
    const size_t L = size_t(p.leveys);
    std::copy_n(p.paivaMaarat.begin() + ptrdiff_t(size_t(rivi) * 8), 8, maarat.begin());
    if (p.muotoPassi && viikonAvain(maarat) != p.viikonAvaimet[size_t(rivi)])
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

void Laadinta::laskeRyhmaRivi(int32_t rivi, uint32_t paivat)
{
    OsaPisteet& p = parannus_->pisteet;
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
void Laadinta::laskeRyhmaJana(const std::vector<int32_t>& lista,
                              const std::array<int32_t, 8>* maarat, int32_t rivi)
{
    OsaPisteet& p = parannus_->pisteet;
    const auto& osut = app_.osut;
    const size_t E = p.ryhmaRivit.size();
    int32_t* termit = p.luokkaTermit.data();
    Aikajana& jana = p.jana;
    jana.tayta(osut, lista, jaksot_);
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
    const int32_t avain = viikonAvain(muotoilePaiva(jana, maarat));
    kirjaa(1, false);
    int32_t& vanha = p.viikonAvaimet[size_t(rivi)];
    if (avain != vanha && p.muuttuneet)
        p.vanhatTermit.emplace_back(&vanha, vanha);
    vanha = avain;
}

// Two lessons of one course on one day: the first of each such pair (in the
// order of the placements) and its first partner lose samanPaivanAineSakko
// each.
void Laadinta::laskeAine(int32_t ryhma)
{
    OsaPisteet& p = parannus_->pisteet;
    const auto& osut = app_.osut;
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
void Laadinta::laskeRyhmaMaarat(int32_t i)
{
    OsaPisteet& p = parannus_->pisteet;
    const int32_t nyt = app_.osut[size_t(i)].aikatauluID;
    int32_t& ennen = p.laskettuAika[size_t(i)];
    if (ennen == nyt)
        return;
    const bool kurssi = app_.osut[size_t(i)].aineenID >= 1;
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

int32_t Laadinta::koostaPisteet(int32_t i) const
{
    const OsaPisteet& p = parannus_->pisteet;
    const TiiviitRivit& rivit = *rivit_;
    const osuma& o = app_.osut[size_t(i)];
    // A working score of 0 is not written back: the score stays as it was.
    auto lisaa = [](int32_t& nyt, int32_t termi) {
        if (nyt + termi != 0)
            nyt += termi;
    };
    int32_t t = p.opeTermi[size_t(i)];
    const int32_t eka = p.ryhmaAlku[size_t(i)], loppu = p.ryhmaAlku[size_t(i) + 1];
    for (int32_t e = eka; e < loppu; ++e)
        lisaa(t, p.luokkaTermit[2 * size_t(e)]);
    t += p.aineTermi[size_t(i)];
    for (int32_t e = eka; e < loppu; ++e)
        lisaa(t, p.luokkaTermit[2 * size_t(e) + 1]);
    if (p.tormaysPassi && !o.ryhmanID.empty()) {
        // Every other entry of each of its classes at the same period.
        const auto& omat = rivit.ryhmaRivit[size_t(i)];
        const bool taulussa = o.aikatauluID >= 0 && o.aikatauluID < p.leveys;
        int64_t parit = -int64_t(p.omatParit[size_t(i)]);
        for (int32_t g : omat) {
            if (g < 0)
                continue;
            int64_t samaan = 0;
            if (taulussa) {
                samaan = p.ryhmaMaarat[size_t(g) * size_t(p.leveys) + size_t(o.aikatauluID)];
            } else {
                for (int32_t j : rivit.ryhmanOsut[size_t(g)])
                    samaan += app_.osut[size_t(j)].aikatauluID == o.aikatauluID;
            }
            parit += samaan;
        }
        t = int32_t(
            std::max<int64_t>(int64_t(t) - paallekkaisyysSakko * parit, std::numeric_limits<int32_t>::min()));
    }
    return t;
}

// The teacher rows, class rows and course groups of the moved lessons,
// each once, ascending.
void Laadinta::keraaSiirtojenRivit(const std::vector<int32_t>& siirretyt)
{
    const OsaPisteet& p = parannus_->pisteet;
    const TiiviitRivit& rivit = *rivit_;
    std::vector<int32_t>&opet = parannus_->opet, &ryhmat = parannus_->ryhmat,
    &aineet = parannus_->aineRyhmat;
    opet.clear();
    ryhmat.clear();
    aineet.clear();
    for (int32_t i : siirretyt) {
        if (rivit.opeRivi[size_t(i)] >= 0)
            opet.push_back(rivit.opeRivi[size_t(i)]);
        for (int32_t g : rivit.ryhmaRivit[size_t(i)])
            if (g >= 0)
                ryhmat.push_back(g);
        aineet.push_back(p.aine[size_t(i)]);
    }
    for (auto* v : {&opet, &ryhmat, &aineet}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
}

// The touched lessons that moved since they were counted, into
// `liikkuneet` and the count tables: a touched lesson that stands where it
// was counted (the draw or a pass put it back) changes no term. The
// periods they left or came to go to `ajat`, each once, and the days to
// each of their classes' ryhmanPaivat.
void Laadinta::keraaLiikkuneet(const std::vector<int32_t>& siirretyt)
{
    OsaPisteet& p = parannus_->pisteet;
    const auto& osut = app_.osut;
    std::vector<int32_t>& liikkuneet = parannus_->liikkuneet;
    liikkuneet.clear();
    p.ajat.clear();
    auto merkitseAika = [&](int32_t t) {
        if (t >= 0 && t < p.leveys && p.aikaLeima[size_t(t)] != p.leimaNyt) {
            p.aikaLeima[size_t(t)] = p.leimaNyt;
            p.ajat.push_back(t);
        }
    };
    // A period past the week takes the class's whole week.
    auto paiva = [&](int32_t t) {
        return t < 1 ? 0 : t < p.leveys ? p.paivaBitti[size_t(t)] : kaikkiPaivat;
    };
    for (int32_t i : siirretyt) {
        const int32_t ennen = p.laskettuAika[size_t(i)], nyt = osut[size_t(i)].aikatauluID;
        if (ennen == nyt)
            continue;
        liikkuneet.push_back(i);
        merkitseMuuttunut(p, i);
        merkitseAika(ennen);
        merkitseAika(nyt);
        const uint32_t paivat = paiva(ennen) | paiva(nyt);
        for (int32_t g : rivit_->ryhmaRivit[size_t(i)])
            if (g >= 0)
                p.ryhmanPaivat[size_t(g)] |= paivat;
        laskeRyhmaMaarat(i);
    }
}

// The lessons of class row `rivi` whose clash count can have changed: those
// at a period a moved lesson left or came to, and those without a period
// in the week. With one lesson at most at each period of the week, they
// are read from the periods.
void Laadinta::merkitseTormaajat(int32_t rivi)
{
    OsaPisteet& p = parannus_->pisteet;
    const auto& lista = rivit_->ryhmanOsut[size_t(rivi)];
    if (p.poikkeamat[size_t(rivi)] == 0) {
        const size_t alku = size_t(rivi) * size_t(p.leveys);
        for (int32_t t : p.ajat)
            if (p.ryhmaMaarat[alku + size_t(t)] != 0)
                merkitseMuuttunut(p, lista[size_t(p.soluXor[alku + size_t(t)])]);
        return;
    }
    for (int32_t j : lista) {
        const int32_t t = app_.osut[size_t(j)].aikatauluID;
        if (t < 0 || t >= p.leveys || p.aikaLeima[size_t(t)] == p.leimaNyt)
            merkitseMuuttunut(p, j);
    }
}

int64_t Laadinta::pisteytaSiirretyt(const std::vector<int32_t>& siirretyt)
{
    Ajanotto ajanotto(ajat_.pisteytys);
    OsaPisteet& p = parannus_->pisteet;
    if (++p.leimaNyt == 0) {
        std::fill(p.leima.begin(), p.leima.end(), 0);
        std::fill(p.aikaLeima.begin(), p.aikaLeima.end(), 0);
        p.leimaNyt = 1;
    }
    // Only the lessons whose terms the recount changes are put together
    // again: the moved ones, those whose week terms changed, and those
    // whose clash count can have changed (a lesson of a moved lesson's
    // class at a period a moved lesson left or came to). A lesson of
    // hundreds of classes is so put together only when its own terms move.
    std::vector<int32_t>& muuttuneet = parannus_->uudelleen;
    muuttuneet.clear();
    p.muuttuneet = &muuttuneet;
    p.vanhatTermit.clear();
    p.vanhatPisteet.clear();
    p.aikaLeima.resize(size_t(p.leveys), 0);
    keraaLiikkuneet(siirretyt);
    keraaSiirtojenRivit(parannus_->liikkuneet);
    for (int32_t rv : parannus_->opet)
        laskeOpeRivi(rv);
    for (int32_t rv : parannus_->ryhmat) {
        laskeRyhmaRivi(rv, p.ryhmanPaivat[size_t(rv)]);
        p.ryhmanPaivat[size_t(rv)] = 0;
        if (p.tormaysPassi)
            merkitseTormaajat(rv);
    }
    for (int32_t a : parannus_->aineRyhmat)
        laskeAine(a);
    p.muuttuneet = nullptr;
    koostaMuuttuneet(muuttuneet);
    return parannus_->summa;
}

// Puts the scores of the lessons whose terms changed together again, each
// score before logged for a take-back.
void Laadinta::koostaMuuttuneet(const std::vector<int32_t>& muuttuneet)
{
    OsaPisteet& p = parannus_->pisteet;
    for (int32_t j : muuttuneet) {
        ajat_.koottujaRivoja += p.ryhmaAlku[size_t(j) + 1] - p.ryhmaAlku[size_t(j)];
        osuma& o = app_.osut[size_t(j)];
        const int32_t vanha = o.terveys;
        o.terveys = koostaPisteet(j);
        p.vanhatPisteet.emplace_back(j, vanha);
        parannus_->summa += int64_t(o.terveys) - vanha;
        parannus_->jakauma.muuta(vanha, o.terveys);
    }
}

void Laadinta::peruPisteytys(const std::vector<int32_t>& siirretyt, int64_t summa)
{
    Ajanotto ajanotto(ajat_.pisteytys);
    OsaPisteet& p = parannus_->pisteet;
    for (auto it = p.vanhatTermit.rbegin(); it != p.vanhatTermit.rend(); ++it)
        *it->first = it->second;
    for (auto it = p.vanhatPisteet.rbegin(); it != p.vanhatPisteet.rend(); ++it) {
        osuma& o = app_.osut[size_t(it->first)];
        parannus_->jakauma.muuta(o.terveys, it->second);
        o.terveys = it->second;
    }
    p.vanhatTermit.clear();
    p.vanhatPisteet.clear();
    for (int32_t i : siirretyt)
        laskeRyhmaMaarat(i);
    parannus_->summa = summa;
}
