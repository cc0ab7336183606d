#include "model/viitteet.h"

#include "model/aineenopettaja.h"
#include "model/luvut.h"
#include "model/tekstiapu.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace
{

using Idt = std::unordered_set<int32_t>;

Idt idtListasta(const std::vector<resurssi>& lista)
{
    Idt idt;
    for (const resurssi& r : lista)
        idt.insert(r.idnro);
    return idt;
}

// The teachers, classes or classrooms that count as there: the records', or,
// when only some records were taken out, every id but theirs.
struct Tunnukset {
    Idt idt;
    bool poistetut = false; // idt holds the ids taken out
};

struct Olemassa {
    Tunnukset opet, ryhmat;
    Idt jaksot;
    Tunnukset tilat;
    std::unordered_map<int32_t, const opetusaine*> aineet;
};

bool puuttuu(const Idt& idt, int32_t id)
{
    return id > 0 && !idt.count(id);
}

bool puuttuu(const Tunnukset& t, int32_t id)
{
    return id > 0 && t.poistetut == (t.idt.count(id) > 0);
}

int32_t pudotaVaratut(AppData& app, const Idt& jaksot)
{
    int32_t pudotettu = 0;
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila}) {
        for (resurssi& r : *app.resurssitLajille(laji))
            pudotettu += int32_t(
                r.varatutAjat.poistaJos([&](int32_t aika) { return puuttuu(jaksot, aika); }));
    }
    return pudotettu;
}

// The possible teachers are written ",3,7,": an id that is gone leaves the
// text, anything else in it stays as written.
bool korjaaMahdolliset(std::string& mahdolliset, const Tunnukset& opet)
{
    if (mahdolliset.find(',') == std::string::npos)
        return false;
    std::vector<std::string> kentat = pilko(mahdolliset, ',');
    const auto poistettavat = std::remove_if(kentat.begin() + 1, kentat.end(), [&](const auto& k) {
        return !k.empty() && puuttuu(opet, lueInt32(k));
    });
    if (poistettavat == kentat.end())
        return false;
    kentat.erase(poistettavat, kentat.end());
    std::string uusi;
    for (size_t i = 0; i < kentat.size(); ++i)
        uusi += (i > 0 ? "," : "") + kentat[i];
    mahdolliset = uusi == "," ? std::string() : uusi;
    return true;
}

bool korjaaAine(opetusaine& a, const Olemassa& o)
{
    bool muuttui = false;
    if (puuttuu(o.opet, a.opettajanID)) {
        a.opettajanID = 0;
        muuttui = true;
    }
    if (puuttuu(o.tilat, a.erityistilaID)) {
        a.erityistilaID = 0;
        muuttui = true;
    }
    if (std::erase_if(a.ryhmanID, [&](int32_t r) { return puuttuu(o.ryhmat, r); }) > 0)
        muuttui = true;
    return korjaaMahdolliset(a.mahdollisetOpettajat, o.opet) || muuttui;
}

bool samatRyhmat(std::vector<int32_t> a, std::vector<int32_t> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Teacher, classes and classroom of one placement; true when any changed.
bool korjaaResurssit(osuma& o, const opetusaine& aine, const Olemassa& ol)
{
    bool muuttui = false;
    int32_t opettaja = aineenOpettaja(aine);
    if (puuttuu(ol.opet, opettaja))
        opettaja = 0;
    if (o.opettajanID != opettaja) {
        o.opettajanID = opettaja;
        muuttui = true;
    }
    if (!samatRyhmat(o.ryhmanID, aine.ryhmanID)) {
        o.ryhmanID = aine.ryhmanID;
        muuttui = true;
    }
    if (puuttuu(ol.tilat, o.paikanID)) {
        o.paikanID = 0;
        muuttui = true;
    }
    return muuttui;
}

// Keeps the placements marked, renumbers them to their positions and moves
// the block links with them; a link to a placement left out, or one that is
// not returned, becomes 0.
void jataOsut(std::vector<osuma>& osut, const std::vector<bool>& pidetaan)
{
    std::vector<int32_t> uusi(osut.size(), -1);
    std::vector<osuma> jaljelle;
    for (size_t i = 0; i < osut.size(); ++i) {
        if (pidetaan[i]) {
            uusi[i] = int32_t(jaljelle.size());
            jaljelle.push_back(std::move(osut[i]));
        }
    }
    auto linkki = [&](int32_t vanha) {
        return vanha > 0 && size_t(vanha) < uusi.size() && uusi[size_t(vanha)] > 0
                   ? uusi[size_t(vanha)]
                   : 0;
    };
    for (size_t i = 0; i < jaljelle.size(); ++i) {
        jaljelle[i].osumaID = int32_t(i);
        jaljelle[i].yhteistunnitSeuraava = linkki(jaljelle[i].yhteistunnitSeuraava);
        jaljelle[i].yhteistunnitEdellinen = linkki(jaljelle[i].yhteistunnitEdellinen);
    }
    const int32_t n = int32_t(jaljelle.size());
    for (int32_t i = 0; i < n; ++i) {
        osuma& o = jaljelle[size_t(i)];
        if (o.yhteistunnitSeuraava > 0 &&
            jaljelle[size_t(o.yhteistunnitSeuraava)].yhteistunnitEdellinen != i)
            o.yhteistunnitSeuraava = 0;
        if (o.yhteistunnitEdellinen > 0 &&
            jaljelle[size_t(o.yhteistunnitEdellinen)].yhteistunnitSeuraava != i)
            o.yhteistunnitEdellinen = 0;
    }
    osut.swap(jaljelle);
}

// Clears the time of every lesson of a block that has a lesson on a period
// that is gone; marks those that had one.
int32_t nollaaAjat(std::vector<osuma>& osut, const Idt& jaksot, std::vector<bool>& muutettu)
{
    const std::vector<size_t> alku = lohkojenAlut(osut);
    std::unordered_set<size_t> ajattomat;
    for (size_t i = 0; i < osut.size(); ++i)
        if (puuttuu(jaksot, osut[i].aikatauluID))
            ajattomat.insert(alku[i]);
    int32_t maara = 0;
    for (size_t i = 0; i < osut.size(); ++i) {
        if (!ajattomat.count(alku[i]))
            continue;
        osuma& o = osut[i];
        if (o.aikatauluID != 0) {
            ++maara;
            muutettu[i] = true;
        }
        o.aikatauluID = 0;
        o.terveys = 0;
        o.viikonpaiva.clear();
    }
    return maara;
}

// A link of a placement kept that jataOsut will take off: it names no
// placement kept, or one that does not link back.
bool linkkiKatkeaa(const std::vector<osuma>& osut, const std::vector<bool>& pidetaan, size_t i)
{
    const auto katkeaa = [&](int32_t linkki, int32_t osuma::*takaisin) {
        return linkki > 0 && (size_t(linkki) >= osut.size() || !pidetaan[size_t(linkki)] ||
                              osut[size_t(linkki)].*takaisin != int32_t(i));
    };
    return katkeaa(osut[i].yhteistunnitSeuraava, &osuma::yhteistunnitEdellinen) ||
           katkeaa(osut[i].yhteistunnitEdellinen, &osuma::yhteistunnitSeuraava);
}

void korjaaOsut(AppData& app, const Olemassa& ol, ViiteKorjaus& k)
{
    std::vector<osuma>& osut = app.osut;
    std::vector<bool> pidetaan(osut.size(), true), muutettu(osut.size(), false);
    for (size_t i = 0; i < osut.size(); ++i) {
        const auto aine = ol.aineet.find(osut[i].aineenID);
        if (aine == ol.aineet.end()) {
            pidetaan[i] = false;
            ++k.aineettomat;
        } else if (korjaaResurssit(osut[i], *aine->second, ol)) {
            muutettu[i] = true;
            ++k.resurssit;
        }
    }
    k.ajattomat = nollaaAjat(osut, ol.jaksot, muutettu);
    for (size_t i = 0; i < osut.size(); ++i) {
        if (pidetaan[i] && linkkiKatkeaa(osut, pidetaan, i)) {
            muutettu[i] = true;
            ++k.linkit;
        }
    }
    for (size_t i = 0; i < osut.size(); ++i) {
        if (!pidetaan[i] || muutettu[i])
            ++k.osumat;
    }
    jataOsut(osut, pidetaan);
}

// Whether the lesson itself names a teacher, class or classroom that is gone.
bool nimeaaPuuttuvan(const osuma& o, const Olemassa& ol)
{
    return puuttuu(ol.opet, o.opettajanID) || puuttuu(ol.tilat, o.paikanID) ||
           std::any_of(o.ryhmanID.begin(), o.ryhmanID.end(),
                       [&](int32_t r) { return puuttuu(ol.ryhmat, r); });
}

// A lesson whose course the project lacks has no course to follow: it only
// loses what is gone.
bool irrotaPuuttuvat(osuma& o, const Olemassa& ol)
{
    if (!nimeaaPuuttuvan(o, ol))
        return false;
    if (puuttuu(ol.opet, o.opettajanID))
        o.opettajanID = 0;
    if (puuttuu(ol.tilat, o.paikanID))
        o.paikanID = 0;
    o.ryhmanID.poistaJos([&](int32_t r) { return puuttuu(ol.ryhmat, r); });
    return true;
}

// The lessons of the courses taken out leave osut; a lesson that named a
// record taken out, itself or through its course, is mended; no other is
// touched.
void korjaaPoistettujenOsut(AppData& app, const Olemassa& ol, const Idt& poistetutAineet,
                            const Idt& korjatutAineet, ViiteKorjaus& k)
{
    std::vector<osuma>& osut = app.osut;
    std::vector<bool> pidetaan(osut.size(), true);
    for (size_t i = 0; i < osut.size(); ++i) {
        osuma& o = osut[i];
        if (poistetutAineet.count(o.aineenID)) {
            pidetaan[i] = false;
            ++k.aineettomat;
            continue;
        }
        const auto aine = ol.aineet.find(o.aineenID);
        bool muuttui = false;
        if (aine == ol.aineet.end())
            muuttui = irrotaPuuttuvat(o, ol);
        else if (korjatutAineet.count(o.aineenID) || nimeaaPuuttuvan(o, ol))
            muuttui = korjaaResurssit(o, *aine->second, ol);
        k.resurssit += muuttui ? 1 : 0;
    }
    k.osumat = k.aineettomat + k.resurssit;
    if (k.aineettomat > 0)
        jataOsut(osut, pidetaan);
}

} // namespace

namespace
{

// The ids of one list, found by halving: the list itself when its ids rise,
// else a sorted copy of them.
class Haku
{
  public:
    explicit Haku(const std::vector<resurssi>& lista) : lista_(lista)
    {
        for (size_t i = 1; i < lista.size() && nousevat_; ++i)
            nousevat_ = lista[i - 1].idnro < lista[i].idnro;
        if (nousevat_)
            return;
        idt_.reserve(lista.size());
        for (const resurssi& r : lista)
            idt_.push_back(r.idnro);
        std::sort(idt_.begin(), idt_.end());
    }
    // As puuttuu: an id above 0 that no record has.
    bool puuttuu(int32_t id) const
    {
        if (id <= 0)
            return false;
        if (!nousevat_)
            return !std::binary_search(idt_.begin(), idt_.end(), id);
        const auto r = std::lower_bound(lista_.begin(), lista_.end(), id,
                                        [](const resurssi& a, int32_t b) { return a.idnro < b; });
        return r == lista_.end() || r->idnro != id;
    }

  private:
    const std::vector<resurssi>& lista_;
    bool nousevat_ = true;
    std::vector<int32_t> idt_;
};

// As korjaaMahdolliset finds them: a field after the first comma that names
// a teacher who is gone.
bool mahdollinenPuuttuu(std::string_view mahdolliset, const Haku& opet)
{
    size_t pilkku = mahdolliset.find(',');
    while (pilkku != std::string_view::npos) {
        const size_t seuraava = mahdolliset.find(',', pilkku + 1);
        const std::string_view kentta = mahdolliset.substr(
            pilkku + 1, seuraava == std::string_view::npos ? seuraava : seuraava - pilkku - 1);
        if (!kentta.empty() && opet.puuttuu(lueInt32(kentta)))
            return true;
        pilkku = seuraava;
    }
    return false;
}

} // namespace

bool nimeaaPuuttuvia(const AppData& app)
{
    const Haku jaksot(app.tuntiajat);
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTila})
        for (const resurssi& r : *app.resurssitLajille(laji))
            for (int32_t aika : r.varatutAjat)
                if (jaksot.puuttuu(aika))
                    return true;
    const Haku opet(app.opet), ryhmat(app.ryh), tilat(app.tilat);
    for (const opetusaine& a : app.aineet) {
        if (opet.puuttuu(a.opettajanID) || tilat.puuttuu(a.erityistilaID) ||
            mahdollinenPuuttuu(a.mahdollisetOpettajat, opet))
            return true;
        for (int32_t r : a.ryhmanID)
            if (ryhmat.puuttuu(r))
                return true;
    }
    return false;
}

std::vector<size_t> lohkojenAlut(const std::vector<osuma>& osut)
{
    std::vector<size_t> alku(osut.size());
    std::iota(alku.begin(), alku.end(), size_t(0));
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t s = osut[i].yhteistunnitSeuraava;
        if (s > int32_t(i) && size_t(s) < osut.size() &&
            osut[size_t(s)].yhteistunnitEdellinen == int32_t(i))
            alku[size_t(s)] = alku[i];
    }
    return alku;
}

ViiteKorjaus korjaaPoistettujenViitteet(AppData& app, const Poistetut& poistetut)
{
    ViiteKorjaus k;
    Olemassa ol{{{}, true}, {{}, true}, {}, {{}, true}, {}};
    Idt aineet;
    Idt idt(poistetut.idt.begin(), poistetut.idt.end());
    switch (poistetut.laji) {
    case lajiOpettaja:
        ol.opet.idt.swap(idt);
        break;
    case lajiRyhma:
        ol.ryhmat.idt.swap(idt);
        break;
    case lajiTila:
        ol.tilat.idt.swap(idt);
        break;
    case lajiAine:
        aineet.swap(idt);
        break;
    default:
        return k;
    }
    Idt korjatut(poistetut.korvatut.begin(), poistetut.korvatut.end());
    for (opetusaine& a : app.aineet) {
        if (korjaaAine(a, ol)) {
            ++k.aineet;
            korjatut.insert(a.idnro);
        }
    }
    for (const opetusaine& a : app.aineet)
        ol.aineet.emplace(a.idnro, &a);
    korjaaPoistettujenOsut(app, ol, aineet, korjatut, k);
    return k;
}

ViiteKorjaus korjaaViitteet(AppData& app)
{
    ViiteKorjaus k;
    Olemassa ol{{idtListasta(app.opet)},
                {idtListasta(app.ryh)},
                idtListasta(app.tuntiajat),
                {idtListasta(app.tilat)},
                {}};
    k.varatutAjat = pudotaVaratut(app, ol.jaksot);
    for (opetusaine& a : app.aineet) {
        if (korjaaAine(a, ol))
            ++k.aineet;
    }
    // A project just read has no placements: no map of its courses is needed.
    if (app.osut.empty())
        return k;
    for (const opetusaine& a : app.aineet)
        ol.aineet.emplace(a.idnro, &a);
    korjaaOsut(app, ol, k);
    return k;
}

ViiteKorjaus korjaaTuntiaikaviitteet(AppData& app)
{
    ViiteKorjaus k;
    const Idt jaksot = idtListasta(app.tuntiajat);
    k.varatutAjat = pudotaVaratut(app, jaksot);
    std::vector<bool> muutettu(app.osut.size(), false);
    k.ajattomat = nollaaAjat(app.osut, jaksot, muutettu);
    k.osumat = k.ajattomat;
    return k;
}

std::string korjauksenRivit(const ViiteKorjaus& k)
{
    const std::pair<int32_t, std::string (*)()> rivit[] = {
        {k.aineettomat, tk_kielet::viitekorjaus_aineettomat},
        {k.ajattomat, tk_kielet::viitekorjaus_ajattomat},
        {k.resurssit, tk_kielet::viitekorjaus_resurssit},
        {k.linkit, tk_kielet::viitekorjaus_linkit},
        {k.aineet, tk_kielet::viitekorjaus_aineet},
        {k.varatutAjat, tk_kielet::viitekorjaus_varatut},
    };
    std::string teksti;
    for (const auto& [luku, rivi] : rivit) {
        if (luku > 0)
            teksti += '\n' + taytaTeksti(rivi(), {std::to_string(luku)});
    }
    return teksti;
}
