// Day-shape scoring: gaps in a class's day, days much longer or shorter than
// the class's weekly lessons divided by the days of the week, and late starts.
#include "builder/paivanmuoto.h"
#include "builder/aikajana.h"
#include "builder/laadinta.h"
#include "builder/pistearvot.h"
#include "builder/sisainen.h"
#include "builder/varatutpaikat.h"

#include <algorithm>
#include <array>

namespace
{

int32_t aamuTermi(int32_t f)
{
    if (f >= 3)
        return -myohaisenAlunKerroin * f;
    if (f == 2)
        return -toisenTunninSakko;
    if (f == 0)
        return 0;
    return aamunLisa; // 1, or below 0
}

// Days much longer or shorter than the class's share M of its week on one
// of the week's days (`paivat`, by weekday number), by the lessons of each
// (`maarat`), and with the morning weight the late starts (`alut`). A day
// without a lesson has no lesson to charge: when the class has a lesson for
// every day, its shortfall M goes to each lesson of the week instead, so an
// emptied day never raises the mean.
void lisaaPituusTermit(Aikajana& jana, const std::vector<int32_t>& paivaNumero,
                       const std::array<uint8_t, 8>& paivat, const std::array<int32_t, 8>& maarat,
                       const std::array<int32_t, 8>& alut, bool aamu)
{
    auto& s = jana.paikat;
    int32_t summa = 0, paivia = 0;
    for (size_t d = 0; d < 8; ++d) {
        summa += maarat[d];
        paivia += paivat[d];
    }
    const int32_t M = summa / std::max(paivia, 1);
    std::array<int32_t, 8> arvot{};
    int32_t tyhjia = 0;
    for (size_t d = 0; d < 8; ++d) {
        int32_t ero = maarat[d] - M;
        arvot[d] = ero >= paivanPoikkeama    ? pitkanPaivanKerroin * ero
                   : ero <= -paivanPoikkeama ? M - maarat[d]
                                             : -tasaisenPaivanLisa;
        tyhjia += paivat[d] && maarat[d] == 0;
    }
    const int32_t tyhjienVaje = summa >= paivia ? tyhjia * M : 0;
    // A slot that tayta() did not write has no day text.
    jana.kirjoitetuille([&](size_t k) {
        int32_t d = paivaNumero[size_t(s[k].paiva)];
        if (s[k].paiva == 0 || d == 0)
            return;
        s[k].terveys -= arvot[size_t(d)] + tyhjienVaje;
        if (aamu)
            s[k].terveys += aamuTermi(alut[size_t(d)]);
    });
}

} // namespace

void Laadinta::annaTerveysPaivanTunneille()
{
    const int32_t P = int32_t(app_.tuntiajat.size()) - 1;
    const int32_t O = app_.tutkiRyhmaVaraukset ? int32_t(app_.osut.size()) - 1 : -1;
    if (P < 0 || O < 0)
        return;
    suojaa("atp", [&] {
        const TiiviitRivit& rivit = tiiviitRivit();
        PaivanMuoto muoto = muoto_;
        muoto.lueAsetukset(app_);
        const auto paivat =
            muoto.luokkienPaivat(rivit, jaksot_, app_.tutkiOpeVaraukset, app_.tutkiRyhmaVaraukset);
        const auto varatut = rivienVaratutPaikat(rivit.ryhmaVaratut, jaksot_);
        Aikajana jana;
        for (int32_t id : rivit.ryhmaIdt) {
            if (pysaytetty())
                return;
            const int32_t rv = rivit.ryhma.loyda(id);
            jana.tayta(app_.osut, rivit.ryhmanOsut[size_t(rv)], jaksot_, &varatut[size_t(rv)]);
            muoto.muotoile(jana, paivat[size_t(rv)]);
            jana.kirjoitaTakaisin(app_.osut, size_t(P) + 1);
        }
    });
}

void PaivanMuoto::lueAsetukset(const AppData& app)
{
    viimeinenJakso = int32_t(app.tuntiajat.size()) - 1;
    hypyt = app.optimoiRyhHyppytunnit;
    pituudet = app.optimoiRyhPaivanPituudet;
    aamu = app.painota_aamua;
}

std::array<int32_t, 8> PaivanMuoto::muotoile(Aikajana& jana, const std::array<uint8_t, 8>& paivat,
                                             const std::array<int32_t, 8>* viikonMaarat) const
{
    const int32_t P = viimeinenJakso;
    std::array<int32_t, 8> maarat{}, alut{};
    auto& s = jana.paikat;

    bool auki = false; // a run is open (its day prefix is not empty)
    int32_t nykyinen = 0, eka = 0, vika = 0, L = 0;
    auto avaa = [&](int32_t k, int32_t paiva) {
        nykyinen = paiva;
        auki = paiva != 0;
        int32_t d = paivaNumero[size_t(paiva)];
        if (d > 0) {
            ++maarat[size_t(d)];
            alut[size_t(d)] = (k + 1) - ekatAjat[size_t(d - 1)];
        }
        eka = vika = k;
        L = 1;
    };
    auto sulje = [&] {
        int32_t aukot = (vika - eka + 1) - L;
        // A free slot the class is marked unavailable at is no gap.
        for (int32_t k = eka; jana.varauksia && aukot >= 1 && k <= vika; ++k)
            aukot -= s[size_t(k)].varattu && !s[size_t(k)].kaytossa;
        if (hypyt && aukot >= 1)
            for (int32_t k = eka; k <= vika; ++k)
                if (s[size_t(k)].kaytossa)
                    s[size_t(k)].terveys -= hyppytunninKerroin * L;
    };
    // Each lesson's slot in order (only written slots hold one), then the
    // closing slot.
    auto paikka = [&](int32_t k) {
        int32_t x = k <= P ? s[size_t(k)].paiva : 0;
        if (!auki) {
            avaa(k, x);
        } else if (x == nykyinen) {
            ++L;
            vika = k;
            int32_t d = paivaNumero[size_t(x)];
            if (d > 0)
                ++maarat[size_t(d)];
        } else {
            sulje();
            avaa(k, x);
        }
    };
    jana.kirjoitetuille([&](size_t k) {
        if (int32_t(k) <= P && s[k].kaytossa)
            paikka(int32_t(k));
    });
    paikka(P + 1);

    const std::array<int32_t, 8>& viikko = viikonMaarat ? *viikonMaarat : maarat;
    if (pituudet)
        lisaaPituusTermit(jana, paivaNumero, paivat, viikko, alut, aamu);
    return viikko;
}

std::vector<std::array<uint8_t, 8>>
PaivanMuoto::luokkienPaivat(const TiiviitRivit& rivit, const std::vector<JaksonTiedot>& jaksot,
                            bool opet, bool ryhmat) const
{
    const size_t R = size_t(rivit.ryhma.maara()), T = jaksot.size();
    std::vector<std::array<uint8_t, 8>> paivat(R, viikonPaivat);
    auto varatut = [&](const std::vector<int32_t>& ajat, std::vector<uint8_t>& merkit) {
        merkit.assign(T + 1, 0);
        for (int32_t t : ajat)
            if (t >= 1 && size_t(t) <= T)
                merkit[size_t(t)] = 1;
    };
    // Each teacher row's unavailable periods, made when first asked for.
    std::vector<std::vector<uint8_t>> openVaratut(size_t(rivit.ope.maara()));
    std::vector<uint8_t> oma;
    std::vector<int32_t> luokanOpet;
    for (size_t g = 0; g < R; ++g) {
        const bool omiaVarattu = ryhmat && !rivit.ryhmaVaratut[g].empty();
        // The teachers of its lessons; a lesson without one leaves every
        // period open as far as teachers go.
        bool opeton = !opet;
        luokanOpet.clear();
        for (int32_t i : rivit.ryhmanOsut[g]) {
            const int32_t o = rivit.opeRivi[size_t(i)];
            opeton = opeton || o < 0 || rivit.opeVaratut[size_t(o)].empty();
            if (opeton)
                break;
            luokanOpet.push_back(o);
        }
        if (!omiaVarattu && (opeton || rivit.ryhmanOsut[g].empty()))
            continue;
        varatut(omiaVarattu ? rivit.ryhmaVaratut[g] : std::vector<int32_t>(), oma);
        if (opeton)
            luokanOpet.clear();
        std::sort(luokanOpet.begin(), luokanOpet.end());
        luokanOpet.erase(std::unique(luokanOpet.begin(), luokanOpet.end()), luokanOpet.end());
        for (int32_t o : luokanOpet)
            if (openVaratut[size_t(o)].empty())
                varatut(rivit.opeVaratut[size_t(o)], openVaratut[size_t(o)]);
        std::array<uint8_t, 8> auki{};
        for (size_t t = 1; t <= T; ++t) {
            const ViikonJakso& j = jaksot[t - 1];
            const int32_t d = j.paiva >= 0 && size_t(j.paiva) < paivaNumero.size()
                                  ? paivaNumero[size_t(j.paiva)]
                                  : 0;
            if (d <= 0 || !j.kaytettava || auki[size_t(d)] || oma[t])
                continue;
            bool ope = opeton;
            for (size_t k = 0; !ope && k < luokanOpet.size(); ++k)
                ope = !openVaratut[size_t(luokanOpet[k])][t];
            auki[size_t(d)] = ope;
        }
        for (size_t d = 0; d < 8; ++d)
            paivat[g][d] = paivat[g][d] && auki[d];
    }
    return paivat;
}
