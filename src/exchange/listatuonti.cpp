#include "exchange/listatuonti.h"

#include "exchange/listateksti.h"

#include <limits>

namespace
{

void taytaResurssi(resurssi& r, Kohde kohde, const std::string& kentta)
{
    switch (kohde) {
    case Kohde::nimi:
        r.nimi = kentta;
        break;
    case Kohde::apunimi:
        r.apunimi = kentta;
        break;
    case Kohde::maara:
        r.maaraResurssi = lueLukuSarake(kentta);
        break;
    case Kohde::kuvaus:
        r.kuvaus = kentta;
        break;
    default:
        break;
    }
}

void taytaAine(opetusaine& a, Kohde kohde, const std::string& kentta)
{
    switch (kohde) {
    case Kohde::nimi:
        a.nimi = kentta;
        break;
    case Kohde::apunimi:
        a.apunimi = kentta;
        break;
    case Kohde::tila:
        a.erityistilaID = lueLukuSarake(kentta);
        break;
    case Kohde::opettaja:
        a.opettajanID = lueLukuSarake(kentta);
        break;
    case Kohde::ryhmat:
        for (int32_t id : lueIdSarake(kentta))
            a.ryhmanID.push_back(id);
        break;
    case Kohde::tunnit:
        a.kokoTuntimaara = lueLukuSarake(kentta);
        break;
    case Kohde::viikot:
        a.kurssinViikkomaara = lueLukuSarake(kentta);
        break;
    case Kohde::kerrat:
        a.kerratKokoJaksoaKohti = lueLukuSarake(kentta);
        break;
    case Kohde::ops:
        a.opsTieto = kentta;
        break;
    default:
        break;
    }
}

// The target of menu index k, by the kind's list or, for the older routine's
// courses, by its own table.
using Kohteet = Kohde (*)(int32_t laji, int32_t k);

Kohde nykyinenKohde(int32_t laji, int32_t k)
{
    const auto& lista = tuontiKohteet(laji);
    return k >= 0 && size_t(k) < lista.size() ? lista[size_t(k)].kohde : Kohde::ei;
}

Kohde vanhaKohde(int32_t laji, int32_t k)
{
    if (laji != lajiAine)
        return nykyinenKohde(laji, k);
    static constexpr Kohde taulu[] = {Kohde::nimi,   Kohde::apunimi, Kohde::tunnit,
                                      Kohde::viikot, Kohde::kerrat,  Kohde::ops};
    return k >= 0 && k < 6 ? taulu[k] : Kohde::ei;
}

Tuontiera rakenna(int32_t laji, const std::vector<std::string>& tietueet, const Kartta& kartta,
                  bool uudeksi, Kohteet kohteet, int32_t oletusViikot)
{
    Tuontiera era;
    era.laji = laji;
    era.uudeksi = uudeksi;
    if (tuontiKohteet(laji).empty())
        return era;
    for (const std::string& tietue : tietueet) {
        const std::vector<std::string> kentat = tietueenKentat(tietue);
        const size_t n = std::min(kentat.size(), size_t(kenttarivit));
        if (laji == lajiAine) {
            opetusaine a;
            a.resurssiID = lajiAine;
            a.kurssinViikkomaara = oletusViikot;
            for (size_t j = 0; j < n; ++j)
                taytaAine(a, kohteet(laji, kartta[j]), kentat[j]);
            era.aineet.push_back(std::move(a));
        } else {
            resurssi r;
            for (size_t j = 0; j < n; ++j)
                taytaResurssi(r, kohteet(laji, kartta[j]), kentat[j]);
            r.resurssiID = laji;
            era.resurssit.push_back(std::move(r));
        }
    }
    return era;
}

template <class T> bool lisaa(std::vector<T>& lista, std::vector<T> uudet, int32_t suurin)
{
    if (int64_t(suurin) + int64_t(uudet.size()) > std::numeric_limits<int32_t>::max())
        return false;
    for (T& r : uudet) {
        r.idnro = ++suurin;
        lista.push_back(std::move(r));
    }
    return true;
}

} // namespace

Tuontiera teeTuontiera(int32_t laji, const std::vector<std::string>& tietueet, const Kartta& kartta,
                       bool uudeksi)
{
    return rakenna(laji, tietueet, kartta, uudeksi, nykyinenKohde, 1);
}

Tuontiera teeVanhaTuontiera(int32_t laji, const std::vector<std::string>& tietueet,
                            const Kartta& kartta, bool uudeksi)
{
    return rakenna(laji, tietueet, kartta, uudeksi, vanhaKohde, 0);
}

Sijoitus sijoitaTuodut(AppData& app, const Tuontiera& era)
{
    Sijoitus s;
    if (era.koko() == 0)
        return s;
    if (era.laji == lajiAine) {
        std::vector<opetusaine> vanhat;
        if (era.uudeksi)
            vanhat.swap(app.aineet);
        if (!lisaa(app.aineet, era.aineet, opetusaine::suurinID(app))) {
            if (era.uudeksi)
                app.aineet.swap(vanhat);
            return s;
        }
    } else {
        std::vector<resurssi>* lista = app.resurssitLajille(era.laji);
        if (!lista)
            return s;
        std::vector<resurssi> vanhat;
        if (era.uudeksi)
            vanhat.swap(*lista);
        if (!lisaa(*lista, era.resurssit, resurssi::suurinID(app, era.laji))) {
            if (era.uudeksi)
                lista->swap(vanhat);
            return s;
        }
    }
    s.muuttui = true;
    if (era.uudeksi && !app.osut.empty()) {
        app.osut.clear();
        s.osutTyhjennetty = true;
    }
    return s;
}
