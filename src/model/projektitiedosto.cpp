#include "model/projektitiedosto.h"

#include "model/kpsalaus.h"
#include "model/lukkaritiedosto.h"
#include "model/luvut.h"
#include "model/muistinpalautus.h"
#include "model/osiorivit.h"
#include "model/osiot.h"
#include "model/projektiid.h"
#include "model/tekstiapu.h"
#include "model/utf8korjaus.h"
#include "model/viitteet.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <array>
#include <limits>

#include <string_view>
#include <unordered_map>

namespace
{

const int32_t kirjoitusJarjestys[] = {lajiOpettaja, lajiRyhma, lajiAine, lajiTuntiaika, lajiTila};

// Period ids, the record's own when it is a period and its unavailable
// times, go out as the project's file numbered them (jaksoIdt).
void lisaaResurssiRivi(std::string& runko, const resurssi& r, bool varauksetMukaan,
                       const std::vector<int32_t>& jaksoIdt)
{
    const int32_t id =
        r.resurssiID == lajiTuntiaika ? kirjoitettavaJaksoId(jaksoIdt, r.idnro) : r.idnro;
    runko += siistiKentta(r.nimi) + '\t' + std::to_string(id) + '\t' + siistiKentta(r.apunimi) +
             '\t' + siistiKentta(r.kuvaus) + '\t';
    if (varauksetMukaan && jaksoIdt.empty()) {
        runko += liitaIdt(r.varatutAjat, ';');
    } else if (varauksetMukaan) {
        std::vector<int32_t> ajat = r.varatutAjat.vektori();
        for (int32_t& aika : ajat)
            aika = kirjoitettavaJaksoId(jaksoIdt, aika);
        runko += liitaIdt(ajat, ';');
    }
    runko += '\t' + std::to_string(r.maaraResurssi) + '\r';
}

void lisaaAineRivi(std::string& runko, const opetusaine& a)
{
    runko += siistiKentta(a.nimi) + '\t' + std::to_string(a.idnro) + '\t' +
             siistiKentta(a.apunimi) + '\t' + std::to_string(a.erityistilaID) + '\t' +
             std::to_string(a.aloitusviikko) + '\t' + std::to_string(a.kerratKokoJaksoaKohti) +
             '\t' + std::to_string(a.kokoTuntimaara) + '\t' + std::to_string(a.kurssinViikkomaara) +
             '\t' + siistiKentta(a.mahdollisetOpettajat) + '\t' + std::to_string(a.opettajanID) +
             '\t' + liitaIdt(a.ryhmanID, '|') + '\t' + std::to_string(a.tuntiaKerrallaan) + '\t' +
             siistiKentta(a.opsTieto) + '\r';
}

std::string osionRunko(const AppData& app, int32_t laji)
{
    std::string runko;
    if (laji == lajiAine) {
        for (const opetusaine& a : app.aineet)
            lisaaAineRivi(runko, a);
    } else {
        // A period's reserved times are never stored.
        for (const resurssi& r : *app.resurssitLajille(laji))
            lisaaResurssiRivi(runko, r, laji != lajiTuntiaika, app.luetutJaksoIdt);
    }
    return runko;
}

// Calls kentta(i, field) for each field of rivi split at erotin, as pilko
// splits it, without copying.
template <class F> void jokaKentta(std::string_view rivi, char erotin, F kentta)
{
    size_t i = 0, alku = 0;
    for (size_t loppu = rivi.find(erotin);; loppu = rivi.find(erotin, alku)) {
        kentta(i++, rivi.substr(alku, loppu - alku));
        if (loppu == std::string_view::npos)
            return;
        alku = loppu + 1;
    }
}

std::vector<int32_t> lueIdt(std::string_view sarake, char erotin)
{
    std::vector<int32_t> idt;
    if (!sarake.empty())
        jokaKentta(sarake, erotin, [&](size_t, std::string_view k) { idt.push_back(lueInt32(k)); });
    return idt;
}

// Reserved periods: nothing when the first field is empty, else every field.
std::vector<int32_t> luePeriodiLista(std::string_view sarake)
{
    return sarake.empty() || sarake.front() == ';' ? std::vector<int32_t>{} : lueIdt(sarake, ';');
}

resurssi lueResurssi(std::string_view rivi, int32_t laji)
{
    resurssi r;
    jokaKentta(rivi, '\t', [&](size_t i, std::string_view k) {
        switch (i) {
        case 0:
            r.nimi = k;
            break;
        case 1:
            r.idnro = lueInt32(k);
            break;
        case 2:
            r.apunimi = k;
            break;
        case 3:
            r.kuvaus = k;
            break;
        case 4:
            r.varatutAjat = luePeriodiLista(k);
            break;
        case 5:
            r.maaraResurssi = lueInt32(k);
            break;
        default:
            break;
        }
    });
    r.resurssiID = laji;
    return r;
}

opetusaine lueAine(std::string_view rivi)
{
    opetusaine a;
    jokaKentta(rivi, '\t', [&](size_t i, std::string_view k) {
        switch (i) {
        case 0:
            a.nimi = k;
            break;
        case 1:
            a.idnro = lueInt32(k);
            break;
        case 2:
            a.apunimi = k;
            break;
        case 3:
            a.erityistilaID = lueInt32(k);
            break;
        case 4:
            a.aloitusviikko = lueInt32(k);
            break;
        case 5:
            a.kerratKokoJaksoaKohti = lueInt32(k);
            break;
        case 6:
            a.kokoTuntimaara = lueInt32(k);
            break;
        case 7:
            a.kurssinViikkomaara = lueInt32(k);
            break;
        case 8:
            a.mahdollisetOpettajat = k;
            break;
        case 9:
            a.opettajanID = lueInt32(k);
            break;
        case 10:
            a.ryhmanID = lueIdt(k, '|');
            break;
        case 11:
            a.tuntiaKerrallaan = lueInt32(k);
            break;
        case 12:
            a.opsTieto = k;
            break;
        default:
            break;
        }
    });
    a.resurssiID = lajiAine;
    return a;
}

void lisaaRivi(AppData& app, int32_t laji, std::string_view rivi)
{
    if (laji == lajiAine)
        app.aineet.push_back(lueAine(rivi));
    else
        app.resurssitLajille(laji)->push_back(lueResurssi(rivi, laji));
}

void varaaRiveille(AppData& app, int32_t laji, size_t rivit)
{
    if (laji == lajiAine)
        app.aineet.reserve(app.aineet.size() + rivit);
    else
        app.resurssitLajille(laji)->reserve(app.resurssitLajille(laji)->size() + rivit);
}

const std::vector<std::string>& tunnetutTagit()
{
    static const std::vector<std::string> tagit = [] {
        std::vector<std::string> t{projektiIDTagi, lukkariOsumaTagi};
        for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji)
            t.push_back(projektiOsionTagi(laji));
        return t;
    }();
    return tagit;
}

std::vector<std::string> projektinTagit()
{
    std::vector<std::string> tagit{projektiIDTagi};
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji)
        tagit.push_back(projektiOsionTagi(laji));
    return tagit;
}

// Whole, cut short or damaged, from the bytes and the tag lines alone.
ProjektiLuku tutkiProjekti(const std::string& teksti)
{
    if (onVieraitaTavuja(teksti))
        return ProjektiLuku::virheellinen;
    switch (tutkiOsiot(teksti, projektinTagit())) {
    case OsioRakenne::katkennut:
        return ProjektiLuku::katkennut;
    case OsioRakenne::vioittunut:
        return ProjektiLuku::virheellinen;
    case OsioRakenne::ehja:
        break;
    }
    int osioita = 0;
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji)
        osioita += osionSisalto(teksti, projektiOsionTagi(laji)) ? 1 : 0;
    const bool lukkari = osionSisalto(teksti, lukkariOsumaTagi).has_value();
    if (osioita == 0 && !lukkari && !osionSisalto(teksti, projektiIDTagi))
        return ProjektiLuku::ok; // no section at all: no project
    if (lukkari && osioita == 0)
        return ProjektiLuku::lukkari;
    if (lukkari || !jaaOsioihin(teksti, tunnetutTagit()).ehja)
        return ProjektiLuku::ulkopuolista;
    // The writer writes all five record sections; some of them without the
    // rest means the others were lost.
    return osioita == 0 || osioita == 5 ? ProjektiLuku::ok : ProjektiLuku::virheellinen;
}

// Reads the records of one stored section content into app straight from
// its Base64, a piece at a time, the array sized once. With palauta the
// memory of the Base64 already read is given back as it goes, so the text
// and its records never stand whole side by side. False when the content is
// not whole Base64, a line is not a whole record or the last one has no CR.
bool lueOsionTietueet(AppData& app, int32_t laji, std::string_view sisalto, bool palauta)
{
    const OsionRivit rivit(sisalto, ViimeinenRivi::cr);
    if (!rivit.onBase64())
        return false;
    varaaRiveille(app, laji, rivit.maara());
    const std::string_view sarakkeet = laji == lajiAine ? "titiiiiiti|it" : "titt;i";
    return rivit.jokaRivi(
        [&](std::string_view rivi) {
            if (!onEhjaTietue(rivi, sarakkeet))
                return false;
            lisaaRivi(app, laji, rivi);
            return true;
        },
        [&](size_t luettu) {
            if (palauta)
                palautaSivut(sisalto.data(), sisalto.data() + luettu);
        });
}

// An id above 0 that two records of one list share. Ids that rise through
// the list, as a saved list's usually do, need no sorted copy.
template <class T> bool idToistuu(const std::vector<T>& lista)
{
    int32_t edellinen = 0;
    bool nousevat = true;
    for (const T& t : lista) {
        if (t.idnro <= 0)
            continue;
        nousevat = t.idnro > edellinen;
        if (!nousevat)
            break;
        edellinen = t.idnro;
    }
    if (nousevat)
        return false;
    std::vector<int32_t> idt;
    idt.reserve(lista.size());
    for (const T& t : lista)
        if (t.idnro > 0)
            idt.push_back(t.idnro);
    std::sort(idt.begin(), idt.end());
    return std::adjacent_find(idt.begin(), idt.end()) != idt.end();
}

bool idtToistuvat(const AppData& app)
{
    return idToistuu(app.opet) || idToistuu(app.ryh) || idToistuu(app.tuntiajat) ||
           idToistuu(app.tilat) || idToistuu(app.aineet);
}

} // namespace

std::string projektiOsionTagi(int32_t laji)
{
    return "<1.1.1." + std::to_string(laji) + ">";
}

std::string keraaVietavat(AppData& app, int64_t nyt)
{
    // The ids given here are the file's from now on, whatever the week gains.
    annaJaksoilleIdt(app.luetutJaksoIdt);
    std::string teksti = "ljprfile 1.0\r";
    for (int32_t laji : kirjoitusJarjestys) {
        teksti += '\r';
        lisaaOsio(teksti, projektiOsionTagi(laji),
                  KPSalaus::KPSkoodaaTeksti(osionRunko(app, laji), true));
    }
    teeProjektiID(app, nyt);
    teksti += '\r';
    lisaaOsio(teksti, projektiIDTagi, app.projektiID);
    return teksti;
}

void lisaaObjektiin(AppData& app, int32_t laji, const std::string& runko)
{
    if (laji < lajiOpettaja || laji > lajiAine)
        return;
    varaaRiveille(app, laji, size_t(std::count(runko.begin(), runko.end(), '\r')));
    const std::string_view r(runko);
    // The piece after the last CR is no record.
    for (size_t alku = 0, cr = r.find('\r'); cr != std::string_view::npos;
         alku = cr + 1, cr = r.find('\r', alku))
        lisaaRivi(app, laji, r.substr(alku, cr - alku));
}

namespace
{

// Every text of the records read made UTF-8; each record that needed it is
// noted, with its name as it now reads.
void korjaaTekstit(AppData& app, std::vector<VieraTeksti>& tekstit)
{
    for (int32_t laji : {lajiOpettaja, lajiRyhma, lajiTuntiaika, lajiTila}) {
        for (resurssi& r : *app.resurssitLajille(laji)) {
            bool vieras = korjaaKentta(r.nimi);
            vieras = korjaaKentta(r.apunimi) || vieras;
            vieras = korjaaKentta(r.kuvaus) || vieras;
            if (vieras)
                tekstit.push_back({laji, r.idnro, r.nimi});
        }
    }
    for (opetusaine& a : app.aineet) {
        bool vieras = korjaaKentta(a.nimi);
        vieras = korjaaKentta(a.apunimi) || vieras;
        vieras = korjaaKentta(a.mahdollisetOpettajat) || vieras;
        vieras = korjaaKentta(a.opsTieto) || vieras;
        if (vieras)
            tekstit.push_back({lajiAine, a.idnro, a.nimi});
    }
}

std::string lajinSana(int32_t laji)
{
    switch (laji) {
    case lajiOpettaja:
        return tk_kielet::lukukorjaus_laji_opettaja();
    case lajiRyhma:
        return tk_kielet::lukukorjaus_laji_ryhma();
    case lajiTuntiaika:
        return tk_kielet::lukukorjaus_laji_tuntiaika();
    case lajiTila:
        return tk_kielet::lukukorjaus_laji_tila();
    default:
        return tk_kielet::lukukorjaus_laji_aine();
    }
}

} // namespace

std::vector<int32_t> numeroiJaksotPaikoilleen(AppData& app, int32_t& maara)
{
    maara = 0;
    std::unordered_map<int32_t, int32_t> uudet;
    std::vector<int32_t> luetut;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        const int32_t id = app.tuntiajat[k].idnro;
        luetut.push_back(id);
        maara += id != int32_t(k) + 1;
        uudet.emplace(id, int32_t(k) + 1);
    }
    if (maara == 0)
        return {};
    for (size_t k = 0; k < app.tuntiajat.size(); ++k)
        app.tuntiajat[k].idnro = int32_t(k) + 1;
    for (std::vector<resurssi>* lista : {&app.opet, &app.ryh, &app.tilat}) {
        for (resurssi& r : *lista) {
            std::vector<int32_t> ajat;
            for (int32_t t : r.varatutAjat)
                if (const auto u = uudet.find(t); u != uudet.end())
                    ajat.push_back(u->second);
            r.varatutAjat = ajat;
        }
    }
    return luetut;
}

void annaJaksoilleIdt(std::vector<int32_t>& idt)
{
    int32_t suurin = 0;
    for (int32_t id : idt)
        suurin = std::max(suurin, id);
    std::unordered_map<int32_t, bool> annetut;
    for (int32_t& id : idt)
        if (id < 1 || !annetut.emplace(id, true).second)
            id = suurin < std::numeric_limits<int32_t>::max() ? ++suurin : 0;
}

int32_t kirjoitettavaJaksoId(const std::vector<int32_t>& idt, int32_t id)
{
    return id >= 1 && size_t(id) <= idt.size() && idt[size_t(id - 1)] >= 1 ? idt[size_t(id - 1)]
                                                                           : id;
}

namespace
{

ProjektiLuku luoProjekti(AppData& app, const std::string& teksti, bool palauta,
                         ProjektinKorjaus* korjaus)
{
    if (const ProjektiLuku tila = tutkiProjekti(teksti); tila != ProjektiLuku::ok)
        return tila;
    AppData uusi;
    bool osioita = false;
    if (const std::optional<std::string_view> id = osionSisalto(teksti, projektiIDTagi)) {
        // An id lost would become a new one at the next save, and the
        // project's timetables would then belong to another project.
        if (id->empty())
            return ProjektiLuku::idTyhja;
        uusi.projektiID = *id;
        osioita = true;
    }
    // Every section is found before any is read: a section read with palauta
    // no longer holds its text.
    std::array<std::optional<std::string_view>, lajiAine + 1> sisallot;
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji)
        sisallot[laji] = osionSisalto(teksti, projektiOsionTagi(laji));
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji) {
        if (!sisallot[laji])
            continue;
        osioita = true;
        if (!lueOsionTietueet(uusi, laji, *sisallot[laji], palauta))
            return ProjektiLuku::virheellinen;
    }
    if (!osioita)
        return ProjektiLuku::eiProjekti;
    if (idtToistuvat(uusi))
        return ProjektiLuku::idKahdesti;
    // A record lost to damage leaves the others naming it: they are mended
    // as its delete would have mended them, and the planner is told.
    ProjektinKorjaus k;
    if (nimeaaPuuttuvia(uusi))
        k.viitteet = korjaaViitteet(uusi);
    std::vector<int32_t> luetutIdt = numeroiJaksotPaikoilleen(uusi, k.jaksot);
    k.jaksotIlmanIdta = int32_t(
        std::count_if(luetutIdt.begin(), luetutIdt.end(), [](int32_t id) { return id < 1; }));
    korjaaTekstit(uusi, k.tekstit);
    // The id is read as the timetable reader reads a timetable's, so that the
    // two still match.
    if (korjaaKentta(uusi.projektiID))
        k.vierasID = uusi.projektiID;
    if (korjaus)
        *korjaus = std::move(k);
    app.nollaaAikaisemmat();
    app.opet = std::move(uusi.opet);
    app.ryh = std::move(uusi.ryh);
    app.tuntiajat = std::move(uusi.tuntiajat);
    app.tilat = std::move(uusi.tilat);
    app.aineet = std::move(uusi.aineet);
    app.projektiID = std::move(uusi.projektiID);
    app.luetutJaksoIdt = std::move(luetutIdt);
    return ProjektiLuku::ok;
}

} // namespace

ProjektiLuku sijoitaTuodut(AppData& app, const std::string& teksti, ProjektinKorjaus* korjaus)
{
    return luoProjekti(app, teksti, false, korjaus);
}

ProjektiLuku sijoitaTuodut(AppData& app, std::string&& teksti, ProjektinKorjaus* korjaus)
{
    const ProjektiLuku luku = luoProjekti(app, teksti, true, korjaus);
    std::string().swap(teksti);
    return luku;
}

std::string projektiLuvunSyy(ProjektiLuku luku)
{
    switch (luku) {
    case ProjektiLuku::katkennut:
        return tk_kielet::dialogiteksti_tiedosto_katkennut();
    case ProjektiLuku::virheellinen:
        return tk_kielet::dialogiteksti_tiedosto_vioittunut();
    case ProjektiLuku::ulkopuolista:
        return tk_kielet::dialogiteksti_tiedosto_ulkopuolista();
    case ProjektiLuku::idKahdesti:
        return tk_kielet::dialogiteksti_tiedosto_id_kahdesti();
    case ProjektiLuku::idTyhja:
        return tk_kielet::dialogiteksti_tiedosto_id_tyhja();
    case ProjektiLuku::lukkari:
        return tk_kielet::dialogiteksti_lukkari_ei_projekti();
    case ProjektiLuku::ok:
    case ProjektiLuku::eiProjekti:
        break;
    }
    return {};
}

std::string projektinKorjauksenViesti(const ProjektinKorjaus& k)
{
    if (k.tyhja())
        return {};
    std::string viesti = tk_kielet::lukukorjaus_projekti() + korjauksenRivit(k.viitteet);
    if (k.jaksotIlmanIdta > 0)
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_jaksot_ilman_idta(),
                                     {std::to_string(k.jaksotIlmanIdta)});
    // A file damaged throughout could name thousands; the first few tell it.
    const size_t naytetaan = std::min<size_t>(k.tekstit.size(), 10);
    for (size_t i = 0; i < naytetaan; ++i) {
        const VieraTeksti& t = k.tekstit[i];
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_ei_utf8(),
                                     {lajinSana(t.laji), t.nimi, std::to_string(t.idnro)});
    }
    if (k.tekstit.size() > naytetaan)
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_ei_utf8_muita(),
                                     {std::to_string(k.tekstit.size() - naytetaan)});
    if (!k.vierasID.empty())
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_id_ei_utf8(), {k.vierasID});
    return viesti;
}
