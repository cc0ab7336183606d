// The gap filling pass and the gap count. One move per class per pass: the
// day's last lesson into its first gap, else its first lesson, else the run
// of lessons next to the gap shifted by one period.
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>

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
    auto& osut = app_.osut;
    const int32_t P = int32_t(app_.tuntiajat.size());
    if (P < 1 || osut.empty() || !app_.tutkiRyhmaVaraukset)
        return;
    suojaa("tht", [&] {
        // Every placement and reserved time marked, whatever the options;
        // the counts follow each move, so one table serves every class.
        Varaukset v;
        v.koko(rivit, P);
        for (size_t i = 0; i < osut.size(); ++i)
            v.merkitseOsuma(rivit, i, osut[i].aikatauluID);
        v.merkitseVaratut(rivit, P, true, true, true);

        auto siirra = [&](const Kopio& k, int32_t uusi) {
            if (k.osumaID < 0 || size_t(k.osumaID) >= osut.size())
                throw std::out_of_range("osumaID");
            osuma& o = osut[size_t(k.osumaID)];
            v.merkitseOsuma(rivit, size_t(k.osumaID), o.aikatauluID, -1);
            o.aikatauluID = uusi;
            v.merkitseOsuma(rivit, size_t(k.osumaID), uusi);
        };
        auto varattu = [&](const Kopio& k, int32_t t) {
            return v.varattu(rivit, size_t(k.osumaID), t);
        };

        bool kokeileSeuraava = false;
        std::vector<Kopio> jana;
        for (int32_t id : rivit.ryhmaIdt) {
            jana.assign(size_t(P) + 1, {});
            for (int32_t i : rivit.ryhmanOsut[size_t(rivit.ryhma.loyda(id))]) {
                const osuma& o = osut[size_t(i)];
                if (o.aikatauluID < 1)
                    continue;
                if (o.aikatauluID > P)
                    throw std::out_of_range("period");
                Kopio& k = jana[size_t(o.aikatauluID - 1)];
                k = {o.aineenID, o.aikatauluID, o.osumaID, o.tuntiaKerrallaan,
                     jaksot_[size_t(o.aikatauluID - 1)].paiva};
            }

            // Tries one move at the first gap of the day eka..vika.
            auto yrita = [&](int32_t eka, int32_t vika) -> bool {
                int32_t aukko = eka;
                while (aukko <= vika && jana[size_t(aukko)].aineenID != 0)
                    ++aukko;
                const int32_t t = aukko + 1;
                const Kopio& L = jana[size_t(vika)];
                if (L.tuntiaKerrallaan == 1.0) {
                    if (varattu(L, t)) {
                        kokeileSeuraava = true;
                        return false;
                    }
                    if (!kokeileSeuraava) {
                        siirra(L, t);
                        return true;
                    }
                } else {
                    kokeileSeuraava = true;
                }
                const Kopio& F = jana[size_t(eka)];
                if (F.tuntiaKerrallaan == 1.0) {
                    kokeileSeuraava = false;
                    if (varattu(F, t)) {
                        kokeileSeuraava = true;
                        return false;
                    }
                    siirra(F, t);
                    return true;
                }
                // The run of one course next to the gap moves by one period;
                // which side moves depends on where lunch falls.
                const JaksonTiedot& ed = jaksot_[size_t(aukko - 1)];
                const bool ennen = ed.siirtoNumero <= ed.lounasRaja;
                const int32_t alku = ennen ? aukko - 1 : aukko + 1;
                const int32_t suunta = ennen ? -1 : 1; // the walk; each lesson moves against it
                if (alku > vika || jana[size_t(alku)].aineenID == 0) {
                    kokeileSeuraava = true; // a wider gap: nothing borders it on that side
                    return false;
                }
                kokeileSeuraava = false;
                const Kopio& E = jana[size_t(alku)];
                if (varattu(E, t)) {
                    kokeileSeuraava = true;
                    return false;
                }
                std::vector<int32_t> ajo{alku};
                for (int32_t w = alku + suunta;
                     w >= eka && w <= vika && jana[size_t(w)].aineenID == E.aineenID; w += suunta)
                    ajo.push_back(w);
                // Each further lesson takes its neighbour's period; where it
                // needs a teacher, class or room that the neighbour did not
                // have, that one must be free there too.
                for (size_t m = 1; m < ajo.size(); ++m) {
                    const Kopio& x = jana[size_t(ajo[m])];
                    const Kopio& n = jana[size_t(ajo[m - 1])];
                    const size_t xi = size_t(x.osumaID), ni = size_t(n.osumaID);
                    const int32_t kohde = n.aikatauluID;
                    bool vapaa = rivit.opeRivi[xi] == rivit.opeRivi[ni] ||
                                 !v.ope.varattu(rivit.opeRivi[xi], kohde);
                    vapaa = vapaa && (rivit.tilaRivi[xi] == rivit.tilaRivi[ni] ||
                                      !v.tila.varattu(rivit.tilaRivi[xi], kohde));
                    for (int32_t g : rivit.ryhmaRivit[xi]) {
                        bool naapurilla = false;
                        for (int32_t h : rivit.ryhmaRivit[ni])
                            naapurilla = naapurilla || g == h;
                        vapaa = vapaa && (naapurilla || !v.ryhma.varattu(g, kohde));
                    }
                    if (!vapaa) {
                        kokeileSeuraava = true;
                        return false;
                    }
                }
                // A block moves whole or not at all, and never onto lunch.
                for (int32_t w : ajo) {
                    const int32_t x = jana[size_t(w)].osumaID;
                    const auto [eka, pituus] = lohkoKohdalla(osut, x);
                    if (pituus < 2 || x != eka)
                        continue;
                    bool ehja = jaksoMahtuu(jaksot_, osut[size_t(eka)].aikatauluID - suunta,
                                            pituus - 1);
                    for (int32_t m = 0; m < pituus && ehja; ++m)
                        ehja = std::any_of(ajo.begin(), ajo.end(), [&](int32_t u) {
                            return jana[size_t(u)].osumaID == eka + m;
                        });
                    if (!ehja) {
                        kokeileSeuraava = true;
                        return false;
                    }
                }
                for (int32_t w : ajo)
                    siirra(jana[size_t(w)], jana[size_t(w)].aikatauluID - suunta);
                return true;
            };

            int32_t paiva = 0, eka = 0, vika = 0, tunnit = 0;
            for (int32_t i = 0; i <= P; ++i) {
                if (i < P && jana[size_t(i)].aineenID < 1)
                    continue;
                const int32_t x = i < P ? jana[size_t(i)].paiva : 0;
                bool siirretty = false;
                if (paiva != 0 && x == paiva) {
                    ++tunnit;
                    vika = i;
                    continue;
                }
                // Days past the seventh are left as they are.
                if (paiva != 0 && app_.optimoiRyhHyppytunnit && (vika - eka + 1) - tunnit >= 1 &&
                    jaksot_[size_t(eka)].kaytettava)
                    siirretty = yrita(eka, vika);
                if (siirretty)
                    break;
                paiva = x;
                eka = vika = i;
                tunnit = 1;
            }
        }
    });
}

int32_t Laadinta::montaHyppyTuntia(const TiiviitRivit& rivit)
{
    const auto& osut = app_.osut;
    const int32_t T = int32_t(app_.tuntiajat.size());
    if (!app_.tutkiRyhmaVaraukset || T < 1 || osut.empty())
        return 0;
    int32_t yhteensa = 0;
    std::vector<int32_t> paikat; // day key + 1 of a taken entry, 0 when free
    for (int32_t id : rivit.ryhmaIdt) {
        paikat.assign(size_t(T) + 1, 0);
        for (int32_t i : rivit.ryhmanOsut[size_t(rivit.ryhma.loyda(id))]) {
            const osuma& o = osut[size_t(i)];
            if (o.aikatauluID < 1)
                continue;
            if (o.aikatauluID > T) {
                virheeksi("error oub_mht: " + std::to_string(i) + "  " +
                          std::to_string(int32_t(osut.size()) - 1));
                return 0;
            }
            paikat[size_t(o.aikatauluID - 1)] =
                o.aineenID >= 1 ? jaksot_[size_t(o.aikatauluID - 1)].paiva + 1 : 0;
        }
        int32_t paiva = 0, eka = 0, vika = 0, maara = 0; // paiva: key + 1, 0 for none
        for (int32_t k = 0; k <= T; ++k) {
            if (k < T && paikat[size_t(k)] == 0)
                continue;
            const int32_t d = k < T ? paikat[size_t(k)] : 0;
            const bool tyhjaPaiva = paiva == 0 || paiva == 1; // "" opens no run
            if (!tyhjaPaiva && d == paiva) {
                ++maara;
                vika = k;
                continue;
            }
            if (!tyhjaPaiva)
                yhteensa += (vika - eka + 1) - maara;
            paiva = d;
            eka = vika = k;
            maara = 1;
        }
    }
    return yhteensa;
}
