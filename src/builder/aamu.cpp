// Moving class days towards the morning: the trial moves that pack one
// class's day, and the two passes that use them.
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>
#include <bit>

void AamuTaulut::rakenna(const std::vector<osuma>& osut, const TiiviitRivit& r, int32_t jaksot)
{
    v.koko(r, jaksot);
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t t = osut[i].aikatauluID;
        if (t >= 1 && t <= jaksot)
            v.merkitseOsuma(r, i, t);
    }
    v.merkitseVaratut(r, jaksot, true, true, true);
    const size_t n = osut.size();
    lohkonAlku.assign(n, 0);
    lohkonPituus.assign(n, 1);
    for (size_t i = 0; i < n;) {
        size_t loppu = i;
        while (loppu + 1 < n && osut[loppu].yhteistunnitSeuraava > 0)
            ++loppu;
        for (size_t k = i; k <= loppu; ++k) {
            lohkonAlku[k] = int32_t(i);
            lohkonPituus[k] = int32_t(loppu - i + 1);
        }
        i = loppu + 1;
    }
}

namespace
{

// The class's lessons in periods alku..loppu-1, ordered by period.
void keraaIkkunanOsut(const std::vector<osuma>& osut, const std::vector<int32_t>& ryhmanOsut,
                      int32_t alku, int32_t loppu, std::vector<int32_t>& ajo)
{
    for (int32_t i : ryhmanOsut) {
        int32_t t = osut[size_t(i)].aikatauluID;
        if (t >= alku && t < loppu && (ajo.empty() || ajo.back() != i))
            ajo.push_back(i);
    }
    // A stable insertion sort: a day holds a few lessons, and a library
    // sort's buffer would cost more than the sort.
    for (size_t k = 1; k < ajo.size(); ++k) {
        const int32_t i = ajo[k];
        const int32_t t = osut[size_t(i)].aikatauluID;
        size_t m = k;
        for (; m > 0 && osut[size_t(ajo[m - 1])].aikatauluID > t; --m)
            ajo[m] = ajo[m - 1];
        ajo[m] = i;
    }
}

// The first of the class's lessons in periods alku..loppu-1 by period (the
// first listed of those at one period), -1 for none.
int32_t ikkunanEnsimmainen(const std::vector<osuma>& osut, const std::vector<int32_t>& ryhmanOsut,
                           int32_t alku, int32_t loppu)
{
    int32_t eka = -1, ekaAika = 0;
    for (int32_t i : ryhmanOsut) {
        const int32_t t = osut[size_t(i)].aikatauluID;
        if (t >= alku && t < loppu && (eka < 0 || t < ekaAika)) {
            eka = i;
            ekaAika = t;
        }
    }
    return eka;
}

// The lessons of `ajo` into the tables (d 1) or out of them (d -1), at their
// periods now or, with `uusi`, at the packed ones from `alku` on.
void merkitseAjo(AamuTaulut& taulut, const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                 const std::vector<int32_t>& ajo, int32_t alku, bool uusi, int32_t d)
{
    for (size_t k = 0; k < ajo.size(); ++k)
        taulut.v.merkitseOsuma(rivit, size_t(ajo[k]),
                               uusi ? alku + int32_t(k) : osut[size_t(ajo[k])].aikatauluID, d);
}

// How many bookings of row `rivi` at period t belong to the lessons of
// `ajo` that stand at t now: those leave when the run moves.
int32_t ajonVaraukset(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                      const std::vector<int32_t>& ajo, int32_t t, int32_t laji, int32_t rivi)
{
    int32_t maara = 0;
    for (int32_t j : ajo) {
        if (osut[size_t(j)].aikatauluID != t)
            continue;
        if (laji == 0)
            maara += rivit.opeRivi[size_t(j)] == rivi;
        else if (laji == 3)
            maara += rivit.tilaRivi[size_t(j)] == rivi;
        else {
            const auto& omat = rivit.jarjestetytRyhmaRivit[size_t(j)];
            const auto [a, b] = std::equal_range(omat.begin(), omat.end(), rivi);
            maara += int32_t(b - a);
        }
    }
    return maara;
}

// Is lesson i's teacher, room or any class busy at t with other lessons than
// those of `ajo`? The tables still hold the run where it stands, so what
// its own lessons book at t is left out; the test stops at the first busy
// row, so a failed move costs no more than the rows it reads.
bool varattuIlmanAjoa(const AamuTaulut& taulut, const TiiviitRivit& rivit,
                      const std::vector<osuma>& osut, const std::vector<int32_t>& ajo, int32_t i,
                      int32_t t)
{
    const Varaukset& v = taulut.v;
    auto kiinni = [&](const Varaustaulu& taulu, int32_t laji, int32_t rivi) {
        return taulu.varattu(rivi, t) &&
               taulu.maara(rivi, t) > ajonVaraukset(rivit, osut, ajo, t, laji, rivi);
    };
    if (kiinni(v.ope, 0, rivit.opeRivi[size_t(i)]) || kiinni(v.tila, 3, rivit.tilaRivi[size_t(i)]))
        return true;
    const auto& omat = rivit.jarjestetytRyhmaRivit[size_t(i)];
    for (size_t k = 0; k < omat.size(); ++k)
        if ((k == 0 || omat[k] != omat[k - 1]) && kiinni(v.ryhma, 1, omat[k]))
            return true;
    return false;
}

// Whether the packed periods are free for every lesson of `ajo` (leaving
// out what the run itself books), with each block whole and not across
// lunch.
bool ajoMahtuu(const AamuTaulut& taulut, const TiiviitRivit& rivit,
               const std::vector<JaksonTiedot>& jaksot, const std::vector<osuma>& osut,
               const std::vector<int32_t>& ajo, int32_t alku)
{
    auto uusiAika = [&](int32_t i) {
        for (size_t k = 0; k < ajo.size(); ++k)
            if (ajo[k] == i)
                return alku + int32_t(k);
        return osut[size_t(i)].aikatauluID;
    };
    bool vapaa = true;
    for (size_t k = 0; k < ajo.size() && vapaa; ++k) {
        const int32_t i = ajo[k];
        const int32_t kohde = alku + int32_t(k);
        // The window's ids lie on one day unless the week is out of order;
        // a lesson never leaves its day.
        const int32_t ennen = osut[size_t(i)].aikatauluID;
        vapaa = jaksot[size_t(kohde - 1)].kaytettava &&
                (ennen < 1 || size_t(ennen) > jaksot.size() ||
                 jaksot[size_t(kohde - 1)].paivaNro == jaksot[size_t(ennen - 1)].paivaNro) &&
                !varattuIlmanAjoa(taulut, rivit, osut, ajo, i, kohde);
        const int32_t eka = taulut.lohkonAlku[size_t(i)], L = taulut.lohkonPituus[size_t(i)];
        if (vapaa && L > 1 && i == eka) {
            const int32_t t0 = uusiAika(eka);
            for (int32_t m = 1; m < L && vapaa; ++m)
                vapaa = uusiAika(eka + m) == t0 + m;
            vapaa = vapaa && lohkoMahtuu(jaksot, t0, L - 1);
        }
    }
    return vapaa;
}

} // namespace

bool Laadinta::koesiirto(int32_t ryhmaID, int32_t paiva, int32_t tunti)
{
    if (paivat_.empty() || app_.osut.empty())
        return false;
    bool tulos = false;
    suojaa("koes", [&] {
        const TiiviitRivit& rivit = tiiviitRivit();
        AamuTaulut taulut;
        taulut.rakenna(app_.osut, rivit, int32_t(app_.tuntiajat.size()));
        tulos = koesiirto(ryhmaID, paiva, tunti, taulut, rivit);
    });
    return tulos;
}

// Packs the class's lessons of one day from period `tunti` on, keeping their
// order. The move is tested against the tables with the moving lessons taken
// out; it never leaves the day, splits a block or puts one across lunch.
bool Laadinta::koesiirto(int32_t ryhmaID, int32_t paiva, int32_t tunti, AamuTaulut& taulut,
                         const TiiviitRivit& rivit)
{
    auto& osut = app_.osut;
    if (osut.empty())
        return false;
    int32_t alku = 0, loppu = 0;
    bool loytyi = false;
    for (size_t d = 0; d < paivat_.size(); ++d) {
        if (paivat_[d] != paiva)
            continue;
        loytyi = true;
        alku = ekatunnit_[d] + tunti;
        loppu = paivanLoput_[d];
    }
    if (!loytyi)
        return false; // a day that the periods do not have
    const int32_t jaksoja = int32_t(app_.tuntiajat.size());
    loppu = std::min(loppu, jaksoja + 1);

    const int32_t rivi = rivit.ryhma.loyda(ryhmaID);
    if (rivi < 0 || size_t(rivi) >= rivit.ryhmanOsut.size())
        return false;
    if (rivit.ryhmanOsut[size_t(rivi)].empty())
        return false;
    return pakkaaIkkuna(rivit.ryhmanOsut[size_t(rivi)], alku, loppu, taulut, rivit);
}

// Packs the lessons of `ehdokkaat` (a class's lessons in their list order,
// or those of them on the window's day) that stand in periods alku..loppu-1
// from `alku` on.
bool Laadinta::pakkaaIkkuna(const std::vector<int32_t>& ehdokkaat, int32_t alku, int32_t loppu,
                            AamuTaulut& taulut, const TiiviitRivit& rivit)
{
    auto& osut = app_.osut;
    std::vector<int32_t>& ajo = taulut.ajo;
    ajo.clear();
    // Most packs fail at once: the window's first lesson cannot take the
    // first period. That is read before the run is gathered and sorted.
    if (const int32_t eka = ikkunanEnsimmainen(osut, ehdokkaat, alku, loppu);
        eka >= 0 && osut[size_t(eka)].aikatauluID != alku && alku >= 1 && alku < loppu &&
        (!jaksot_[size_t(alku - 1)].kaytettava ||
         varattuIlmanAjoa(taulut, rivit, osut, ajo, eka, alku)))
        return false;
    keraaIkkunanOsut(osut, ehdokkaat, alku, loppu, ajo);
    if (ajo.empty() || osut[size_t(ajo[0])].aikatauluID == alku)
        return true;
    // More lessons than the window has periods: two of them share one.
    if (alku + int32_t(ajo.size()) > loppu || alku < 1)
        return false;

    if (!ajoMahtuu(taulut, rivit, jaksot_, osut, ajo, alku))
        return false;
    merkitseAjo(taulut, rivit, osut, ajo, alku, false, -1);
    merkitseAjo(taulut, rivit, osut, ajo, alku, true, 1);
    for (size_t k = 0; k < ajo.size(); ++k) {
        osuma& o = osut[size_t(ajo[k])];
        if (siirtoLoki_ && o.aikatauluID != alku + int32_t(k))
            siirtoLoki_->emplace_back(ajo[k], o.aikatauluID);
        o.aikatauluID = alku + int32_t(k);
    }
    return true;
}

void Laadinta::hyppytunnitAamuaKohti()
{
    suojaa("htak", [&] {
        const TiiviitRivit& rivit = tiiviitRivit();
        hyppytunnitAamuaKohti(rivit);
    });
}

void Laadinta::hyppytunnitAamuaKohti(const TiiviitRivit& rivit)
{
    if (app_.ryh.empty() || !app_.tutkiRyhmaVaraukset || paivat_.empty() || app_.osut.empty())
        return;
    AamuTaulut taulut;
    taulut.rakenna(app_.osut, rivit, int32_t(app_.tuntiajat.size()));
    hyppytunnitAamuaKohti(rivit, taulut, nullptr);
}

// The day of each period 1..T of days 0..D whose name no other day has, -1
// for the others: a trial move on such a day reads only the class's lessons
// of that day, which its moves keep there. Another day of the same name
// goes through its name.
std::vector<int32_t> Laadinta::omanNimenPaivat(int32_t D, int32_t T) const
{
    std::vector<int32_t> jaksonPaiva(size_t(T) + 2, -1);
    for (int32_t d = 0; d <= D; ++d) {
        bool oma = true;
        for (int32_t e = 0; e <= D; ++e)
            oma = oma && (e == d || paivat_[size_t(e)] != paivat_[size_t(d)]);
        for (int32_t t = std::max(ekatunnit_[size_t(d)], 1);
             oma && t < std::min(paivanLoput_[size_t(d)], T + 1); ++t)
            jaksonPaiva[size_t(t)] = d;
    }
    return jaksonPaiva;
}

namespace
{

// One class's week as the morning pass reads it, in buffers kept from class
// to class.
struct RyhmanAjat {
    RyhmanAjat(int32_t T, int32_t D) : paivanOsut(size_t(D) + 1), jaksolla(size_t(T) / 64 + 1, 0) {}
    std::vector<int32_t> ajat;                    // its periods, ascending, each once
    std::vector<std::vector<int32_t>> paivanOsut; // its lessons by day of a name of its own
    std::vector<int32_t> yli;                     // periods past the week
    std::vector<uint64_t> jaksolla;               // bit t: a lesson at period t; left all 0
};

// The class's periods once, ascending, each once (a second lesson at a
// period opens no gap), those past the week last; a day's lessons lie
// together. Marked by period rather than sorted: a sort of a few dozen
// periods per class cost more than the rest of the pass.
void keraaRyhmanAjat(const std::vector<int32_t>& lista, const std::vector<osuma>& osut,
                     const std::vector<int32_t>& jaksonPaiva, RyhmanAjat& r)
{
    const int32_t T = int32_t(jaksonPaiva.size()) - 2;
    r.ajat.clear();
    r.yli.clear();
    for (auto& paiva : r.paivanOsut)
        paiva.clear();
    for (int32_t i : lista) {
        const int32_t t = osut[size_t(i)].aikatauluID;
        if (t < 1)
            continue;
        if (t > T) {
            r.yli.push_back(t);
            continue;
        }
        r.jaksolla[size_t(t) / 64] |= uint64_t(1) << (t % 64);
        if (jaksonPaiva[size_t(t)] >= 0)
            r.paivanOsut[size_t(jaksonPaiva[size_t(t)])].push_back(i);
    }
    for (size_t w = 0; w < r.jaksolla.size(); ++w) {
        for (uint64_t b = r.jaksolla[w]; b != 0; b &= b - 1)
            r.ajat.push_back(int32_t(w * 64) + std::countr_zero(b));
        r.jaksolla[w] = 0;
    }
    std::sort(r.yli.begin(), r.yli.end());
    r.ajat.insert(r.ajat.end(), r.yli.begin(), r.yli.end());
}

} // namespace

// Every day 0..D has periods, and each begins where the one before ended.
bool Laadinta::paivatPerakkain(int32_t D) const
{
    bool perakkain = true;
    for (int32_t d = 0; d <= D; ++d)
        perakkain = perakkain && ekatunnit_[size_t(d)] >= 1 &&
                    paivanLoput_[size_t(d)] > ekatunnit_[size_t(d)] &&
                    (d == 0 || ekatunnit_[size_t(d)] >= paivanLoput_[size_t(d - 1)]);
    return perakkain;
}

// Marks in paivanKierros, with round kierros, the days of their own name
// that the moves logged from entry alku on left or came to.
void Laadinta::merkitseSiirtojenPaivat(const std::vector<int32_t>& jaksonPaiva, size_t alku,
                                       int32_t kierros, std::vector<int32_t>& paivanKierros) const
{
    const int32_t T = int32_t(jaksonPaiva.size()) - 2;
    auto merkitse = [&](int32_t t) {
        if (t >= 1 && t <= T && jaksonPaiva[size_t(t)] >= 0)
            paivanKierros[size_t(jaksonPaiva[size_t(t)])] = kierros;
    };
    for (size_t m = alku; m < siirtoLoki_->size(); ++m) {
        const auto [i, ennen] = (*siirtoLoki_)[m];
        merkitse(ennen);
        merkitse(app_.osut[size_t(i)].aikatauluID);
    }
}

void Laadinta::hyppytunnitAamuaKohti(const TiiviitRivit& rivit, AamuTaulut& taulut,
                                     const std::vector<uint8_t>* valitut, int32_t kierros,
                                     std::vector<int32_t>* paivanKierros)
{
    const auto& osut = app_.osut;
    const int32_t R = int32_t(app_.ryh.size()) - 1;
    const int32_t D = app_.tutkiRyhmaVaraukset ? int32_t(paivat_.size()) - 1 : -1;
    if (R < 0 || D < 0 || osut.empty())
        return;
    const bool kaikki = valitut == nullptr;
    std::vector<int32_t> aukot;
    const int32_t T = int32_t(app_.tuntiajat.size());
    const std::vector<int32_t> jaksonPaiva = omanNimenPaivat(D, T);
    RyhmanAjat ryhmanAjat(T, D);
    // A day of its own name, in a week of days one after another: what a
    // class's trials on it read lies in its periods, so a later round need
    // not try a day again that no move touched since the class was last
    // there. The last round a move touched each day is kept.
    const bool seuraa = paivanKierros && siirtoLoki_ && paivatPerakkain(D) &&
                        paivanKierros->size() == size_t(D) + 1;
    for (int32_t g = 0; g <= R; ++g) {
        if (kaikki && tarkkailija_ && (g == 1 || g == R || g % 20 == 0))
            tarkkailija_->edistyminen(g, R);
        const int32_t id = app_.ryh[size_t(g)].idnro;
        const int32_t rivi =
            size_t(g) < rivit.ryhRivit.size() ? rivit.ryhRivit[size_t(g)] : rivit.ryhma.loyda(id);
        if (rivi < 0 || size_t(rivi) >= rivit.ryhmanOsut.size())
            continue;
        if (!kaikki && !(*valitut)[size_t(rivi)])
            continue;
        keraaRyhmanAjat(rivit.ryhmanOsut[size_t(rivi)], osut, jaksonPaiva, ryhmanAjat);
        const std::vector<int32_t>& ajat = ryhmanAjat.ajat;
        auto& paivanOsut = ryhmanAjat.paivanOsut;
        size_t k = 0;
        for (int32_t d = 0; d <= D; ++d) {
            const int32_t eka = ekatunnit_[size_t(d)];
            const int32_t loppu = paivanLoput_[size_t(d)];
            while (k < ajat.size() && ajat[k] < eka)
                ++k;
            aukot.clear();
            for (; k + 1 < ajat.size() && ajat[k + 1] < loppu; ++k)
                if (ajat[k + 1] > ajat[k] + 1)
                    aukot.push_back(ajat[k] + 1);
            const bool oma = eka >= 1 && eka <= T && jaksonPaiva[size_t(eka)] == d;
            if (oma && seuraa && kierros >= 2 && (*paivanKierros)[size_t(d)] < kierros - 1)
                continue;
            for (size_t q = aukot.size(); q-- > 0;) {
                const size_t siirtoja = seuraa ? siirtoLoki_->size() : 0;
                if (oma)
                    pakkaaIkkuna(paivanOsut[size_t(d)], aukot[q], std::min(loppu, T + 1), taulut,
                                 rivit);
                else
                    koesiirto(id, paivat_[size_t(d)], aukot[q] - eka, taulut, rivit);
                if (seuraa)
                    merkitseSiirtojenPaivat(jaksonPaiva, siirtoja, kierros, *paivanKierros);
            }
        }
    }
    if (kaikki && tarkkailija_)
        tarkkailija_->edistyminen(0, 0);
}

void Laadinta::optimoiAamuun(int32_t k)
{
    const int32_t D = app_.tutkiRyhmaVaraukset ? int32_t(paivat_.size()) - 1 : -1;
    if (app_.ryh.empty() || D < 0 || app_.osut.empty())
        return;
    suojaa("oA", [&] {
        const TiiviitRivit& rivit = tiiviitRivit();
        AamuTaulut taulut;
        taulut.rakenna(app_.osut, rivit, int32_t(app_.tuntiajat.size()));
        for (const resurssi& r : app_.ryh) {
            for (int32_t d = 0; d <= D; ++d) {
                for (int32_t s = k; s <= 6 && s <= k + 6; ++s)
                    if (koesiirto(r.idnro, paivat_[size_t(d)], s, taulut, rivit))
                        break;
            }
        }
    });
}
