#include "editors/aikageneraattori.h"

#include "editors/kellonajat.h"
#include "model/tekstiapu.h"
#include "model/viikko.h"

#include <algorithm>
#include <stdexcept>

namespace
{

std::string kaksiNumeroa(int64_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Lunch or coffee: due after the first period of a day whose following
// break would reach past its earliest start.
struct Tauko {
    bool paalla = false;
    int64_t aikaisintaan = 0;
    int64_t kesto = 0;
    bool pidetty = false; // on the day being made
    std::string vali;     // "04-05": the periods it falls between
};

Tauko lueTauko(const std::string& alku, const std::string& kesto)
{
    Tauko t;
    t.paalla = !alku.empty();
    t.aikaisintaan = t.paalla ? tunnitMinuuteiksi(alku, false, true) : 0;
    t.kesto = lukuarvo(kesto);
    return t;
}

} // namespace

std::array<std::string, viikonpaivia> paivienEtuliitteet(const std::string& viikonpaivalista)
{
    std::array<std::string, viikonpaivia> etuliitteet;
    std::vector<std::string> nimet = pilko(viikonpaivalista, ',');
    if (nimet.size() < 2)
        return etuliitteet;
    nimet.resize(std::min(nimet.size(), etuliitteet.size()));
    const std::vector<std::string> lyhenteet = paivienLyhenteet(nimet);
    std::copy(lyhenteet.begin(), lyhenteet.end(), etuliitteet.begin());
    return etuliitteet;
}

std::vector<resurssi> luoAjat(const AikaAsetukset& a, const std::string& viikonpaivalista)
{
    const std::array<std::string, viikonpaivia> etuliitteet = paivienEtuliitteet(viikonpaivalista);
    Tauko lounas = lueTauko(a.lounaanAlku, a.lounas);
    Tauko kahvi = lueTauko(a.kahvinAlku, a.kahvi);
    const int64_t P = lukuarvo(a.tunti);
    const int64_t B = lukuarvo(a.tauko);
    // Neither a period nor a break: the days would never move on.
    if (P + B <= 0)
        return {};

    std::vector<resurssi> jaksot;
    for (size_t d = 0; d < etuliitteet.size(); ++d) {
        if (!a.paivat[d] || a.alku.empty() || a.loppu.empty())
            continue;
        lounas.pidetty = kahvi.pidetty = false;
        const int64_t S = tunnitMinuuteiksi(a.alku, a.kaksitoista, a.alkuAamulla);
        const int64_t E = tunnitMinuuteiksi(a.loppu, a.kaksitoista, a.loppuAamulla);
        // The lunch is taken off the day even when it is left out.
        const int64_t Q = (E - S - lounas.kesto) / (P + B);
        int64_t T = S;
        for (int64_t K = 0; K <= Q; ++K) {
            if (jaksot.size() >= suurinJaksomaara)
                throw std::length_error("luoAjat: too many periods");
            resurssi r;
            r.nimi = etuliitteet[d] + kaksiNumeroa(K + 1);
            r.idnro = int32_t(jaksot.size()) + 1;
            r.apunimi = etuliitteet[d] + " " + minuutitTunneiksi(T, a.kaksitoista) + "—" +
                        minuutitTunneiksi(T + P, a.kaksitoista);
            r.resurssiID = lajiTuntiaika;
            jaksot.push_back(std::move(r));

            bool pidetty = false;
            for (Tauko* t : {&lounas, &kahvi}) {
                if (t->paalla && !t->pidetty && t->aikaisintaan < T + P + B) {
                    T += P + t->kesto;
                    t->vali = kaksiNumeroa(K + 1) + "-" + kaksiNumeroa(K + 2);
                    t->pidetty = pidetty = true;
                    break;
                }
            }
            if (!pidetty)
                T += P + B;
            if (E < T)
                break;
        }
    }
    // Every day has the same times, so the last day's slots stand for all.
    for (resurssi& r : jaksot)
        r.kuvaus = lounas.vali + '\v' + kahvi.vali;
    return jaksot;
}
