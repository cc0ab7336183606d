#include "exchange/listatuonti.h"

#include "exchange/listateksti.h"
#include "model/viikonjarjestys.h"
#include "model/viitteet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace
{

// The ids of a project's teachers, classes and classrooms, for telling an id
// that names no record.
struct Tunnisteet {
    std::unordered_set<int32_t> opet, ryhmat, tilat;

    explicit Tunnisteet(const AppData& app)
    {
        for (const resurssi& r : app.opet)
            opet.insert(r.idnro);
        for (const resurssi& r : app.ryh)
            ryhmat.insert(r.idnro);
        for (const resurssi& r : app.tilat)
            tilat.insert(r.idnro);
    }
};

// A long value is cut for the list, never inside a character.
std::string lyhennetty(std::string_view arvo)
{
    constexpr size_t enintaan = 60;
    if (arvo.size() <= enintaan)
        return std::string(arvo);
    size_t n = enintaan;
    while (n > 0 && (static_cast<unsigned char>(arvo[n]) & 0xC0u) == 0x80u)
        --n;
    return std::string(arvo.substr(0, n)) + "...";
}

// Fills the fields of one record and lists the values it does not take.
class Tayttaja
{
  public:
    Tayttaja(Tuontiera& era, const Tunnisteet* tunnisteet) : era_(era), tunnisteet_(tunnisteet) {}

    void aloitaTietue(size_t numero) { tietue_ = numero; }

    void taytaResurssi(resurssi& r, Kohde kohde, size_t sarake, std::string_view kentta)
    {
        switch (kohde) {
        case Kohde::nimi:
            r.nimi = kentta;
            break;
        case Kohde::apunimi:
            r.apunimi = kentta;
            break;
        case Kohde::maara:
            if (const auto arvo = luku(kohde, sarake, kentta))
                r.maaraResurssi = *arvo;
            break;
        case Kohde::kuvaus:
            r.kuvaus = kentta;
            break;
        default:
            break;
        }
    }

    void taytaAine(opetusaine& a, Kohde kohde, size_t sarake, std::string_view kentta)
    {
        switch (kohde) {
        case Kohde::nimi:
            a.nimi = kentta;
            break;
        case Kohde::apunimi:
            a.apunimi = kentta;
            break;
        case Kohde::tila:
            a.erityistilaID =
                tunniste(kohde, sarake, kentta, tunnisteet_ ? &tunnisteet_->tilat : nullptr);
            break;
        case Kohde::opettaja:
            a.opettajanID =
                tunniste(kohde, sarake, kentta, tunnisteet_ ? &tunnisteet_->opet : nullptr);
            break;
        case Kohde::ryhmat:
            ryhmat(a, sarake, kentta);
            break;
        case Kohde::tunnit:
            if (const auto arvo = luku(kohde, sarake, kentta))
                a.kokoTuntimaara = *arvo;
            break;
        case Kohde::viikot:
            if (const auto arvo = luku(kohde, sarake, kentta))
                a.kurssinViikkomaara = *arvo;
            break;
        case Kohde::kerrat:
            if (const auto arvo = luku(kohde, sarake, kentta))
                a.kerratKokoJaksoaKohti = *arvo;
            break;
        case Kohde::ops:
            a.opsTieto = kentta;
            break;
        default:
            break;
        }
    }

  private:
    void vika(Kohde kohde, size_t sarake, std::string_view arvo, bool eiLuku)
    {
        if (era_.viat.size() < Tuontiera::naytettavatViat)
            era_.viat.push_back({tietue_, sarake, kohde, lyhennetty(arvo), eiLuku});
        ++era_.vikoja;
    }

    // A count: a fraction is cut towards zero, as everywhere in the files.
    // An empty field, like a value not taken, leaves the start value.
    std::optional<int32_t> luku(Kohde kohde, size_t sarake, std::string_view kentta)
    {
        const Sarakeluku l = lueTarkkaLuku(kentta, false);
        if (l.tulos == Sarakeluku::eiLuku)
            vika(kohde, sarake, kentta, true);
        if (l.tulos != Sarakeluku::luku)
            return std::nullopt;
        return l.arvo;
    }

    // An id is a whole number; 0 is "none" and always taken.
    std::optional<int32_t> id(Kohde kohde, size_t sarake, std::string_view teksti,
                              const std::unordered_set<int32_t>* olemassa)
    {
        const Sarakeluku l = lueTarkkaLuku(teksti, true);
        if (l.tulos == Sarakeluku::eiLuku) {
            vika(kohde, sarake, teksti, true);
            return std::nullopt;
        }
        if (l.tulos == Sarakeluku::luku && olemassa && !olemassa->contains(l.arvo) &&
            !(l.arvo == 0 && kohde != Kohde::ryhmat)) {
            vika(kohde, sarake, teksti, false);
            return std::nullopt;
        }
        return l.arvo;
    }

    int32_t tunniste(Kohde kohde, size_t sarake, std::string_view kentta,
                     const std::unordered_set<int32_t>* olemassa)
    {
        return id(kohde, sarake, kentta, olemassa).value_or(0);
    }

    // The ids between commas; an empty piece holds none.
    void ryhmat(opetusaine& a, size_t sarake, std::string_view kentta)
    {
        size_t alku = 0;
        while (alku <= kentta.size()) {
            size_t pilkku = kentta.find(',', alku);
            if (pilkku == std::string_view::npos)
                pilkku = kentta.size();
            const std::string_view pala = kentta.substr(alku, pilkku - alku);
            if (pala.find_first_not_of(' ') != std::string_view::npos) {
                if (const auto ryhma = id(Kohde::ryhmat, sarake, pala,
                                          tunnisteet_ ? &tunnisteet_->ryhmat : nullptr))
                    a.ryhmanID.push_back(*ryhma);
            }
            alku = pilkku + 1;
        }
    }

    Tuontiera& era_;
    const Tunnisteet* tunnisteet_;
    size_t tietue_ = 0;
};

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

// One record of the batch's kind from the fields of one record of the text.
void lisaaTietue(Tuontiera& era, Tayttaja& tayttaja, const std::vector<std::string_view>& kentat,
                 const Kartta& kartta, Kohteet kohteet, int32_t oletusViikot)
{
    const int32_t laji = era.laji;
    if (laji == lajiAine) {
        opetusaine a;
        a.resurssiID = lajiAine;
        a.kurssinViikkomaara = oletusViikot;
        for (size_t j = 0; j < kentat.size(); ++j)
            tayttaja.taytaAine(a, kohteet(laji, kartta[j]), j + 1, kentat[j]);
        era.aineet.push_back(std::move(a));
    } else {
        resurssi r;
        for (size_t j = 0; j < kentat.size(); ++j)
            tayttaja.taytaResurssi(r, kohteet(laji, kartta[j]), j + 1, kentat[j]);
        r.resurssiID = laji;
        era.resurssit.push_back(std::move(r));
    }
}

bool onLukukohde(Kohde k)
{
    return k == Kohde::maara || k == Kohde::tunnit || k == Kohde::viikot || k == Kohde::kerrat;
}

// A number column of the mapping empty in the record, or past its last field.
bool puuttuukoLuku(const std::vector<std::string_view>& kentat, const Kartta& kartta,
                   Kohteet kohteet, int32_t laji)
{
    for (size_t j = 0; j < kartta.size(); ++j) {
        if (!onLukukohde(kohteet(laji, kartta[j])))
            continue;
        if (j >= kentat.size() || lueTarkkaLuku(kentat[j], false).tulos == Sarakeluku::tyhja)
            return true;
    }
    return false;
}

// What the planner is told of record `numero`: a course just added whose
// periods its sessions do not divide, a number column left empty.
void kirjaaViat(Tuontiera& era, size_t numero, bool uusiAine, bool lukuPuuttuu)
{
    if (uusiAine) {
        const double pituus = era.aineet.back().montaTuntiaKerralla();
        if (pituus > 0 && pituus != std::trunc(pituus)) {
            if (era.eiTasanRivit.size() < Tuontiera::naytettavatViat)
                era.eiTasanRivit.push_back(numero);
            ++era.eiTasan;
        }
    }
    if (lukuPuuttuu) {
        if (era.lukujaPuuttuu.size() < Tuontiera::naytettavatViat)
            era.lukujaPuuttuu.push_back(numero);
        ++era.lukujaPuuttui;
    }
}

// kayLapi(f) calls f(record) for every record of the text in order.
template <class KayLapi>
Tuontiera rakenna(int32_t laji, KayLapi kayLapi, const Kartta& kartta, bool uudeksi,
                  Kohteet kohteet, int32_t oletusViikot, const AppData* projekti)
{
    Tuontiera era;
    era.laji = laji;
    era.uudeksi = uudeksi;
    if (tuontiKohteet(laji).empty())
        return era;
    for (const int32_t k : kartta) {
        if (const Kohde kohde = kohteet(laji, k); kohde != Kohde::ei)
            era.kohteet |= 1u << unsigned(kohde);
    }
    // A record none of whose imported fields holds anything would become a
    // nameless record: a blank line, or text only in columns not imported.
    std::vector<std::string_view> kentat;
    const auto onTuotavaa = [&](std::string_view tietue) {
        if (onTyhjaTietue(tietue))
            return false;
        kentat = tietueenKentat(tietue, kenttarivit);
        for (size_t j = 0; j < kentat.size(); ++j) {
            if (!kentat[j].empty() && kohteet(laji, kartta[j]) != Kohde::ei)
                return true;
        }
        return false;
    };
    // Counted first, so the batch is allocated once and at its size.
    size_t tietueita = 0;
    kayLapi([&](std::string_view tietue) { tietueita += onTuotavaa(tietue); }, false);
    if (tietueita > Tuontiera::suurinTuonti) {
        era.liianMonta = true;
        return era;
    }
    if (laji == lajiAine)
        era.aineet.reserve(tietueita);
    else
        era.resurssit.reserve(tietueita);

    std::optional<Tunnisteet> tunnisteet;
    if (projekti)
        tunnisteet.emplace(*projekti);
    Tayttaja tayttaja(era, projekti ? &*tunnisteet : nullptr);
    size_t numero = 0;
    kayLapi(
        [&](std::string_view tietue) {
            ++numero;
            if (!onTuotavaa(tietue)) {
                ++era.tyhjia;
                return;
            }
            tayttaja.aloitaTietue(numero);
            const size_t aineita = era.aineet.size();
            lisaaTietue(era, tayttaja, kentat, kartta, kohteet, oletusViikot);
            if (era.aineet.size() > aineita)
                era.aineRivit.push_back(numero);
            kirjaaViat(era, numero, era.aineet.size() > aineita,
                       puuttuukoLuku(kentat, kartta, kohteet, laji));
        },
        true);
    return era;
}

auto vektorinTietueet(const std::vector<std::string>& tietueet)
{
    return [&tietueet](auto&& f, bool) {
        for (const std::string& t : tietueet)
            f(std::string_view(t));
    };
}

template <class T> bool lisaa(std::vector<T>& lista, std::vector<T>& uudet, int32_t suurin)
{
    if (int64_t(suurin) + int64_t(uudet.size()) > std::numeric_limits<int32_t>::max())
        return false;
    for (T& r : uudet)
        r.idnro = ++suurin;
    // Into an empty list the batch goes whole, so the records never stand
    // twice in memory.
    if (lista.empty()) {
        lista.swap(uudet);
        return true;
    }
    lista.reserve(lista.size() + uudet.size());
    for (T& r : uudet)
        lista.push_back(std::move(r));
    uudet.clear();
    return true;
}

// "New" keeps the people: the id each record of the new list takes is that
// of the old record of the same name (the k-th of a name the k-th), 0 for a
// name the old list lacks.
template <class T>
std::vector<int32_t> samannimistenIdt(const std::vector<T>& vanhat, const std::vector<T>& uudet)
{
    std::unordered_map<std::string, std::vector<int32_t>> nimella; // last first
    std::unordered_set<int32_t> nahty;
    for (const T& r : vanhat) {
        if (r.idnro > 0 && nahty.insert(r.idnro).second)
            nimella[r.nimi].push_back(r.idnro);
    }
    for (auto& [nimi, idt] : nimella)
        std::reverse(idt.begin(), idt.end());
    std::vector<int32_t> idt;
    idt.reserve(uudet.size());
    for (const T& r : uudet) {
        const auto l = nimella.find(r.nimi);
        if (l == nimella.end() || l->second.empty()) {
            idt.push_back(0);
            continue;
        }
        idt.push_back(l->second.back());
        l->second.pop_back();
    }
    return idt;
}

// A record kept by name takes from the list only the fields a column fills;
// the others, and what no list carries, stay as they were.
void otaSarakkeista(resurssi& r, resurssi&& tuotu, const Tuontiera& era)
{
    if (era.tuo(Kohde::nimi))
        r.nimi = std::move(tuotu.nimi);
    if (era.tuo(Kohde::apunimi))
        r.apunimi = std::move(tuotu.apunimi);
    if (era.tuo(Kohde::kuvaus))
        r.kuvaus = std::move(tuotu.kuvaus);
    if (era.tuo(Kohde::maara))
        r.maaraResurssi = tuotu.maaraResurssi;
}

void otaSarakkeista(opetusaine& a, opetusaine&& tuotu, const Tuontiera& era)
{
    if (era.tuo(Kohde::nimi))
        a.nimi = std::move(tuotu.nimi);
    if (era.tuo(Kohde::apunimi))
        a.apunimi = std::move(tuotu.apunimi);
    if (era.tuo(Kohde::tila))
        a.erityistilaID = tuotu.erityistilaID;
    if (era.tuo(Kohde::opettaja))
        a.opettajanID = tuotu.opettajanID;
    if (era.tuo(Kohde::ryhmat))
        a.ryhmanID = std::move(tuotu.ryhmanID);
    if (era.tuo(Kohde::tunnit))
        a.kokoTuntimaara = tuotu.kokoTuntimaara;
    if (era.tuo(Kohde::viikot))
        a.kurssinViikkomaara = tuotu.kurssinViikkomaara;
    if (era.tuo(Kohde::kerrat))
        a.kerratKokoJaksoaKohti = tuotu.kerratKokoJaksoaKohti;
    if (era.tuo(Kohde::ops))
        a.opsTieto = std::move(tuotu.opsTieto);
}

// Each new record whose id idt gives (an old record's) becomes that old
// record with the fields the list's columns fill.
template <class T>
void taydennaPidetyt(const std::vector<T>& vanhat, std::vector<T>& uudet,
                     const std::vector<int32_t>& idt, const Tuontiera& era)
{
    std::unordered_map<int32_t, const T*> idlla;
    for (const T& r : vanhat)
        idlla.emplace(r.idnro, &r);
    for (size_t i = 0; i < uudet.size(); ++i) {
        if (idt[i] <= 0)
            continue;
        T pidetty = *idlla.at(idt[i]);
        otaSarakkeista(pidetty, std::move(uudet[i]), era);
        uudet[i] = std::move(pidetty);
    }
}

// The old records whose ids the new list does not keep.
template <class T>
Poistetut poistuvat(int32_t laji, const std::vector<T>& vanhat, const std::vector<int32_t>& idt)
{
    const std::unordered_set<int32_t> pidetyt(idt.begin(), idt.end());
    Poistetut p{laji, {}, {}};
    for (const T& r : vanhat) {
        if (r.idnro > 0 && !pidetyt.count(r.idnro))
            p.idt.push_back(r.idnro);
    }
    return p;
}

// The list replaced by the new records, which take their ids by name; the
// references to the old records not kept are mended. False, and nothing
// changed, when the new ids would pass the Int32 range.
template <class T>
bool korvaaNimittain(AppData& app, const Tuontiera& era, std::vector<T>& lista,
                     std::vector<T>& uudet, ViiteKorjaus& korjaus)
{
    const int32_t laji = era.laji;
    const std::vector<int32_t> idt = samannimistenIdt(lista, uudet);
    int32_t suurin = 0;
    for (const T& r : lista)
        suurin = std::max(suurin, r.idnro);
    const auto uusia = std::count(idt.begin(), idt.end(), 0);
    if (int64_t(suurin) + int64_t(uusia) > std::numeric_limits<int32_t>::max())
        return false;
    Poistetut poistetut = poistuvat(laji, lista, idt);
    if constexpr (std::is_same_v<T, opetusaine>) {
        // A course kept is a new record all the same: its lessons follow it.
        std::copy_if(idt.begin(), idt.end(), std::back_inserter(poistetut.korvatut),
                     [](int32_t id) { return id > 0; });
    }
    taydennaPidetyt(lista, uudet, idt, era);
    for (size_t i = 0; i < uudet.size(); ++i)
        uudet[i].idnro = idt[i] > 0 ? idt[i] : ++suurin;
    lista.swap(uudet);
    uudet.clear();
    korjaus = korjaaPoistettujenViitteet(app, poistetut);
    return true;
}

Sijoitus korvaaListaNimittain(AppData& app, Tuontiera& era)
{
    Sijoitus s;
    if (era.laji == lajiAine)
        s.muuttui = korvaaNimittain(app, era, app.aineet, era.aineet, s.korjaus);
    else if (std::vector<resurssi>* lista = app.resurssitLajille(era.laji))
        s.muuttui = korvaaNimittain(app, era, *lista, era.resurssit, s.korjaus);
    return s;
}

bool korvataanNimittain(const Tuontiera& era)
{
    return era.uudeksi && era.laji != lajiTuntiaika;
}

} // namespace

Tuontiera teeTuontiera(int32_t laji, const std::vector<std::string>& tietueet, const Kartta& kartta,
                       bool uudeksi)
{
    return rakenna(laji, vektorinTietueet(tietueet), kartta, uudeksi, nykyinenKohde, 1, nullptr);
}

Tuontiera teeTuontiera(int32_t laji, const Listatietueet& tietueet, const Kartta& kartta,
                       bool uudeksi, const AppData* projekti, const Edistyminen& edistyminen)
{
    const auto kayLapi = [&](auto&& f, bool raportoi) {
        tietueet.kayLapi(f, raportoi ? edistyminen : Edistyminen());
    };
    return rakenna(laji, kayLapi, kartta, uudeksi, nykyinenKohde, 1, projekti);
}

Tuontiera teeVanhaTuontiera(int32_t laji, const std::vector<std::string>& tietueet,
                            const Kartta& kartta, bool uudeksi)
{
    return rakenna(laji, vektorinTietueet(tietueet), kartta, uudeksi, vanhaKohde, 0, nullptr);
}

Sijoitus sijoitaTuodut(AppData& app, const Tuontiera& era)
{
    return sijoitaTuodut(app, Tuontiera(era));
}

Sijoitus sijoitaTuodut(AppData& app, Tuontiera&& era)
{
    Sijoitus s;
    if (era.koko() == 0)
        return s;
    if (era.laji == lajiTuntiaika)
        return sijoitaTuodutJaksot(app, std::move(era));
    if (korvataanNimittain(era))
        return korvaaListaNimittain(app, era);
    // A replaced list's new records take ids above the old list's largest,
    // so no id that a course or placement holds comes to name another record.
    if (era.laji == lajiAine) {
        const int32_t suurin = opetusaine::suurinID(app);
        std::vector<opetusaine> vanhat;
        if (era.uudeksi)
            vanhat.swap(app.aineet);
        if (!lisaa(app.aineet, era.aineet, suurin)) {
            if (era.uudeksi)
                app.aineet.swap(vanhat);
            return s;
        }
    } else {
        std::vector<resurssi>* lista = app.resurssitLajille(era.laji);
        if (!lista)
            return s;
        const int32_t suurin = resurssi::suurinID(app, era.laji);
        std::vector<resurssi> vanhat;
        if (era.uudeksi)
            vanhat.swap(*lista);
        if (!lisaa(*lista, era.resurssit, suurin)) {
            if (era.uudeksi)
                lista->swap(vanhat);
            return s;
        }
    }
    s.muuttui = true;
    if (era.uudeksi)
        s.korjaus = korjaaViitteet(app);
    return s;
}

namespace
{

// The week an import of periods leaves: the project's periods, unless the
// list is replaced, then the imported ones, each of a name the old week has
// keeping that period's fields that no column fills. Empty when the ids
// would pass the Int32 range.
std::vector<resurssi> tuotuViikko(const AppData& app, std::vector<resurssi> tuodut,
                                  const Tuontiera& era)
{
    std::vector<resurssi> jaksot;
    if (era.uudeksi) {
        const std::vector<int32_t> idt = samannimistenIdt(app.tuntiajat, tuodut);
        taydennaPidetyt(app.tuntiajat, tuodut, idt, era);
        // A period's id is its place in the week, which vaihdaViikko gives.
        for (resurssi& r : tuodut)
            r.idnro = 0;
    } else {
        jaksot = app.tuntiajat;
    }
    if (jaksot.size() + tuodut.size() > size_t(std::numeric_limits<int32_t>::max()))
        return {};
    jaksot.insert(jaksot.end(), std::make_move_iterator(tuodut.begin()),
                  std::make_move_iterator(tuodut.end()));
    return jaksot;
}

} // namespace

namespace
{

// How many periods the week of jaksot leaves out over those the project's
// own week already leaves out (none when the list is replaced): the
// imported periods whose weekday and start the week has already.
int32_t tuodutPois(const AppData& app, const std::vector<resurssi>& jaksot, bool uudeksi)
{
    const std::vector<std::string> listat = tunnetutPaivalistat(app);
    const int32_t omat = uudeksi ? 0 : jarjestaViikko(app.tuntiajat, listat).pois;
    return jarjestaViikko(jaksot, listat).pois - omat;
}

} // namespace

Sijoitus sijoitaTuodutJaksot(AppData& app, Tuontiera&& era)
{
    Sijoitus s;
    const size_t tuotuja = era.resurssit.size();
    std::vector<resurssi> jaksot = tuotuViikko(app, std::move(era.resurssit), era);
    era.resurssit.clear();
    if (jaksot.empty())
        return s;
    s.jaksojaPois = tuodutPois(app, jaksot, era.uudeksi);
    // Every period added already in the week: nothing changes.
    if (!era.uudeksi && size_t(s.jaksojaPois) == tuotuja)
        return s;
    const ViikonVaihto v = vaihdaViikko(app, std::move(jaksot));
    s.muuttui = v.muuttui;
    s.korjaus = v.vaihto.korjaus;
    s.siirretytOsumat = v.vaihto.siirretyt;
    return s;
}

ViikonVaihto tuotujenJaksojenVaihto(const AppData& app, const Tuontiera& era)
{
    std::vector<resurssi> jaksot = tuotuViikko(app, era.resurssit, era);
    if (era.laji != lajiTuntiaika || jaksot.empty())
        return {};
    const int32_t pois = tuodutPois(app, jaksot, era.uudeksi);
    ViikonVaihto v = koeViikonVaihto(app, std::move(jaksot));
    v.pois = pois;
    return v;
}

ViiteKorjaus korvauksenKorjaus(const AppData& app, int32_t laji)
{
    AppData kopio = app;
    if (laji == lajiAine)
        kopio.aineet.clear();
    else if (std::vector<resurssi>* lista = kopio.resurssitLajille(laji))
        lista->clear();
    else
        return {};
    return korjaaViitteet(kopio);
}

ViiteKorjaus korvauksenKorjaus(const AppData& app, const Tuontiera& era)
{
    if (!korvataanNimittain(era))
        return korvauksenKorjaus(app, era.laji);
    // Replaced on copies, so the counts are the replacement's own.
    AppData kopio = app;
    Tuontiera erakopio = era;
    return korvaaListaNimittain(kopio, erakopio).korjaus;
}

std::vector<std::string> kahdestiNimet(const AppData& app, const Tuontiera& era)
{
    std::vector<std::string> nimet;
    const std::vector<resurssi>* lista = app.resurssitLajille(era.laji);
    if (!lista || era.laji == lajiTuntiaika)
        return nimet;
    // The list as it stands after the import: the old records unless the
    // batch replaces them, then the batch's.
    std::vector<const resurssi*> jalkeen;
    if (!era.uudeksi) {
        for (const resurssi& r : *lista)
            jalkeen.push_back(&r);
    }
    for (const resurssi& r : era.resurssit)
        jalkeen.push_back(&r);
    std::unordered_map<std::string_view, size_t> maarat;
    for (const resurssi* r : jalkeen)
        ++maarat[r->nimi];
    for (const resurssi* r : jalkeen) {
        auto m = maarat.find(r->nimi);
        if (r->nimi.empty() || m->second < 2)
            continue;
        nimet.push_back(r->nimi);
        m->second = 0; // each name once
    }
    return nimet;
}

size_t kurssejaIlmanTunteja(const AppData& app, const Tuontiera& era)
{
    if (era.laji != lajiAine || (era.tuo(Kohde::tunnit) && era.tuo(Kohde::kerrat)))
        return 0;
    if (!era.uudeksi)
        return era.aineet.size();
    const std::vector<int32_t> idt = samannimistenIdt(app.aineet, era.aineet);
    return size_t(std::count(idt.begin(), idt.end(), 0));
}
