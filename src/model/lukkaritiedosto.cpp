#include "model/lukkaritiedosto.h"

#include "model/kpsalaus.h"
#include "model/luvut.h"
#include "model/osiorivit.h"
#include "model/osiot.h"
#include "model/projektiid.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"
#include "model/utf8korjaus.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace
{

// Columns in the alphabetical order of the field names.
// The period as the project's file numbered it (jaksoIdt), so the pair on
// disk agrees whichever of its files was saved last.
void lisaaOsumaRivi(std::string& runko, const osuma& o, const std::vector<int32_t>& jaksoIdt)
{
    runko += std::to_string(kirjoitettavaJaksoId(jaksoIdt, o.aikatauluID)) + '\t' +
             std::to_string(o.aineenID) + '\t' + kirjoitaDouble(o.kertaaViikossa) + '\t' +
             std::to_string(o.opettajanID) + '\t' + std::to_string(o.osumaID) + '\t' +
             std::to_string(o.paikanID) + '\t' + liitaIdt(o.ryhmanID, '|') + '\t' +
             std::to_string(o.terveys) + '\t' + kirjoitaDouble(o.tuntiaKerrallaan) + '\t' +
             siistiKentta(o.viikonpaiva) + '\t' + std::to_string(o.yhteistunnitEdellinen) + '\t' +
             std::to_string(o.yhteistunnitSeuraava);
}

// Calls kentta with the number and the text of each field of rivi.
template <class F> void jokaKentta(std::string_view rivi, char erotin, F&& kentta)
{
    size_t i = 0, alku = 0;
    for (size_t loppu = rivi.find(erotin);; loppu = rivi.find(erotin, alku)) {
        kentta(i++, rivi.substr(alku, loppu - alku));
        if (loppu == std::string_view::npos)
            return;
        alku = loppu + 1;
    }
}

// The classes of a column: an empty column gives none, any other every field
// (an empty field reads as 0). The list is made at its length at once, so a
// long one never stands in memory twice.
TiivisLista lueLuokat(std::string_view sarake)
{
    TiivisLista idt;
    if (sarake.empty())
        return idt;
    idt.resize(size_t(std::count(sarake.begin(), sarake.end(), '|')) + 1);
    int32_t* id = idt.data();
    jokaKentta(sarake, '|', [&](size_t i, std::string_view k) { id[i] = lueInt32(k); });
    return idt;
}

osuma lueOsuma(std::string_view rivi)
{
    osuma o;
    jokaKentta(rivi, '\t', [&](size_t i, std::string_view k) {
        switch (i) {
        case 0:
            o.aikatauluID = lueInt32(k);
            break;
        case 1:
            o.aineenID = lueInt32(k);
            break;
        case 2:
            o.kertaaViikossa = lueDouble(k);
            break;
        case 3:
            o.opettajanID = lueInt32(k);
            break;
        case 4:
            o.osumaID = lueInt32(k);
            break;
        case 5:
            o.paikanID = lueInt32(k);
            break;
        case 6:
            o.ryhmanID = lueLuokat(k);
            break;
        case 7:
            o.terveys = lueInt32(k);
            break;
        case 8:
            o.tuntiaKerrallaan = lueDouble(k);
            break;
        case 9:
            o.viikonpaiva = k;
            break;
        case 10:
            o.yhteistunnitEdellinen = lueInt32(k);
            break;
        case 11:
            o.yhteistunnitSeuraava = lueInt32(k);
            break;
        default:
            break;
        }
    });
    return o;
}

// Makes osumaID the position in the array everywhere. A link of 0 stays 0:
// the file uses 0 for "no neighbour".
void numeroiUudelleen(std::vector<osuma>& osut)
{
    bool jarjestyksessa = true;
    for (size_t i = 0; i < osut.size() && jarjestyksessa; ++i)
        jarjestyksessa = osut[i].osumaID == int32_t(i);
    if (jarjestyksessa)
        return;
    std::unordered_map<int32_t, int32_t> uudet;
    for (size_t i = 0; i < osut.size(); ++i)
        uudet.emplace(osut[i].osumaID, int32_t(i));
    auto uusiLinkki = [&](int32_t vanha) -> int32_t {
        if (vanha == 0)
            return 0;
        auto it = uudet.find(vanha);
        return it == uudet.end() ? 0 : it->second;
    };
    for (size_t i = 0; i < osut.size(); ++i) {
        osut[i].osumaID = int32_t(i);
        osut[i].yhteistunnitSeuraava = uusiLinkki(osut[i].yhteistunnitSeuraava);
        osut[i].yhteistunnitEdellinen = uusiLinkki(osut[i].yhteistunnitEdellinen);
    }
}

// Whole, cut short or damaged, from the bytes and the tag lines alone; a
// project file is told apart by its record sections.
LukkariLuku tutkiLukkari(const std::string& teksti)
{
    if (onVieraitaTavuja(teksti))
        return LukkariLuku::vioittunut;
    switch (tutkiOsiot(teksti, {projektiIDTagi, lukkariOsumaTagi})) {
    case OsioRakenne::katkennut:
        return LukkariLuku::katkennut;
    case OsioRakenne::vioittunut:
        return LukkariLuku::vioittunut;
    case OsioRakenne::ehja:
        break;
    }
    std::vector<std::string> tagit{projektiIDTagi, lukkariOsumaTagi};
    bool tietueita = false;
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji) {
        tagit.push_back(projektiOsionTagi(laji));
        tietueita = tietueita || osionSisalto(teksti, tagit.back());
    }
    const bool osumia = osionSisalto(teksti, lukkariOsumaTagi).has_value();
    if (tietueita && !osumia)
        return LukkariLuku::projekti;
    if (!osumia && !osionSisalto(teksti, projektiIDTagi))
        return LukkariLuku::korvattu; // no section at all: the id check refuses it
    if (tietueita || !jaaOsioihin(teksti, tagit).ehja)
        return LukkariLuku::ulkopuolista;
    return LukkariLuku::korvattu;
}

// The placements of a body in file order, as they stand.
std::vector<osuma> lueRivit(std::string_view runko)
{
    std::vector<osuma> osut;
    jokaKentta(runko, '\r', [&](size_t, std::string_view rivi) {
        if (!rivi.empty())
            osut.push_back(lueOsuma(rivi));
    });
    return osut;
}

// The placements of a stored content when it is whole Base64 and every line
// is a whole placement as the writer writes it. A placement whose number is
// not its position means lines were lost, repeated or moved. The array is
// sized once.
std::optional<std::vector<osuma>> puraOsumat(std::string_view sisalto, LukkariLuku& vika)
{
    vika = LukkariLuku::vioittunut;
    const OsionRivit rivit(sisalto, ViimeinenRivi::ilman);
    if (!rivit.onBase64())
        return std::nullopt;
    std::vector<osuma> osut;
    osut.reserve(rivit.maara());
    bool jarjestyksessa = true;
    const bool ehja = rivit.jokaRivi([&](std::string_view rivi) {
        if (!onEhjaTietue(rivi, "iidiii|idtii"))
            return false;
        osut.push_back(lueOsuma(rivi));
        jarjestyksessa = jarjestyksessa && osut.back().osumaID == int32_t(osut.size() - 1);
        return true;
    });
    if (!ehja)
        return std::nullopt;
    if (!jarjestyksessa) {
        vika = LukkariLuku::numeroVaarin;
        return std::nullopt;
    }
    return osut;
}

} // namespace

std::string keraaLukkarivietavat(const AppData& app)
{
    if (app.osut.empty())
        return {};
    // As the project writer gives them, so either file may be saved first.
    std::vector<int32_t> jaksoIdt = app.luetutJaksoIdt;
    annaJaksoilleIdt(jaksoIdt);
    std::string runko;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        if (i > 0)
            runko += '\r';
        lisaaOsumaRivi(runko, app.osut[i], jaksoIdt);
    }
    std::string teksti = "ljljfile 1.0\r";
    lisaaOsio(teksti, lukkariOsumaTagi, KPSalaus::KPSkoodaaTeksti(runko, true));
    teksti += '\r';
    lisaaOsio(teksti, projektiIDTagi, app.projektiID);
    return teksti;
}

std::vector<osuma> lueOsumat(const std::string& runko)
{
    std::vector<osuma> osut = lueRivit(runko);
    numeroiUudelleen(osut);
    return osut;
}

size_t seuraaJaksojaan(std::vector<osuma>& osut, const std::vector<int32_t>& luetutIdt,
                       size_t* ajattomat)
{
    if (ajattomat)
        *ajattomat = 0;
    if (luetutIdt.empty())
        return 0;
    std::unordered_map<int32_t, int32_t> uudet;
    for (size_t p = 0; p < luetutIdt.size(); ++p)
        uudet.emplace(luetutIdt[p], int32_t(p) + 1);
    size_t siirretty = 0;
    for (osuma& o : osut) {
        // Below 1 the lesson has no time, whatever the project's ids were.
        if (o.aikatauluID < 1)
            continue;
        const auto u = uudet.find(o.aikatauluID);
        if (u == uudet.end()) {
            o.aikatauluID = 0;
            if (ajattomat)
                ++*ajattomat;
            continue;
        }
        siirretty += u->second != o.aikatauluID;
        o.aikatauluID = u->second;
    }
    return siirretty;
}

LukkariLuku sijoitaLukkariTuodut(AppData& app, const std::string& teksti,
                                 const std::function<bool()>& avaaSilti, LukkarinKorjaus* korjaus)
{
    if (const LukkariLuku tila = tutkiLukkari(teksti); tila != LukkariLuku::korvattu)
        return tila;
    std::optional<std::string> id = etsiOsio(teksti, projektiIDTagi, 2);
    if (!id)
        return LukkariLuku::eiValidi;
    const std::optional<std::string_view> sisalto = osionSisalto(teksti, lukkariOsumaTagi);
    std::optional<std::vector<osuma>> osut;
    LukkariLuku vika = LukkariLuku::vioittunut;
    if (sisalto && !(osut = puraOsumat(*sisalto, vika)))
        return vika;
    LukkarinKorjaus k;
    if (korjaaKentta(*id))
        k.vierasID = *id;
    if (!onkoSamaProjektiID(app, *id, avaaSilti))
        return LukkariLuku::hylatty;
    if (!sisalto)
        return LukkariLuku::eiOsumaOsiota;
    for (osuma& o : *osut) {
        if (korjaaKentta(o.viikonpaiva) && k.viikonpaivat++ == 0)
            k.viikonpaiva = o.viikonpaiva.str();
    }
    k.jaksot = seuraaJaksojaan(*osut, app.luetutJaksoIdt, &k.ajattomat);
    app.osut.swap(*osut);
    if (korjaus)
        *korjaus = std::move(k);
    return LukkariLuku::korvattu;
}

std::string lukkarinKorjauksenViesti(const LukkarinKorjaus& k)
{
    if (k.tyhja())
        return {};
    std::string viesti = tk_kielet::lukukorjaus_lukkari();
    if (k.viikonpaivat > 0)
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_viikonpaivat(),
                                     {std::to_string(k.viikonpaivat), k.viikonpaiva});
    if (!k.vierasID.empty())
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_id_ei_utf8(), {k.vierasID});
    if (k.ajattomat > 0)
        viesti += '\n' + taytaTeksti(tk_kielet::lukukorjaus_lukkari_ajattomat(),
                                     {std::to_string(k.ajattomat)});
    return viesti;
}

std::string lukkariLuvunSyy(LukkariLuku luku)
{
    switch (luku) {
    case LukkariLuku::katkennut:
        return tk_kielet::dialogiteksti_tiedosto_katkennut();
    case LukkariLuku::vioittunut:
        return tk_kielet::dialogiteksti_tiedosto_vioittunut();
    case LukkariLuku::ulkopuolista:
        return tk_kielet::dialogiteksti_tiedosto_ulkopuolista();
    case LukkariLuku::numeroVaarin:
        return tk_kielet::dialogiteksti_tiedosto_osumanumero();
    case LukkariLuku::projekti:
        return tk_kielet::dialogiteksti_projekti_ei_lukkari();
    case LukkariLuku::korvattu:
    case LukkariLuku::eiValidi:
    case LukkariLuku::hylatty:
    case LukkariLuku::eiOsumaOsiota:
        break;
    }
    return {};
}
