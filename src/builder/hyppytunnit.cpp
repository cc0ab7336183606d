// The gap filling pass and the gap count. One move per class per pass: the
// day's last lesson into its first gap, else its first lesson, else the run
// of lessons next to the gap shifted by one period.
#include "builder/laadinta.h"
#include "builder/sisainen.h"
#include "builder/varatutpaikat.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{

// One position of a class's week in the gap pass.
struct Kopio {
    int32_t aineenID = 0;
    int32_t aikatauluID = 0;
    int32_t osumaID = 0;
    double tuntiaKerrallaan = 0.0;
    int32_t paiva = 0; // day key of the period's name
};

// How one way of filling a day's gap went.
enum class Yritys {
    siirsi,   // a lesson moved: the class is done for this pass
    luopui,   // the day stays as it is
    seuraava, // the next way gets its turn
};

// One gap pass over every class. Every placement and reserved time is
// marked, whatever the options; the counts follow each move, so one table
// serves every class.
class Aukontayttaja
{
  public:
    // `v` holds every placement and reserved time; the pass keeps it current.
    // Each move is logged in `loki` (placement, period before) when given.
    Aukontayttaja(std::vector<osuma>& osut, const TiiviitRivit& rivit,
                  const std::vector<JaksonTiedot>& jaksot, int32_t jaksoja, Varaukset& v,
                  SiirtoLoki* loki)
        : osut_(osut), rivit_(rivit), jaksot_(jaksot), P_(jaksoja), v_(v), loki_(loki)
    {
    }

    // At most one move for the class, at its first day with a gap.
    void taytaRyhma(int32_t ryhmaID, bool optimoi);

  private:
    void lueViikko(int32_t ryhmaID);
    int32_t aukkoja(int32_t eka, int32_t vika, int32_t tunnit) const;
    bool yrita(int32_t eka, int32_t vika);
    Yritys siirraViimeinen(int32_t vika, int32_t t);
    Yritys siirraEnsimmainen(int32_t eka, int32_t t);
    Yritys siirraViereinenAjo(int32_t eka, int32_t vika, int32_t aukko);
    std::vector<int32_t> kokoaAjo(int32_t alku, int32_t suunta, int32_t eka, int32_t vika) const;
    bool voiSiirtyaNaapurinPaikalle(const Kopio& x, const Kopio& naapuri) const;
    bool pitaaLohkotEhjina(const std::vector<int32_t>& ajo, int32_t suunta) const;
    // A lesson never moves to an unusable period or off its day: in a week
    // read out of order a day's stretch of ids may hold another day's period.
    bool varattu(const Kopio& k, int32_t t) const
    {
        return v_.varattu(rivit_, size_t(k.osumaID), t) || t < 1 || t > P_ ||
               !jaksot_[size_t(t - 1)].kaytettava || jaksot_[size_t(t - 1)].paiva != k.paiva;
    }
    void siirra(const Kopio& k, int32_t uusi);
    Yritys luovu()
    {
        kokeileSeuraava_ = true;
        return Yritys::luopui;
    }

    std::vector<osuma>& osut_;
    const TiiviitRivit& rivit_;
    const std::vector<JaksonTiedot>& jaksot_;
    const int32_t P_;
    Varaukset& v_;
    SiirtoLoki* loki_;
    std::vector<Kopio> jana_;           // the class's week by period position, one entry spare
    std::vector<uint64_t> kirjoitetut_; // bit k: jana_[k] was filled for the class
    // The class's unavailable periods by position: no gaps to fill. Only
    // the positions in varatut_ are set.
    std::vector<uint8_t> varattu_;
    std::vector<int32_t> varatut_;
    // A try that found its way blocked leaves the next one, whatever its day
    // or class, to start from the first lesson rather than the last.
    bool kokeileSeuraava_ = false;
};

void Aukontayttaja::taytaRyhma(int32_t ryhmaID, bool optimoi)
{
    lueViikko(ryhmaID);
    int32_t paiva = 0, eka = 0, vika = 0, tunnit = 0;
    // Position i of a lesson, or the end of the week at P_; true once a
    // lesson moved.
    auto kohta = [&](int32_t i) {
        const int32_t x = i < P_ ? jana_[size_t(i)].paiva : 0;
        if (paiva != 0 && x == paiva) {
            ++tunnit;
            vika = i;
            return false;
        }
        // Days past the seventh are left as they are.
        if (paiva != 0 && optimoi && aukkoja(eka, vika, tunnit) >= 1 &&
            jaksot_[size_t(eka)].kaytettava && yrita(eka, vika))
            return true;
        paiva = x;
        eka = vika = i;
        tunnit = 1;
        return false;
    };
    // The filled positions in order, from their bits.
    for (size_t w = 0; w < kirjoitetut_.size(); ++w)
        for (uint64_t b = kirjoitetut_[w]; b != 0; b &= b - 1) {
            const int32_t i = int32_t(w * 64) + std::countr_zero(b);
            if (jana_[size_t(i)].aineenID >= 1 && kohta(i))
                return;
        }
    kohta(P_);
}

void Aukontayttaja::lueViikko(int32_t ryhmaID)
{
    // Only the positions the last class filled are cleared.
    if (jana_.size() != size_t(P_) + 1) {
        jana_.assign(size_t(P_) + 1, {});
        kirjoitetut_.assign(size_t(P_) / 64 + 1, 0);
    }
    for (size_t w = 0; w < kirjoitetut_.size(); ++w) {
        for (uint64_t b = kirjoitetut_[w]; b != 0; b &= b - 1)
            jana_[w * 64 + size_t(std::countr_zero(b))] = {};
        kirjoitetut_[w] = 0;
    }
    const int32_t rivi = rivit_.ryhma.loyda(ryhmaID);
    if (varattu_.size() != size_t(P_) + 1)
        varattu_.assign(size_t(P_) + 1, 0);
    for (int32_t k : varatut_)
        varattu_[size_t(k)] = 0;
    varatut_.clear();
    for (int32_t t : rivit_.ryhmaVaratut[size_t(rivi)])
        if (t >= 1 && t <= P_ && !varattu_[size_t(t - 1)]) {
            varattu_[size_t(t - 1)] = 1;
            varatut_.push_back(t - 1);
        }
    std::sort(varatut_.begin(), varatut_.end());
    for (int32_t i : rivit_.ryhmanOsut[size_t(rivi)]) {
        const osuma& o = osut_[size_t(i)];
        if (o.aikatauluID < 1)
            continue;
        if (o.aikatauluID > P_)
            throw std::out_of_range("period");
        jana_[size_t(o.aikatauluID - 1)] = {o.aineenID, o.aikatauluID, o.osumaID,
                                            o.tuntiaKerrallaan,
                                            jaksot_[size_t(o.aikatauluID - 1)].paiva};
        kirjoitetut_[size_t(o.aikatauluID - 1) / 64] |= uint64_t(1) << ((o.aikatauluID - 1) % 64);
    }
}

// The free positions of the day eka..vika that hold `tunnit` lessons, less
// those the class is marked unavailable at.
int32_t Aukontayttaja::aukkoja(int32_t eka, int32_t vika, int32_t tunnit) const
{
    const int32_t aukot = (vika - eka + 1) - tunnit;
    if (aukot < 1 || varatut_.empty())
        return aukot;
    return aukot - vapaatVaratut(varatut_, eka, vika,
                                 [&](int32_t k) { return jana_[size_t(k)].aineenID == 0; });
}

// Tries one move at the first gap of the day eka..vika.
bool Aukontayttaja::yrita(int32_t eka, int32_t vika)
{
    int32_t aukko = eka;
    while (aukko <= vika && (jana_[size_t(aukko)].aineenID != 0 || varattu_[size_t(aukko)]))
        ++aukko;
    const int32_t t = aukko + 1; // the gap's period id
    Yritys tulos = siirraViimeinen(vika, t);
    if (tulos == Yritys::seuraava)
        tulos = siirraEnsimmainen(eka, t);
    if (tulos == Yritys::seuraava)
        tulos = siirraViereinenAjo(eka, vika, aukko);
    return tulos == Yritys::siirsi;
}

// The day's last lesson into the gap, when it is a single one.
Yritys Aukontayttaja::siirraViimeinen(int32_t vika, int32_t t)
{
    const Kopio& L = jana_[size_t(vika)];
    if (L.tuntiaKerrallaan != 1.0) {
        kokeileSeuraava_ = true;
        return Yritys::seuraava;
    }
    if (varattu(L, t))
        return luovu();
    if (kokeileSeuraava_)
        return Yritys::seuraava;
    siirra(L, t);
    return Yritys::siirsi;
}

// The day's first lesson into the gap, when it is a single one.
Yritys Aukontayttaja::siirraEnsimmainen(int32_t eka, int32_t t)
{
    const Kopio& F = jana_[size_t(eka)];
    if (F.tuntiaKerrallaan != 1.0)
        return Yritys::seuraava;
    if (varattu(F, t))
        return luovu();
    kokeileSeuraava_ = false;
    siirra(F, t);
    return Yritys::siirsi;
}

// The run of one course next to the gap moves by one period; which side
// moves depends on where lunch falls.
Yritys Aukontayttaja::siirraViereinenAjo(int32_t eka, int32_t vika, int32_t aukko)
{
    const JaksonTiedot& ed = jaksot_[size_t(aukko - 1)];
    const bool ennen = ed.siirtoNumero <= ed.lounasRaja;
    const int32_t alku = ennen ? aukko - 1 : aukko + 1;
    const int32_t suunta = ennen ? -1 : 1; // the walk; each lesson moves against it
    if (alku > vika || jana_[size_t(alku)].aineenID == 0)
        return luovu(); // a wider gap: nothing borders it on that side
    if (varattu(jana_[size_t(alku)], aukko + 1))
        return luovu();
    const std::vector<int32_t> ajo = kokoaAjo(alku, suunta, eka, vika);
    for (size_t m = 1; m < ajo.size(); ++m)
        if (!voiSiirtyaNaapurinPaikalle(jana_[size_t(ajo[m])], jana_[size_t(ajo[m - 1])]))
            return luovu();
    if (!pitaaLohkotEhjina(ajo, suunta))
        return luovu();
    kokeileSeuraava_ = false;
    for (int32_t w : ajo)
        siirra(jana_[size_t(w)], jana_[size_t(w)].aikatauluID - suunta);
    return Yritys::siirsi;
}

// The positions of the course's lessons from alku on, walking away from the gap.
std::vector<int32_t> Aukontayttaja::kokoaAjo(int32_t alku, int32_t suunta, int32_t eka,
                                             int32_t vika) const
{
    const int32_t aine = jana_[size_t(alku)].aineenID;
    std::vector<int32_t> ajo{alku};
    for (int32_t w = alku + suunta; w >= eka && w <= vika && jana_[size_t(w)].aineenID == aine;
         w += suunta)
        ajo.push_back(w);
    return ajo;
}

// A lesson of the run takes its neighbour's period; where it needs a teacher,
// class or room that the neighbour did not have, that one must be free there.
bool Aukontayttaja::voiSiirtyaNaapurinPaikalle(const Kopio& x, const Kopio& naapuri) const
{
    const size_t xi = size_t(x.osumaID), ni = size_t(naapuri.osumaID);
    const int32_t kohde = naapuri.aikatauluID;
    if (rivit_.opeRivi[xi] != rivit_.opeRivi[ni] && v_.ope.varattu(rivit_.opeRivi[xi], kohde))
        return false;
    if (rivit_.tilaRivi[xi] != rivit_.tilaRivi[ni] && v_.tila.varattu(rivit_.tilaRivi[xi], kohde))
        return false;
    const std::vector<int32_t>& naapurin = rivit_.ryhmaRivit[ni];
    for (int32_t g : rivit_.ryhmaRivit[xi])
        if (std::find(naapurin.begin(), naapurin.end(), g) == naapurin.end() &&
            v_.ryhma.varattu(g, kohde))
            return false;
    return true;
}

// A block moves whole or not at all, and never onto lunch.
bool Aukontayttaja::pitaaLohkotEhjina(const std::vector<int32_t>& ajo, int32_t suunta) const
{
    const auto ajossa = [&](int32_t osumaID) {
        return std::any_of(ajo.begin(), ajo.end(),
                           [&](int32_t w) { return jana_[size_t(w)].osumaID == osumaID; });
    };
    for (int32_t w : ajo) {
        const int32_t x = jana_[size_t(w)].osumaID;
        const auto [lohkonAlku, pituus] = osumanLohko(osut_, x);
        if (pituus < 2 || x != lohkonAlku)
            continue;
        if (!lohkoMahtuu(jaksot_, osut_[size_t(lohkonAlku)].aikatauluID - suunta, pituus - 1))
            return false;
        for (int32_t m = 0; m < pituus; ++m)
            if (!ajossa(lohkonAlku + m))
                return false;
    }
    return true;
}

void Aukontayttaja::siirra(const Kopio& k, int32_t uusi)
{
    if (k.osumaID < 0 || size_t(k.osumaID) >= osut_.size())
        throw std::out_of_range("osumaID");
    osuma& o = osut_[size_t(k.osumaID)];
    if (loki_)
        loki_->emplace_back(k.osumaID, o.aikatauluID);
    v_.merkitseOsuma(rivit_, size_t(k.osumaID), o.aikatauluID, -1);
    o.aikatauluID = uusi;
    v_.merkitseOsuma(rivit_, size_t(k.osumaID), uusi);
}

} // namespace

void Laadinta::taytaHyppyTunnit()
{
    const TiiviitRivit& rivit = tiiviitRivit();
    taytaHyppyTunnit(rivit);
}

int32_t Laadinta::montaHyppyTuntia()
{
    const TiiviitRivit& rivit = tiiviitRivit();
    return montaHyppyTuntia(rivit);
}

void Laadinta::taytaHyppyTunnit(const TiiviitRivit& rivit)
{
    const int32_t P = int32_t(app_.tuntiajat.size());
    if (P < 1 || app_.osut.empty() || !app_.tutkiRyhmaVaraukset)
        return;
    suojaa("tht", [&] {
        Varaukset v;
        teeAukkotaulu(rivit, v);
        taytaHyppyTunnit(rivit, rivit.ryhmaIdt, v);
    });
}

// Every placement and reserved time. A period beyond the week, or below 0,
// ends the pass before any move.
void Laadinta::teeAukkotaulu(const TiiviitRivit& rivit, Varaukset& v) const
{
    const int32_t P = int32_t(app_.tuntiajat.size());
    v.koko(rivit, P);
    for (size_t i = 0; i < app_.osut.size(); ++i)
        v.merkitseOsuma(rivit, i, app_.osut[i].aikatauluID);
    v.merkitseVaratut(rivit, P, true, true, true);
}

void Laadinta::taytaHyppyTunnit(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt,
                                Varaukset& v)
{
    const int32_t P = int32_t(app_.tuntiajat.size());
    if (P < 1 || app_.osut.empty() || !app_.tutkiRyhmaVaraukset)
        return;
    Aukontayttaja tayttaja(app_.osut, rivit, jaksot_, P, v, siirtoLoki_);
    for (int32_t id : ryhmaIdt)
        tayttaja.taytaRyhma(id, app_.optimoiRyhHyppytunnit);
}

int32_t Laadinta::montaHyppyTuntia(const TiiviitRivit& rivit)
{
    return montaHyppyTuntia(rivit, rivit.ryhmaIdt);
}

int32_t Laadinta::montaHyppyTuntia(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt)
{
    const int32_t T = int32_t(app_.tuntiajat.size());
    if (!app_.tutkiRyhmaVaraukset || T < 1 || app_.osut.empty())
        return 0;
    int32_t yhteensa = 0;
    std::vector<int32_t> paikat;
    for (int32_t id : ryhmaIdt) {
        const int32_t h = ryhmanHypyt(rivit, rivit.ryhma.loyda(id), paikat);
        if (h < 0)
            return 0;
        yhteensa += h;
    }
    return yhteensa;
}

namespace
{

// Words of bits that mark the entries a gap count wrote: weeks of up to
// 256 periods are read from them.
constexpr size_t kirjoitusSanoja = 4;
using Kirjoitetut = std::array<uint64_t, kirjoitusSanoja>;

// The gaps in a class's entries (day key + 1 of each taken entry, 0 when
// free), read in order from the bits of the written ones, or, without
// them, from the whole week. A free entry of `varatut` is none.
int32_t paikkojenAukot(const std::vector<int32_t>& paikat, int32_t T,
                       const Kirjoitetut* kirjoitetut, const std::vector<int32_t>& varatut)
{
    int32_t yhteensa = 0;
    int32_t paiva = 0, eka = 0, vika = 0, maara = 0; // paiva: key + 1, 0 for none
    // Entry k, taken, or the end of the week at k = T.
    auto kohta = [&](int32_t k) {
        const int32_t d = k < T ? paikat[size_t(k)] : 0;
        const bool tyhjaPaiva = paiva == 0 || paiva == 1; // "" opens no run
        if (!tyhjaPaiva && d == paiva) {
            ++maara;
            vika = k;
            return;
        }
        if (!tyhjaPaiva) {
            int32_t aukot = (vika - eka + 1) - maara;
            if (aukot >= 1 && !varatut.empty())
                aukot -= vapaatVaratut(varatut, eka, vika,
                                       [&](int32_t j) { return paikat[size_t(j)] == 0; });
            yhteensa += aukot;
        }
        paiva = d;
        eka = vika = k;
        maara = 1;
    };
    if (kirjoitetut) {
        for (size_t w = 0; w < kirjoitetut->size(); ++w)
            for (uint64_t b = (*kirjoitetut)[w]; b != 0; b &= b - 1) {
                const int32_t k = int32_t(w * 64) + std::countr_zero(b);
                if (paikat[size_t(k)] != 0)
                    kohta(k);
            }
    } else {
        for (int32_t k = 0; k < T; ++k)
            if (paikat[size_t(k)] != 0)
                kohta(k);
    }
    kohta(T);
    return yhteensa;
}

} // namespace

// The gaps of one class's week; -1, reported, for a period beyond the week.
int32_t Laadinta::ryhmanHypyt(const TiiviitRivit& rivit, int32_t rivi, std::vector<int32_t>& paikat,
                              const std::vector<int32_t>* aiemmin) const
{
    const auto& osut = app_.osut;
    const int32_t T = int32_t(app_.tuntiajat.size());
    // The entries written are marked by bit and read in order from the
    // bits, so a class of a few lessons in a long week reads only those; a
    // week too long for the bits is read whole.
    const bool bitein = T <= int32_t(64 * kirjoitusSanoja);
    Kirjoitetut kirjoitetut{};
    // Left all 0 by the last count: only its written entries are cleared.
    if (!bitein || paikat.size() != size_t(T) + 1)
        paikat.assign(size_t(T) + 1, 0);
    auto tyhjenna = [&] {
        for (size_t w = 0; bitein && w < kirjoitetut.size(); ++w)
            for (uint64_t b = kirjoitetut[w]; b != 0; b &= b - 1)
                paikat[w * 64 + size_t(std::countr_zero(b))] = 0;
    };
    for (int32_t i : rivit.ryhmanOsut[size_t(rivi)]) {
        const osuma& o = osut[size_t(i)];
        int32_t aika = o.aikatauluID;
        if (aiemmin && (*aiemmin)[size_t(i)] != eiSiirretty)
            aika = (*aiemmin)[size_t(i)];
        if (aika < 1)
            continue;
        if (aika > T) {
            virheeksi("error oub_mht: " + std::to_string(i) + "  " +
                      std::to_string(int32_t(osut.size()) - 1));
            tyhjenna();
            return -1;
        }
        // Entries in time order, as the scoring reads a day.
        const JaksonTiedot& j = jaksot_[size_t(aika - 1)];
        const size_t k = size_t(j.aikaNro);
        paikat[k] = o.aineenID >= 1 ? j.paiva + 1 : 0;
        if (bitein)
            kirjoitetut[k / 64] |= uint64_t(1) << (k % 64);
    }
    // Only a class with unavailable periods has places to read.
    const auto& omat = rivit.ryhmaVaratut[size_t(rivi)];
    const int32_t yhteensa =
        paikkojenAukot(paikat, T, bitein ? &kirjoitetut : nullptr,
                       omat.empty() ? std::vector<int32_t>() : varatutPaikat(omat, jaksot_));
    tyhjenna();
    return yhteensa;
}
