#include "model/viikonjarjestys.h"

#include "model/appdata.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>

namespace
{

// Minutes after midnight of a "HH:MM" start; -1 for a start that is no clock.
int32_t kellonMinuutit(const std::string& alku)
{
    const auto numero = [&](size_t i) { return alku[i] >= '0' && alku[i] <= '9'; };
    if (alku.size() != 5 || alku[2] != ':' || !numero(0) || !numero(1) || !numero(3) || !numero(4))
        return -1;
    return ((alku[0] - '0') * 10 + (alku[1] - '0')) * 60 + (alku[3] - '0') * 10 + (alku[4] - '0');
}

// "Mo 1:15—2:00": the start's hour is written with one digit.
bool yksinumeroinenTunti(const std::string& apunimi)
{
    const size_t i = apunimi.find(' ');
    return i != std::string::npos && i + 2 < apunimi.size() && apunimi[i + 1] >= '0' &&
           apunimi[i + 1] <= '9' && (apunimi[i + 2] == ':' || apunimi[i + 2] == '.');
}

std::string kappaleet(int32_t n, const std::string& yksi, const std::string& monta)
{
    return n == 1 ? yksi : taytaTeksti(monta, {std::to_string(n)});
}

} // namespace

JarjestettyViikko jarjestaViikko(std::vector<resurssi> jaksot,
                                 const std::vector<std::string>& paivalistat)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(jaksot, paivalistat);
    // Day 0 (none) last; within a day the clock starts first, by the clock.
    struct Avain {
        int32_t paiva, eiKello, minuutit;
        auto operator<=>(const Avain&) const = default;
    };
    std::vector<int32_t> minuutit;
    minuutit.reserve(ajat.size());
    bool kaksitoista = true;
    for (const JaksonAika& a : ajat) {
        minuutit.push_back(kellonMinuutit(a.alku));
        kaksitoista = kaksitoista && minuutit.back() < 13 * 60;
    }
    // A week whose every start reads before 13:00 may be on the 12-hour
    // clock, which writes an hour of one digit: such a start earlier than
    // the one before it on its day is after noon, and so is every such
    // start of that day after it ("11:00", "12:15", "1:15", "2:15").
    if (kaksitoista) {
        std::unordered_map<int32_t, std::pair<int32_t, bool>> paivat; // last start, pm
        for (size_t i = 0; i < ajat.size(); ++i) {
            if (ajat[i].paiva <= 0 || minuutit[i] < 0)
                continue;
            auto& [edellinen, iltapaiva] =
                paivat.try_emplace(ajat[i].paiva, -1, false).first->second;
            int32_t& m = minuutit[i];
            if (yksinumeroinenTunti(jaksot[i].apunimi) && (iltapaiva || m < edellinen)) {
                iltapaiva = true;
                m += 12 * 60;
            }
            edellinen = m;
        }
    }
    std::vector<Avain> avaimet;
    avaimet.reserve(ajat.size());
    for (size_t i = 0; i < ajat.size(); ++i) {
        const int32_t m = minuutit[i];
        avaimet.push_back({ajat[i].paiva > 0 ? ajat[i].paiva : std::numeric_limits<int32_t>::max(),
                           m < 0, m < 0 ? 0 : m});
    }
    std::vector<size_t> jarjestys(jaksot.size());
    std::iota(jarjestys.begin(), jarjestys.end(), size_t(0));
    std::stable_sort(jarjestys.begin(), jarjestys.end(),
                     [&](size_t a, size_t b) { return avaimet[a] < avaimet[b]; });

    JarjestettyViikko tulos;
    tulos.jaksot.reserve(jaksot.size());
    // The first of a weekday and start in the given order stays, wherever
    // the sort put it: the project's own period before an imported one.
    std::set<std::pair<int32_t, std::string>> nahdyt;
    std::vector<bool> pois(jaksot.size(), false);
    for (size_t i = 0; i < jaksot.size(); ++i)
        if (ajat[i].paiva > 0 && !nahdyt.emplace(ajat[i].paiva, ajat[i].alku).second) {
            pois[i] = true;
            ++tulos.pois;
        }
    for (size_t i : jarjestys)
        if (!pois[i]) {
            tulos.jaksot.push_back(std::move(jaksot[i]));
            tulos.lahteet.push_back(i);
        }
    return tulos;
}

ViikonVaihto vaihdaViikko(AppData& app, std::vector<resurssi> ehdokkaat)
{
    const std::vector<std::string> paivalistat = tunnetutPaivalistat(app);
    JarjestettyViikko viikko = jarjestaViikko(std::move(ehdokkaat), paivalistat);
    ViikonVaihto v;
    v.pois = viikko.pois;
    v.lahteet = std::move(viikko.lahteet);
    if (viikko.jaksot.empty())
        return v;
    v.vaihto = vaihdaTuntiajat(app, std::move(viikko.jaksot), paivalistat);
    v.muuttui = true;
    return v;
}

int32_t ViikonVaihto::uusiId(size_t i) const
{
    const auto paikka = std::find(lahteet.begin(), lahteet.end(), i);
    return paikka == lahteet.end() ? 0 : int32_t(paikka - lahteet.begin()) + 1;
}

ViikonVaihto koeViikonVaihto(const AppData& app, std::vector<resurssi> ehdokkaat)
{
    AppData kopio = app;
    return vaihdaViikko(kopio, std::move(ehdokkaat));
}

std::string viikonVaihdonKysymys(const ViikonVaihto& v)
{
    const int32_t tunnit = v.vaihto.korjaus.osumat;
    const int32_t varatut = v.vaihto.korjaus.varatutAjat;
    std::string menetys;
    if (tunnit > 0)
        menetys = kappaleet(tunnit, tk_kielet::viikonvaihto_tunnit_yksi(),
                            tk_kielet::viikonvaihto_tunnit());
    if (varatut > 0) {
        const std::string pudotetut = kappaleet(varatut, tk_kielet::viikonvaihto_varatut_yksi(),
                                                tk_kielet::viikonvaihto_varatut());
        menetys = menetys.empty() ? pudotetut
                                  : taytaTeksti(tk_kielet::viikonvaihto_ja(), {menetys, pudotetut});
    }
    if (menetys.empty())
        return {};
    return taytaTeksti(tk_kielet::viikonvaihto_kysymys(), {menetys});
}
