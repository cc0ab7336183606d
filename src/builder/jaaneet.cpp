// What holds the lessons a build left without a time: for each start the
// block could take, the teacher, classes and classroom that have a lesson
// there, and the course's lesson on that day under the one-a-day rule; for
// a block that has no start at all, why not.
#include "builder/jaaneet.h"
#include "builder/aikajarjestys.h"
#include "builder/korjaaja.h"
#include "model/globaalit.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

namespace
{

// Most first; a reason that holds every start says it all.
void jarjestaSyyt(std::vector<JaamisenSyy>& syyt)
{
    auto osuus = [](const JaamisenSyy& x) {
        const double osa = double(x.maara) / double(std::max(1, x.kaikista));
        return x.laji == JaamisenSyy::varattu || x.laji == JaamisenSyy::paivatLoppu ? 1.0 - osa
                                                                                    : osa;
    };
    std::stable_sort(syyt.begin(), syyt.end(), [&](const JaamisenSyy& x, const JaamisenSyy& y) {
        return osuus(x) > osuus(y);
    });
    auto kaikki = [](const JaamisenSyy& x) {
        return x.laji != JaamisenSyy::varattu && x.laji != JaamisenSyy::paivatLoppu &&
               x.maara == x.kaikista;
    };
    if (!syyt.empty() && kaikki(syyt.front()))
        syyt.erase(std::remove_if(syyt.begin(), syyt.end(),
                                  [&](const JaamisenSyy& x) { return !kaikki(x); }),
                   syyt.end());
    else if (syyt.size() > 4)
        syyt.resize(4);
}

// The course of placement o as a line of what is left, with no lesson counted yet.
JaanytAine aineenRivi(const AppData& app, const osuma& o)
{
    JaanytAine a;
    a.aineenID = o.aineenID;
    a.nimi = palautaNimi(app.aineet, o.aineenID);
    a.ryhmat = o.ryhmanID;
    a.opettajanID = o.opettajanID;
    return a;
}

} // namespace

// The teacher, classes and classroom that have a lesson at the starts of
// block b, and the days its course's lesson holds, as reasons.
void Korjaaja::lisaaHaltijat(int32_t b, const TiiviitRivit& rivit, std::vector<JaamisenSyy>& syyt)
{
    const Lohko& L = lohkot_[size_t(b)];
    const std::vector<int32_t>& omat = alut(b);
    const int32_t alkuja = int32_t(omat.size());
    const std::vector<int32_t> opeIdt = rivit.ope.idt(), ryhmaIdt = rivit.ryhma.idt(),
                               tilaIdt = rivit.tila.idt();
    std::map<int32_t, int32_t> riveilla; // row -> starts it holds
    int32_t ryhmilla = 0;                // starts one of its classes holds
    std::set<int32_t> paivat, varatutPaivat;
    for (int32_t s : omat) {
        std::set<int32_t> tassa;
        for (int32_t k = 0; k < L.pituus; ++k) {
            const size_t i = size_t(L.alku + k);
            for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r) {
                const int32_t rivi = osumanRivit_[size_t(r)];
                if (haltija_[solu(rivi, s + k)] >= 0)
                    tassa.insert(rivi);
            }
        }
        for (int32_t rivi : tassa)
            ++riveilla[rivi];
        ryhmilla += std::any_of(tassa.begin(), tassa.end(), [&](int32_t rivi) {
            return rivi >= ryhmaAlku_ && rivi < tilaAlku_;
        });
        const int32_t paiva = jaksot_[size_t(s - 1)].paiva;
        paivat.insert(paiva);
        if (L.aine >= 0 && paivaHaltija_[size_t(L.aine) * size_t(paivia_) + size_t(paiva)] >= 0)
            varatutPaivat.insert(paiva);
    }
    // The classes count together: a class named alone where it holds every
    // start any of them holds, else "its classes" (id 0).
    JaamisenSyy ryhmat{JaamisenSyy::ryhma, 0, ryhmilla, alkuja};
    for (const auto& [rivi, maara] : riveilla) {
        if (rivi < ryhmaAlku_)
            syyt.push_back({JaamisenSyy::opettaja, opeIdt[size_t(rivi)], maara, alkuja});
        else if (rivi >= tilaAlku_)
            syyt.push_back({JaamisenSyy::tila, tilaIdt[size_t(rivi - tilaAlku_)], maara, alkuja});
        else if (maara == ryhmilla && ryhmat.id == 0)
            ryhmat.id = ryhmaIdt[size_t(rivi - ryhmaAlku_)];
    }
    if (ryhmilla > 0)
        syyt.push_back(ryhmat);
    if (!varatutPaivat.empty())
        syyt.push_back(
            {JaamisenSyy::paivasaanto, 0, int32_t(varatutPaivat.size()), int32_t(paivat.size())});
}

std::vector<JaamisenSyy> Korjaaja::jaamisenSyyt(int32_t b, const TiiviitRivit& rivit)
{
    const Lohko& L = lohkot_[size_t(b)];
    std::vector<JaamisenSyy> syyt;
    // The starts its days have before unavailable times take theirs, and
    // the days they are on.
    int32_t paivanAlkuja = 0;
    std::set<int32_t> sallitutPaivat;
    for (int32_t s = 1; s <= P_; ++s) {
        paivanAlkuja += lohkoMahtuu(jaksot_, s, L.pituus - 1);
        if (alkuSallittu(L, s))
            sallitutPaivat.insert(jaksot_[size_t(s - 1)].paiva);
    }
    if (L.yliPaivien) {
        int32_t kertoja = 0;
        for (const Lohko& M : lohkot_)
            kertoja += M.aine == L.aine;
        syyt.push_back({JaamisenSyy::paivatLoppu, 0, int32_t(sallitutPaivat.size()), kertoja});
        return syyt;
    }
    const std::vector<int32_t>& omat = alut(b);
    const int32_t alkuja = int32_t(omat.size());
    if (alkuja == 0) {
        JaamisenSyy::Laji laji = JaamisenSyy::varattu;
        if (paivanAlkuja == 0) {
            laji = JaamisenSyy::eiMahdu;
            for (int32_t s = 1; s <= P_ && laji == JaamisenSyy::eiMahdu; ++s)
                if (lohkoMahtuuYliLounaan(jaksot_, s, L.pituus - 1))
                    laji = JaamisenSyy::lounas;
        }
        syyt.push_back({laji, 0, 0, paivanAlkuja});
        return syyt;
    }

    lisaaHaltijat(b, rivit, syyt);
    if (paivanAlkuja > alkuja)
        syyt.push_back({JaamisenSyy::varattu, 0, alkuja, paivanAlkuja});
    return syyt;
}

std::vector<JaanytAine> Korjaaja::jaaneet(const TiiviitRivit& rivit)
{
    std::vector<JaanytAine> tulos;
    std::map<int32_t, size_t> rivinAine; // course -> its entry
    // Per entry: the kinds of block whose reasons it has (placed none could
    // be, past the days, no start).
    std::vector<std::set<int>> lajit;
    for (int32_t b = 0; b < int32_t(lohkot_.size()); ++b) {
        const Lohko& L = lohkot_[size_t(b)];
        // A block that stands where the draw could not leave it (a time
        // marked unavailable since, a clash) has its time all the same.
        int32_t ajatta = 0;
        for (int32_t k = 0; k < L.pituus; ++k)
            ajatta += app_.osut[size_t(L.alku + k)].aikatauluID < 1;
        if (L.aika >= 1 || ajatta == 0)
            continue;
        const osuma& o = app_.osut[size_t(L.alku)];
        const auto [kohta, uusi] = rivinAine.try_emplace(o.aineenID, tulos.size());
        if (uusi) {
            tulos.push_back(aineenRivi(app_, o));
            lajit.emplace_back();
        }
        JaanytAine& a = tulos[kohta->second];
        a.tunteja += ajatta;
        const int laji = L.yliPaivien ? 1 : alut(b).empty() ? 2 : 0;
        if (lajit[kohta->second].insert(laji).second) {
            const std::vector<JaamisenSyy> omat = jaamisenSyyt(b, rivit);
            a.syyt.insert(a.syyt.end(), omat.begin(), omat.end());
        }
    }
    for (JaanytAine& a : tulos)
        jarjestaSyyt(a.syyt);
    return tulos;
}

std::vector<JaanytAine> Laadinta::jaaneet()
{
    const auto& osut = app_.osut;
    if (osut.empty() || app_.tuntiajat.empty() ||
        std::none_of(osut.begin(), osut.end(), [](const osuma& o) { return o.aikatauluID < 1; }))
        return {};
    const TiiviitRivit& rivit = tiiviitRivit();
    Korjaaja k(app_, rivit, jaksot_);
    k.lueAjat();
    return k.jaaneet(rivit);
}

std::vector<JaanytAine> jaaneetAineet(const AppData& app)
{
    AppData kopio = app;
    return ajaAikajarjestyksessa(kopio, [](AppData& a) {
        LaadinnanTila tila;
        Laadinta l(a, tila);
        return l.jaaneet();
    });
}

namespace
{

std::string ryhmatTekstina(const AppData& app, const std::vector<int32_t>& ryhmat)
{
    std::string teksti;
    for (int32_t g : ryhmat) {
        if (!teksti.empty())
            teksti += ", ";
        teksti += palautaNimi(app.ryh, g);
    }
    return teksti;
}

std::string opettajaTekstina(const AppData& app, int32_t ope)
{
    return ope > 0 ? taytaTeksti(tk_kielet::laadinta_jaanyt_ope(), {palautaNimi(app.opet, ope)})
                   : tk_kielet::laadinta_jaanyt_eiopetta();
}

// One reason, localized.
std::string syyTekstiksi(const AppData& app, const JaamisenSyy& s)
{
    std::string osa;
    switch (s.laji) {
    case JaamisenSyy::ryhma:
        if (s.id == 0) {
            osa = s.maara == s.kaikista
                      ? tk_kielet::laadinta_jaanyt_ryhmat_kaikki()
                      : taytaTeksti(tk_kielet::laadinta_jaanyt_ryhmat_osa(),
                                    {std::to_string(s.maara), std::to_string(s.kaikista)});
            break;
        }
        [[fallthrough]];
    case JaamisenSyy::opettaja:
    case JaamisenSyy::tila: {
        const std::string kuka =
            s.laji == JaamisenSyy::opettaja
                ? taytaTeksti(tk_kielet::laadinta_jaanyt_ope(), {palautaNimi(app.opet, s.id)})
            : s.laji == JaamisenSyy::ryhma
                ? taytaTeksti(tk_kielet::laadinta_jaanyt_ryhma(), {palautaNimi(app.ryh, s.id)})
                : taytaTeksti(tk_kielet::laadinta_jaanyt_tila(), {palautaNimi(app.tilat, s.id)});
        osa = s.maara == s.kaikista
                  ? taytaTeksti(tk_kielet::laadinta_jaanyt_kaikki(), {kuka})
                  : taytaTeksti(tk_kielet::laadinta_jaanyt_osa(),
                                {kuka, std::to_string(s.maara), std::to_string(s.kaikista)});
        break;
    }
    case JaamisenSyy::paivasaanto:
        osa = s.maara == s.kaikista
                  ? tk_kielet::laadinta_jaanyt_paiva_kaikki()
                  : taytaTeksti(tk_kielet::laadinta_jaanyt_paiva(), {std::to_string(s.maara)});
        break;
    case JaamisenSyy::paivatLoppu:
        osa = taytaTeksti(tk_kielet::laadinta_jaanyt_paivat(),
                          {std::to_string(s.maara), std::to_string(s.kaikista)});
        break;
    case JaamisenSyy::eiMahdu:
        osa = tk_kielet::laadinta_este_jakso();
        break;
    case JaamisenSyy::lounas:
        osa = tk_kielet::laadinta_este_lounas();
        break;
    case JaamisenSyy::varattu:
        osa = s.maara == 0 ? tk_kielet::laadinta_jaanyt_varattu_kaikki()
                           : taytaTeksti(tk_kielet::laadinta_jaanyt_varattu(),
                                         {std::to_string(s.maara), std::to_string(s.kaikista)});
        break;
    }
    return osa;
}

} // namespace

std::vector<int32_t> osutVarattuinaAikoina(const AppData& app, bool valinnoin)
{
    return osutVarattuinaAikoina(app, valinnoin, -1, 0);
}

int32_t resurssinOsutVarattuina(const AppData& app, int32_t laji, int32_t id)
{
    return id > 0 ? int32_t(osutVarattuinaAikoina(app, true, laji, id).size()) : 0;
}

std::vector<int32_t> osutVarattuinaAikoina(const AppData& app, bool valinnoin, int32_t laji,
                                           int32_t id)
{
    std::vector<int32_t> tulos;
    if (app.osut.empty() || app.tuntiajat.empty())
        return tulos;
    // Every period by the first one of its weekday and start.
    const std::vector<int32_t> haltijat = teeViikko(app).haltijat();
    const auto aika = [&](int32_t id) {
        return id >= 1 && size_t(id) < haltijat.size() ? haltijat[size_t(id)] : 0;
    };
    using Merkit = std::map<int32_t, std::set<int32_t>>; // id -> its unavailable times
    const auto merkit = [&](const std::vector<resurssi>& lista, bool tutki, int32_t oma) {
        Merkit m;
        if ((tutki || !valinnoin) && (laji < 0 || laji == oma))
            for (const resurssi& r : lista)
                if (r.idnro > 0 && !m.count(r.idnro) && (laji < 0 || r.idnro == id))
                    for (int32_t a : r.varatutAjat)
                        if (aika(a) > 0)
                            m[r.idnro].insert(aika(a));
        return m;
    };
    const Merkit opet = merkit(app.opet, app.tutkiOpeVaraukset, lajiOpettaja);
    const Merkit ryhmat = merkit(app.ryh, app.tutkiRyhmaVaraukset, lajiRyhma);
    const Merkit tilat = merkit(app.tilat, app.tutkiTilaVaraukset, lajiTila);
    const auto varattu = [](const Merkit& m, int32_t id, int32_t t) {
        const auto it = id > 0 ? m.find(id) : m.end();
        return it != m.end() && it->second.count(t) > 0;
    };
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const osuma& o = app.osut[i];
        const int32_t t = aika(o.aikatauluID);
        if (t < 1)
            continue;
        bool on = varattu(opet, o.opettajanID, t) || varattu(tilat, o.paikanID, t);
        for (int32_t g : o.ryhmanID)
            on = on || varattu(ryhmat, g, t);
        if (on)
            tulos.push_back(int32_t(i));
    }
    return tulos;
}

std::vector<std::string> varatuillaRiveina(const AppData& app, const std::vector<int32_t>& osut)
{
    std::vector<JaanytAine> aineet;
    std::map<int32_t, size_t> kohdat;
    for (int32_t i : osut) {
        if (i < 0 || size_t(i) >= app.osut.size())
            continue;
        const osuma& o = app.osut[size_t(i)];
        const auto [kohta, uusi] = kohdat.try_emplace(o.aineenID, aineet.size());
        if (uusi) {
            aineet.push_back(aineenRivi(app, o));
        }
        ++aineet[kohta->second].tunteja;
    }
    std::vector<std::string> rivit;
    for (const JaanytAine& a : aineet)
        rivit.push_back(
            taytaTeksti(a.tunteja == 1 ? tk_kielet::laadinta_varatulla_aine_yksi()
                                       : tk_kielet::laadinta_varatulla_aine(),
                        {a.nimi, ryhmatTekstina(app, a.ryhmat),
                         opettajaTekstina(app, a.opettajanID), std::to_string(a.tunteja)}));
    return rivit;
}

PuuttuvatKurssit puuttuvatKurssit(const AppData& app)
{
    std::unordered_set<int32_t> sijoitetut;
    for (const osuma& o : app.osut)
        sijoitetut.insert(o.aineenID);
    const int64_t viikko = std::max<int64_t>(int64_t(app.tuntiajat.size()), 1);
    PuuttuvatKurssit p;
    for (const opetusaine& a : app.aineet) {
        if (sijoitetut.count(a.idnro))
            continue;
        ++p.kursseja;
        const int64_t n =
            a.kurssinViikkomaara > 0 ? int64_t(a.kokoTuntimaara) / a.kurssinViikkomaara : 0;
        p.jaksoja += std::clamp<int64_t>(n, 0, viikko);
    }
    return p;
}

std::vector<std::string> jaaneetRiveina(const AppData& app, const std::vector<JaanytAine>& aineet)
{
    std::vector<std::string> rivit;
    for (const JaanytAine& a : aineet) {
        const std::string ryhmat = ryhmatTekstina(app, a.ryhmat);
        const std::string ope = opettajaTekstina(app, a.opettajanID);
        std::string rivi =
            a.tunteja == 1
                ? taytaTeksti(tk_kielet::laadinta_jaanyt_aine_yksi(), {a.nimi, ryhmat, ope})
                : taytaTeksti(tk_kielet::laadinta_jaanyt_aine(),
                              {a.nimi, ryhmat, ope, std::to_string(a.tunteja)});
        for (size_t k = 0; k < a.syyt.size(); ++k)
            rivi += (k == 0 ? ": " : "; ") + syyTekstiksi(app, a.syyt[k]);
        rivit.push_back(std::move(rivi));
    }
    return rivit;
}
