#include "builder/laadinta.h"

#include "builder/sisainen.h"
#include "model/globaalit.h"

#include <algorithm>
#include <set>

Laadinta::Laadinta(AppData& app, LaadinnanTila& tila, const std::atomic<bool>* lopeta,
                   LaadinnanTarkkailija* tarkkailija)
    : app_(app), tila_(tila), lopeta_(lopeta), tarkkailija_(tarkkailija)
{
    valmistelePaivat();
}

const TiiviitRivit& Laadinta::tiiviitRivit()
{
    if (!rivit_ || rivitOsuille_ != app_.osut.size()) {
        rivit_ = std::make_shared<TiiviitRivit>(teeRivit(app_));
        rivitOsuille_ = app_.osut.size();
        korjaaja_.reset();
    }
    return *rivit_;
}

void Laadinta::tilaksi(TilaSana s, const std::string& j) const
{
    if (tarkkailija_)
        tarkkailija_->tila(s, j);
}

void Laadinta::virheeksi(const std::string& viesti) const
{
    if (tarkkailija_)
        tarkkailija_->virhe(viesti);
}

// The day data are worked out afresh for every Laadinta, so periods or
// weekday names edited between builds are never stale.
void Laadinta::valmistelePaivat()
{
    const Viikko viikko = teeViikko(app_);
    const auto& ajat = app_.tuntiajat;

    // First periods and day prefixes of the day runs; only seven days fit
    // the week's tables, the rest are left out. The passes read ids as
    // places in time: a week listed otherwise is built on its copy in time
    // order (aikajarjestys.h), where the periods no lesson may take come
    // after all others.
    std::fill(ekatunnit_.begin(), ekatunnit_.end(), 0);
    paivat_.clear();
    paivanLoput_.clear();
    int32_t kaytettavia = 0; // one past the last usable period's id
    bool paikoillaan = true;
    for (size_t k = 0; k < viikko.jaksot.size(); ++k)
        if (viikko.jaksot[k].kaytettava) {
            paikoillaan = paikoillaan && viikko.jaksot[k].aikaNro == int32_t(k);
            kaytettavia = int32_t(k) + 1;
        }
    if (paikoillaan) {
        paivaRuneja_ = int32_t(viikko.runit.size());
        for (size_t r = 0; r < viikko.runit.size(); ++r) {
            const int32_t id = ajat[size_t(viikko.runit[r].alku)].idnro;
            if (r < size_t(viikonpaivia)) {
                ekatunnit_[r] = id;
                paivat_.push_back(viikko.runit[r].paiva);
            }
            if (r >= 1 && r <= size_t(viikonpaivia))
                paivanLoput_.push_back(id);
        }
        if (paivanLoput_.size() < paivat_.size())
            paivanLoput_.push_back(kaytettavia + 1);
        std::copy(ekatunnit_.begin(), ekatunnit_.end(), muoto_.ekatAjat.begin());
    }

    paivaNimia_ = viikko.paivaNimia;

    // What the passes read of every period, and the day of each day key as
    // the week numbers its days: the day-shape terms then hold whatever
    // language the weekday list is in. Days past the seventh take no part.
    jaksot_ = viikko.jaksot;
    // A week that is still out of time order here was never put in order
    // (aikajarjestys.h): its ids are no places in time, so no lesson takes
    // one of them, since a clash would be worse than a lesson left out.
    if (!paikoillaan)
        for (JaksonTiedot& j : jaksot_)
            j.kaytettava = false;
    paivaAvaimia_ = viikko.paivaAvaimia;
    muoto_.paivaNumero.assign(size_t(paivaAvaimia_), 0);
    tyhjiaPaivia_ = false;
    // The day-length term shares a class's week over the days the week has.
    muoto_.viikonPaivat.fill(0);
    for (const JaksonTiedot& j : jaksot_) {
        tyhjiaPaivia_ = tyhjiaPaivia_ || j.paiva == 0;
        int32_t& d = muoto_.paivaNumero[size_t(j.paiva)];
        if (d == 0 && j.paiva != 0 && j.paivaNro <= viikonpaivia)
            d = j.paivaNro;
        muoto_.viikonPaivat[size_t(d)] = d > 0;
    }
}

void Laadinta::ilmoitaAlussa()
{
    if (!tarkkailija_)
        return;
    if (paivaRuneja_ > viikonpaivia || paivaNimia_ > viikonpaivia)
        tarkkailija_->varoitus(LaadintaVaroitus::liikaaPaivia, std::max(paivaRuneja_, paivaNimia_));
    const int32_t viikko = viikonJaksot(jaksot_);
    for (const opetusaine& a : app_.aineet)
        if (const AineenPalikat p = aineenPalikat(a, viikko); p.ohitus)
            tarkkailija_->aineOhitettu(a.nimi, *p.ohitus);
    ilmoitaEsteet();
}

namespace
{

void jarjestaRyhmaRivit(TiiviitRivit& r)
{
    r.jarjestetytRyhmaRivit.resize(r.ryhmaRivit.size());
    for (size_t i = 0; i < r.ryhmaRivit.size(); ++i) {
        auto& omat = r.jarjestetytRyhmaRivit[i];
        for (int32_t g : r.ryhmaRivit[i])
            if (g >= 0)
                omat.push_back(g);
        std::sort(omat.begin(), omat.end());
    }
}

} // namespace

TiiviitRivit teeRivit(const AppData& app)
{
    TiiviitRivit r;
    std::set<int32_t> ryhmat, opet;
    for (const resurssi& x : app.opet) {
        r.ope.lisaa(x.idnro);
        if (x.idnro > 0)
            opet.insert(x.idnro);
    }
    for (const resurssi& x : app.ryh) {
        r.ryhma.lisaa(x.idnro);
        if (x.idnro > 0)
            ryhmat.insert(x.idnro);
    }
    for (const resurssi& x : app.tilat)
        r.tila.lisaa(x.idnro);
    for (const resurssi& x : app.ryh)
        r.ryhRivit.push_back(r.ryhma.loyda(x.idnro));
    r.ryhmaIdt.assign(ryhmat.begin(), ryhmat.end());
    r.opeIdt.assign(opet.begin(), opet.end());

    const size_t n = app.osut.size();
    r.opeRivi.resize(n);
    r.tilaRivi.resize(n);
    r.ryhmaRivit.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const osuma& o = app.osut[i];
        r.opeRivi[i] = r.ope.rivi(o.opettajanID);
        r.tilaRivi[i] = r.tila.rivi(o.paikanID);
        r.ryhmaRivit[i].reserve(o.ryhmanID.size());
        for (int32_t g : o.ryhmanID)
            r.ryhmaRivit[i].push_back(r.ryhma.rivi(g));
    }
    jarjestaRyhmaRivit(r);
    r.ryhmanOsut.assign(size_t(r.ryhma.maara()), {});
    for (size_t i = 0; i < n; ++i)
        for (int32_t g : r.ryhmaRivit[i])
            if (g >= 0)
                r.ryhmanOsut[size_t(g)].push_back(int32_t(i));

    r.openOsut.assign(size_t(r.ope.maara()), {});
    for (size_t i = 0; i < n; ++i)
        if (r.opeRivi[i] >= 0)
            r.openOsut[size_t(r.opeRivi[i])].push_back(int32_t(i));

    auto varatut = [](IdRivit& rivit, const std::vector<resurssi>& lista,
                      std::vector<std::vector<int32_t>>& kohde) {
        kohde.assign(size_t(rivit.maara()), {});
        for (const resurssi& x : lista) {
            int32_t rv = rivit.rivi(x.idnro);
            if (rv >= 0)
                kohde[size_t(rv)].insert(kohde[size_t(rv)].end(), x.varatutAjat.begin(),
                                         x.varatutAjat.end());
        }
        // Rows of ids that only placements carry have no reserved times.
        kohde.resize(size_t(rivit.maara()));
    };
    varatut(r.ope, app.opet, r.opeVaratut);
    varatut(r.ryhma, app.ryh, r.ryhmaVaratut);
    varatut(r.tila, app.tilat, r.tilaVaratut);
    return r;
}

void Varaukset::merkitseVaratut(const TiiviitRivit& r, int32_t jaksot, bool opet, bool ryhmat,
                                bool tilat)
{
    auto merkitse = [jaksot](Varaustaulu& t, const std::vector<std::vector<int32_t>>& v) {
        for (size_t rv = 0; rv < v.size(); ++rv)
            for (int32_t a : v[rv])
                if (a >= 1 && a <= jaksot)
                    t.merkitse(int32_t(rv), a);
    };
    if (opet)
        merkitse(ope, r.opeVaratut);
    if (ryhmat)
        merkitse(ryhma, r.ryhmaVaratut);
    if (tilat)
        merkitse(tila, r.tilaVaratut);
}
