// The step rescore: setting up the kept tables and putting a step's
// lessons together again. The recount of one week is in osapisteytys.cpp.
#include "builder/askelpisteytys.h"
#include "builder/laadinta.h"
#include "builder/parannus.h"
#include "builder/pistearvot.h"
#include "builder/varatutpaikat.h"

#include <algorithm>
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

void AskelPisteytys::rakenna(AppData& app, std::shared_ptr<const TiiviitRivit> rivit,
                             const std::vector<JaksonTiedot>& jaksot, bool tyhjiaPaivia,
                             const PaivanMuoto& muoto, VaiheAjat& ajat)
{
    laskeTaulut(app, std::move(rivit), jaksot, tyhjiaPaivia, muoto, ajat);
    // The hand-move bonus of the full rescore goes with its marks: from here
    // on a lesson scores what a full rescore of this timetable gives it.
    const size_t n = osut().size();
    summa_ = 0;
    for (size_t i = 0; i < n; ++i) {
        osut()[i].terveys = koostaPisteet(int32_t(i));
        summa_ += osut()[i].terveys;
    }
    jakauma_.rakenna(osut(), int32_t(n / 4));
}

// Every table counted from the timetable as it stands; no score is written.
void AskelPisteytys::laskeTaulut(AppData& app, std::shared_ptr<const TiiviitRivit> uudetRivit,
                                 const std::vector<JaksonTiedot>& jaksot, bool tyhjiaPaivia,
                                 const PaivanMuoto& muoto, VaiheAjat& ajat)
{
    app_ = &app;
    rivit_ = std::move(uudetRivit);
    jaksot_ = jaksot;
    tyhjiaPaivia_ = tyhjiaPaivia;
    muoto_ = muoto;
    muoto_.lueAsetukset(app);
    ajat_ = &ajat;
    p_ = OsaPisteet();
    OsaPisteet& p = p_;
    const TiiviitRivit& rivit = *rivit_;
    const auto& osut = app_->osut;
    const size_t n = osut.size();
    p.opePassi = app_->tutkiOpeVaraukset;
    p.ryhmaPassi = app_->tutkiRyhmaVaraukset;
    p.muotoPassi = p.ryhmaPassi && (app_->optimoiRyhHyppytunnit || app_->optimoiRyhPaivanPituudet);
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
    p.leveys = int32_t(app_->tuntiajat.size()) + 1;
    p.ryhmaMaarat.assign(size_t(rivit.ryhma.maara()) * size_t(p.leveys), 0);
    p.laskettuAika.assign(n, OsaPisteet::eiLaskettu);
    jaaJaksotPaiviin();
    p.luokanPaivat =
        muoto_.luokkienPaivat(rivit, jaksot_, app_->tutkiOpeVaraukset, app_->tutkiRyhmaVaraukset);
    p.openVaratut = rivienVaratutPaikat(rivit.opeVaratut, jaksot_);
    p.ryhmanVaratut = rivienVaratutPaikat(rivit.ryhmaVaratut, jaksot_);
    for (size_t i = 0; i < n; ++i)
        laskeRyhmaMaarat(int32_t(i));

    for (int32_t rv = 0; rv < rivit.ope.maara(); ++rv)
        laskeOpeRivi(rv);
    for (int32_t rv = 0; rv < rivit.ryhma.maara(); ++rv)
        laskeRyhmaRivi(rv);
    for (int32_t a = 0; a < int32_t(p.aineet.size()); ++a)
        laskeAine(a);
}

int32_t AskelPisteytys::koostaPisteet(int32_t i) const
{
    const OsaPisteet& p = p_;
    const TiiviitRivit& rivit = *rivit_;
    const osuma& o = osut()[size_t(i)];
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
    if (p.tormaysPassi && !o.ryhmanID.empty() && o.aikatauluID >= 1) {
        // Every other entry of each of its classes at the same period; a
        // lesson without one clashes with nothing, as in the full rescore.
        const auto& omat = rivit.ryhmaRivit[size_t(i)];
        const bool taulussa = o.aikatauluID < p.leveys;
        int64_t parit = -int64_t(p.omatParit[size_t(i)]);
        for (int32_t g : omat) {
            if (g < 0)
                continue;
            int64_t samaan = 0;
            if (taulussa) {
                samaan = p.ryhmaMaarat[size_t(g) * size_t(p.leveys) + size_t(o.aikatauluID)];
            } else {
                for (int32_t j : rivit.ryhmanOsut[size_t(g)])
                    samaan += osut()[size_t(j)].aikatauluID == o.aikatauluID;
            }
            parit += samaan;
        }
        t = int32_t(std::max<int64_t>(int64_t(t) - paallekkaisyysSakko * parit,
                                      std::numeric_limits<int32_t>::min()));
    }
    return t;
}

// The teacher rows, class rows and course groups of the moved lessons,
// each once, ascending.
void AskelPisteytys::keraaSiirtojenRivit(const std::vector<int32_t>& siirretyt)
{
    const OsaPisteet& p = p_;
    const TiiviitRivit& rivit = *rivit_;
    std::vector<int32_t>&opet = opet_, &ryhmat = ryhmat_, &aineet = aineRyhmat_;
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
void AskelPisteytys::keraaLiikkuneet(const std::vector<int32_t>& siirretyt)
{
    OsaPisteet& p = p_;
    const auto& osut = app_->osut;
    std::vector<int32_t>& liikkuneet = liikkuneet_;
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
        p.merkitseMuuttunut(i);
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
void AskelPisteytys::merkitseTormaajat(int32_t rivi)
{
    OsaPisteet& p = p_;
    const auto& lista = rivit_->ryhmanOsut[size_t(rivi)];
    if (p.poikkeamat[size_t(rivi)] == 0) {
        const size_t alku = size_t(rivi) * size_t(p.leveys);
        for (int32_t t : p.ajat)
            if (p.ryhmaMaarat[alku + size_t(t)] != 0)
                p.merkitseMuuttunut(lista[size_t(p.soluXor[alku + size_t(t)])]);
        return;
    }
    for (int32_t j : lista) {
        const int32_t t = osut()[size_t(j)].aikatauluID;
        if (t < 0 || t >= p.leveys || p.aikaLeima[size_t(t)] == p.leimaNyt)
            p.merkitseMuuttunut(j);
    }
}

int64_t AskelPisteytys::pisteytaSiirretyt(const std::vector<int32_t>& siirretyt)
{
    Ajanotto ajanotto(ajat_->pisteytys);
    OsaPisteet& p = p_;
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
    std::vector<int32_t>& muuttuneet = uudelleen_;
    muuttuneet.clear();
    p.muuttuneet = &muuttuneet;
    p.vanhatTermit.clear();
    p.vanhatPisteet.clear();
    p.aikaLeima.resize(size_t(p.leveys), 0);
    keraaLiikkuneet(siirretyt);
    keraaSiirtojenRivit(liikkuneet_);
    for (int32_t rv : opet_)
        laskeOpeRivi(rv);
    for (int32_t rv : ryhmat_) {
        laskeRyhmaRivi(rv, p.ryhmanPaivat[size_t(rv)]);
        p.ryhmanPaivat[size_t(rv)] = 0;
        if (p.tormaysPassi)
            merkitseTormaajat(rv);
    }
    for (int32_t a : aineRyhmat_)
        laskeAine(a);
    p.muuttuneet = nullptr;
    koostaMuuttuneet(muuttuneet);
    return summa_;
}

// Puts the scores of the lessons whose terms changed together again, each
// score before logged for a take-back.
void AskelPisteytys::koostaMuuttuneet(const std::vector<int32_t>& muuttuneet)
{
    OsaPisteet& p = p_;
    for (int32_t j : muuttuneet) {
        ajat_->koottujaRivoja += p.ryhmaAlku[size_t(j) + 1] - p.ryhmaAlku[size_t(j)];
        osuma& o = osut()[size_t(j)];
        const int32_t vanha = o.terveys;
        o.terveys = koostaPisteet(j);
        p.vanhatPisteet.emplace_back(j, vanha);
        summa_ += int64_t(o.terveys) - vanha;
        jakauma_.muuta(vanha, o.terveys);
    }
}

void AskelPisteytys::peruPisteytys(const std::vector<int32_t>& siirretyt, int64_t summa)
{
    Ajanotto ajanotto(ajat_->pisteytys);
    OsaPisteet& p = p_;
    for (auto it = p.vanhatTermit.rbegin(); it != p.vanhatTermit.rend(); ++it)
        *it->first = it->second;
    for (auto it = p.vanhatPisteet.rbegin(); it != p.vanhatPisteet.rend(); ++it) {
        osuma& o = osut()[size_t(it->first)];
        jakauma_.muuta(o.terveys, it->second);
        o.terveys = it->second;
    }
    p.vanhatTermit.clear();
    p.vanhatPisteet.clear();
    for (int32_t i : siirretyt)
        laskeRyhmaMaarat(i);
    summa_ = summa;
}

// Laadinta's door to its step rescore, which lives in the steps' state.

void Laadinta::rakennaOsaPisteet()
{
    tiiviitRivit();
    parannus_->pisteet.rakenna(app_, rivit_, jaksot_, tyhjiaPaivia_, muoto_, ajat_);
}

int64_t Laadinta::pisteytaSiirretyt(const std::vector<int32_t>& siirretyt)
{
    return parannus_->pisteet.pisteytaSiirretyt(siirretyt);
}

void Laadinta::peruPisteytys(const std::vector<int32_t>& siirretyt, int64_t summa)
{
    parannus_->pisteet.peruPisteytys(siirretyt, summa);
}

std::string Laadinta::tarkistaOsaPisteet() const
{
    return parannus_ ? parannus_->pisteet.tarkista() : std::string();
}

std::string Laadinta::tarkista() const
{
    if (!parannus_ || !rivit_)
        return {};
    if (std::string ero = parannus_->pisteet.tarkista(); !ero.empty())
        return ero;
    if (!parannus_->paivat.laskettu())
        return {};
    return parannus_->paivat.tarkista(*rivit_, app_.osut, jaksot_, parannus_->ryhmaId);
}

AskelPisteytys* Laadinta::askelPisteytys()
{
    return parannus_ ? &parannus_->pisteet : nullptr;
}
