// The repairing time draw: lesson blocks taken hardest first from a queue;
// a block with no free start ejects the cheapest clashing blocks, which go
// back to the queue with a little more weight and a short ban on the start
// they lost. A whole draw tries a day's earlier starts first (the days in
// random order), so a class's lessons gather from the morning without gaps
// even where most lessons are shared by many classes and no later pass can
// move them; the improvement steps draw their starts at random.
#include "builder/arpoja.h"
#include "builder/korjaaja.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <utility>

void Korjaaja::teeRivit(const TiiviitRivit& rivit)
{
    const bool ope = app_.tutkiOpeVaraukset, ryhma = app_.tutkiRyhmaVaraukset,
               tila = app_.tutkiTilaVaraukset;
    const int32_t opeAlku = 0, ryhmaAlku = rivit.ope.maara(),
                  tilaAlku = ryhmaAlku + rivit.ryhma.maara();
    riveja_ = tilaAlku + rivit.tila.maara();
    ryhmaAlku_ = ryhmaAlku;
    tilaAlku_ = tilaAlku;

    const auto& osut = app_.osut;
    rivitAlku_.assign(osut.size() + 1, 0);
    for (size_t i = 0; i < osut.size(); ++i) {
        rivitAlku_[i] = int32_t(osumanRivit_.size());
        if (ope && rivit.opeRivi[i] >= 0)
            osumanRivit_.push_back(opeAlku + rivit.opeRivi[i]);
        if (ryhma)
            for (int32_t g : rivit.ryhmaRivit[i]) {
                // A class listed twice is one booking.
                const auto alku = osumanRivit_.begin() + rivitAlku_[i];
                if (g >= 0 &&
                    std::find(alku, osumanRivit_.end(), ryhmaAlku + g) == osumanRivit_.end())
                    osumanRivit_.push_back(ryhmaAlku + g);
            }
        if (tila && rivit.tilaRivi[i] >= 0)
            osumanRivit_.push_back(tilaAlku + rivit.tilaRivi[i]);
    }
    rivitAlku_[osut.size()] = int32_t(osumanRivit_.size());

    varattu_.assign(size_t(riveja_) * size_t(P_ + 1), 0);
    haltija_.assign(varattu_.size(), -1);
    auto merkitse = [&](bool paalla, int32_t alku,
                        const std::vector<std::vector<int32_t>>& varatut) {
        if (!paalla)
            return;
        for (size_t rv = 0; rv < varatut.size(); ++rv)
            for (int32_t a : varatut[rv])
                if (a >= 1 && a <= P_)
                    varattu_[solu(alku + int32_t(rv), a)] = 1;
    };
    merkitse(ope, opeAlku, rivit.opeVaratut);
    merkitse(ryhma, ryhmaAlku, rivit.ryhmaVaratut);
    merkitse(tila, tilaAlku, rivit.tilaVaratut);
}

bool Korjaaja::alkuSallittu(const Lohko& b, int32_t s) const
{
    if (!lohkoMahtuu(jaksot_, s, b.pituus - 1))
        return false;
    for (int32_t k = 0; k < b.pituus; ++k) {
        const size_t i = size_t(b.alku + k);
        for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r)
            if (varattu_[solu(osumanRivit_[size_t(r)], s + k)])
                return false;
    }
    return true;
}

void Korjaaja::teeLohkot()
{
    const auto& osut = app_.osut;
    const size_t n = osut.size();
    std::unordered_map<int32_t, int32_t> aineet;
    for (const JaksonTiedot& j : jaksot_)
        paivia_ = std::max(paivia_, j.paiva + 1);
    paikkaPaivassa_.assign(jaksot_.size(), 0);
    for (size_t t = 1; t < jaksot_.size(); ++t)
        if (jaksot_[t].paiva == jaksot_[t - 1].paiva)
            paikkaPaivassa_[t] = paikkaPaivassa_[t - 1] + 1;

    // How full each row is: lessons that need it over its free periods.
    std::vector<int32_t> tarve(size_t(riveja_), 0), vapaat(size_t(riveja_), 0);
    for (int32_t r : osumanRivit_)
        ++tarve[size_t(r)];
    for (int32_t r = 0; r < riveja_; ++r)
        for (int32_t t = 1; t <= P_; ++t)
            vapaat[size_t(r)] += jaksot_[size_t(t - 1)].kaytettava && !varattu_[solu(r, t)];

    for (size_t i = 0; i < n;) {
        size_t loppu = i; // the block is i..loppu, by position
        while (loppu + 1 < n && osut[loppu].yhteistunnitSeuraava > 0)
            ++loppu;
        Lohko b;
        b.alku = int32_t(i);
        b.pituus = int32_t(loppu - i + 1);
        if (app_.vainPerakkaisTunnit && osut[i].kertaaViikossa > 1.0)
            b.aine = aineet.try_emplace(osut[i].aineenID, int32_t(aineet.size())).first->second;
        for (int32_t r = rivitAlku_[i]; r < rivitAlku_[loppu + 1]; ++r) {
            const int32_t rv = osumanRivit_[size_t(r)];
            b.vaikeus = std::max(b.vaikeus, double(tarve[size_t(rv)]) /
                                                double(std::max(1, vapaat[size_t(rv)])));
        }
        lohkot_.push_back(std::move(b));
        i = loppu + 1;
    }
    paivaHaltija_.assign(aineet.size() * size_t(paivia_), -1);
    leima_.assign(lohkot_.size(), 0);
    muuttunut_.assign(lohkot_.size(), 0);
    osumanLohko_.assign(n, 0);
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b)
        for (int32_t k = 0; k < lohkot_[size_t(b)].pituus; ++k)
            osumanLohko_[size_t(lohkot_[size_t(b)].alku + k)] = b;
    merkitseYliPaivien();
}

// A course under the one-day rule with more blocks than days its blocks can
// start on keeps its first blocks, one for each such day; the rest have no
// start. Drawn, they would push one another off the days for ever and the
// whole school would wait for them.
void Korjaaja::merkitseYliPaivien()
{
    std::vector<std::vector<int32_t>> aineenLohkot;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b) {
        const int32_t a = lohkot_[size_t(b)].aine;
        if (a < 0)
            continue;
        if (size_t(a) >= aineenLohkot.size())
            aineenLohkot.resize(size_t(a) + 1);
        aineenLohkot[size_t(a)].push_back(b);
    }
    std::vector<uint8_t> paiva(static_cast<size_t>(paivia_), 0);
    for (const std::vector<int32_t>& omat : aineenLohkot) {
        std::fill(paiva.begin(), paiva.end(), 0);
        size_t paivat = 0;
        for (int32_t b : omat)
            for (int32_t s : alut(b))
                if (!std::exchange(paiva[size_t(jaksot_[size_t(s - 1)].paiva)], uint8_t(1)))
                    ++paivat;
        for (size_t k = paivat; k < omat.size(); ++k) {
            Lohko& L = lohkot_[size_t(omat[k])];
            L.yliPaivien = true;
            L.alut.clear();
        }
    }
}

std::vector<int32_t> Korjaaja::ilmanAlkua()
{
    std::vector<int32_t> osut;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b)
        if (alut(b).empty())
            for (int32_t k = 0; k < lohkot_[size_t(b)].pituus; ++k)
                osut.push_back(lohkot_[size_t(b)].alku + k);
    return osut;
}

const std::vector<int32_t>& Korjaaja::alut(int32_t b)
{
    Lohko& L = lohkot_[size_t(b)];
    if (!L.alutTehty) {
        for (int32_t s = 1; s <= P_; ++s)
            if (alkuSallittu(L, s))
                L.alut.push_back(s);
        L.alutTehty = true;
    }
    return L.alut;
}

double Korjaaja::keraaTormaavat(int32_t b, int32_t s, double katto)
{
    tormaavat_.clear();
    if (++leimaNyt_ == 0) {
        std::fill(leima_.begin(), leima_.end(), 0);
        leimaNyt_ = 1;
    }
    double hinta = 0;
    auto lisaa = [&](int32_t h) {
        if (h >= 0 && h != b && leima_[size_t(h)] != leimaNyt_) {
            leima_[size_t(h)] = leimaNyt_;
            tormaavat_.push_back(h);
            hinta += 1.0 + lohkot_[size_t(h)].paino;
        }
    };
    const Lohko& L = lohkot_[size_t(b)];
    for (int32_t k = 0; k < L.pituus; ++k) {
        const size_t i = size_t(L.alku + k);
        for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r) {
            lisaa(haltija_[solu(osumanRivit_[size_t(r)], s + k)]);
            // Every clash adds to the cost: past the cap the start has lost.
            if (hinta >= katto)
                return hinta;
        }
    }
    // A lesson of the same course on that day counts as a clash.
    if (L.aine >= 0)
        lisaa(
            paivaHaltija_[size_t(L.aine) * size_t(paivia_) + size_t(jaksot_[size_t(s - 1)].paiva)]);
    return hinta;
}

void Korjaaja::sijoita(int32_t b, int32_t s)
{
    kirjaaParaalle(b);
    Lohko& L = lohkot_[size_t(b)];
    for (int32_t k = 0; k < L.pituus; ++k) {
        const size_t i = size_t(L.alku + k);
        for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r)
            haltija_[solu(osumanRivit_[size_t(r)], s + k)] = b;
    }
    if (L.aine >= 0)
        paivaHaltija_[size_t(L.aine) * size_t(paivia_) + size_t(jaksot_[size_t(s - 1)].paiva)] = b;
    L.aika = s;
}

void Korjaaja::poista(int32_t b)
{
    Lohko& L = lohkot_[size_t(b)];
    const int32_t s = L.aika;
    if (s < 1)
        return;
    kirjaaParaalle(b);
    for (int32_t k = 0; k < L.pituus; ++k) {
        const size_t i = size_t(L.alku + k);
        for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r) {
            int32_t& h = haltija_[solu(osumanRivit_[size_t(r)], s + k)];
            if (h == b)
                h = -1;
        }
    }
    if (L.aine >= 0) {
        int32_t& h =
            paivaHaltija_[size_t(L.aine) * size_t(paivia_) + size_t(jaksot_[size_t(s - 1)].paiva)];
        if (h == b)
            h = -1;
    }
    L.aika = 0;
}

// The starts of block b to try. In a whole draw they are shuffled and then
// ordered latest of their day first, so that taking them from the back
// tries a day's earlier starts first.
void Korjaaja::valitseEhdokkaat(int32_t b)
{
    ehdokkaat_ = alut(b);
    if (!aamuEnsin_)
        return;
    for (size_t k = ehdokkaat_.size(); k > 1; --k)
        std::swap(ehdokkaat_[k - 1], ehdokkaat_[size_t(arpoja_->valilta(int32_t(k)) - 1)]);
    std::stable_sort(ehdokkaat_.begin(), ehdokkaat_.end(), [&](int32_t x, int32_t y) {
        return paikkaPaivassa_[size_t(x - 1)] > paikkaPaivassa_[size_t(y - 1)];
    });
}

void Korjaaja::askel(int32_t b)
{
    ++askel_;
    const Lohko& L = lohkot_[size_t(b)];
    valitseEhdokkaat(b);
    constexpr double inf = std::numeric_limits<double>::infinity();
    int32_t paras = 0, parasKieletty = 0;
    double hinta = 0, hintaKielletty = 0;
    while (!ehdokkaat_.empty()) {
        // The last candidate (the earliest start left, when they are so
        // ordered), else one drawn at random.
        const size_t kohta = aamuEnsin_ ? ehdokkaat_.size() - 1
                                        : size_t(arpoja_->valilta(int32_t(ehdokkaat_.size())) - 1);
        const int32_t s = ehdokkaat_[kohta];
        ehdokkaat_[kohta] = ehdokkaat_.back();
        ehdokkaat_.pop_back();
        // A start costlier than the best of its kind so far can never win,
        // so its clashes are counted only that far.
        const auto kielto = tabu_.find(int64_t(b) * (P_ + 1) + s);
        const bool kielletty = kielto != tabu_.end() && kielto->second > askel_;
        const double katto =
            kielletty ? (parasKieletty == 0 ? inf : hintaKielletty) : (paras == 0 ? inf : hinta);
        const double h = keraaTormaavat(b, s, katto);
        if (tormaavat_.empty()) {
            sijoita(b, s);
            return;
        }
        if (kielletty) {
            if (parasKieletty == 0 || h < hintaKielletty)
                parasKieletty = s, hintaKielletty = h;
        } else if (paras == 0 || h < hinta) {
            paras = s, hinta = h;
        }
    }
    int32_t s = paras != 0 ? paras : parasKieletty;
    // Now and then a random start, so the search cannot circle for ever.
    if (arpoja_->valilta(100) == 1)
        s = L.alut[size_t(arpoja_->valilta(int32_t(L.alut.size())) - 1)];
    syrjayta(b, s, seuraa_);
}

// Kept blocks first, in order; a kept block that breaks a rule is drawn
// again like the unplaced ones. The blocks to draw go to `arvottavat`;
// returns the number of their placements.
int64_t Korjaaja::sijoitaPidettavat(std::vector<int32_t>& arvottavat)
{
    const auto& osut = app_.osut;
    int64_t arvottaviaOsumia = 0;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b) {
        const Lohko& L = lohkot_[size_t(b)];
        const int32_t s = osut[size_t(L.alku)].aikatauluID;
        bool pysyy = !L.yliPaivien && s >= 1 && s <= P_ && alkuSallittu(L, s);
        for (int32_t k = 1; k < L.pituus && pysyy; ++k)
            pysyy = osut[size_t(L.alku + k)].aikatauluID == s + k;
        if (pysyy) {
            keraaTormaavat(b, s);
            pysyy = tormaavat_.empty();
        }
        if (pysyy) {
            sijoita(b, s);
        } else if (!alut(b).empty()) {
            arvottavat.push_back(b);
            arvottaviaOsumia += L.pituus;
        }
    }
    return arvottaviaOsumia;
}

Arvonta Korjaaja::aja(Arpoja& arpoja, const std::atomic<bool>* lopeta,
                      LaadinnanTarkkailija* tarkkailija, bool koko)
{
    arpoja_ = &arpoja;
    aamuEnsin_ = true;
    std::fill(haltija_.begin(), haltija_.end(), -1);
    std::fill(paivaHaltija_.begin(), paivaHaltija_.end(), -1);
    for (Lohko& L : lohkot_) {
        L.aika = 0;
        L.paino = 0.0;
    }
    tabu_.clear();
    jono_.clear();
    askel_ = 0;
    hyvaksy();
    std::vector<int32_t> arvottavat;
    const int64_t arvottaviaOsumia = sijoitaPidettavat(arvottavat);
    // Hardest first: the longest, then those whose resources are fullest.
    std::stable_sort(arvottavat.begin(), arvottavat.end(), [&](int32_t a, int32_t b) {
        const Lohko &A = lohkot_[size_t(a)], &B = lohkot_[size_t(b)];
        if (A.pituus != B.pituus)
            return A.pituus > B.pituus;
        return A.vaikeus > B.vaikeus;
    });
    jono_.assign(arvottavat.begin(), arvottavat.end());

    const int64_t raja =
        100 * (koko ? std::max<int64_t>(arvottaviaOsumia, int64_t(app_.osut.size()))
                    : arvottaviaOsumia) +
        1000;
    const Arvonta tulos = arvoJonosta(raja, arvottaviaOsumia, lopeta, tarkkailija);
    if (tulos == Arvonta::pysaytetty)
        return tulos;
    for (const Lohko& L : lohkot_)
        for (int32_t k = 0; k < L.pituus; ++k)
            app_.osut[size_t(L.alku + k)].aikatauluID = L.aika >= 1 ? L.aika + k : 0;
    return tulos;
}

// The whole draw's queue worked through, `osumia` lessons in it at first,
// to the bound of `raja` steps.
Arvonta Korjaaja::arvoJonosta(int64_t raja, int64_t osumia, const std::atomic<bool>* lopeta,
                              LaadinnanTarkkailija* tarkkailija)
{
    const int64_t kaikki = int64_t(jono_.size());
    // The lessons in the queue, and the fewest there have been: where the
    // bound is hit, the draw ends on the state that left the fewest.
    int64_t jonossa = osumia, vahiten = osumia;
    parasLoki_.clear();
    parasLokiPaalla_ = true;
    Arvonta tulos = Arvonta::onnistui;
    while (!jono_.empty()) {
        if ((askel_ & 255) == 0) {
            if (lopeta && lopeta->load(std::memory_order_relaxed)) {
                parasLokiPaalla_ = false;
                return Arvonta::pysaytetty;
            }
            if (tarkkailija && (askel_ & 4095) == 0)
                tarkkailija->edistyminen(
                    int32_t(300 * std::max<int64_t>(0, kaikki - int64_t(jono_.size())) /
                            std::max<int64_t>(1, kaikki)),
                    300);
        }
        if (askel_ >= raja) {
            palaaParaaseen();
            tulos = Arvonta::osittain;
            break;
        }
        const int32_t b = jono_.front();
        jono_.pop_front();
        jonoonLisatty_ = 0;
        askel(b);
        jonossa += jonoonLisatty_ - lohkot_[size_t(b)].pituus;
        if (jonossa < vahiten) {
            vahiten = jonossa;
            parasLoki_.clear();
        }
    }
    parasLokiPaalla_ = false;
    parasLoki_.clear();
    return tulos;
}

// Takes back every move since the best state, the last first.
void Korjaaja::palaaParaaseen()
{
    parasLokiPaalla_ = false;
    for (size_t k = parasLoki_.size(); k-- > 0;) {
        const auto [b, ennen] = parasLoki_[k];
        poista(b);
        if (ennen >= 1)
            sijoita(b, ennen);
    }
    parasLoki_.clear();
    jono_.clear();
}

std::shared_ptr<Korjaaja> teeKorjaaja(AppData& app, const TiiviitRivit& rivit,
                                      const std::vector<JaksonTiedot>& jaksot)
{
    return std::make_shared<Korjaaja>(app, rivit, jaksot);
}

Arvonta arvoAjatKorjaten(Korjaaja& korjaaja, Arpoja& arpoja, const std::atomic<bool>* lopeta,
                         LaadinnanTarkkailija* tarkkailija, bool koko)
{
    return korjaaja.aja(arpoja, lopeta, tarkkailija, koko);
}
