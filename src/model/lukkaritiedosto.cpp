#include "model/lukkaritiedosto.h"

#include "model/kpsalaus.h"
#include "model/luvut.h"
#include "model/osiot.h"
#include "model/projektiid.h"
#include "model/projektitiedosto.h"
#include "model/tekstiapu.h"
#include "texts/tk_kielet.h"

#include <string_view>
#include <unordered_map>

namespace
{

// Columns in the alphabetical order of the field names.
void lisaaOsumaRivi(std::string& runko, const osuma& o)
{
    runko += std::to_string(o.aikatauluID) + '\t' + std::to_string(o.aineenID) + '\t' +
             kirjoitaDouble(o.kertaaViikossa) + '\t' + std::to_string(o.opettajanID) + '\t' +
             std::to_string(o.osumaID) + '\t' + std::to_string(o.paikanID) + '\t' +
             liitaIdt(o.ryhmanID, '|') + '\t' + std::to_string(o.terveys) + '\t' +
             kirjoitaDouble(o.tuntiaKerrallaan) + '\t' + siistiKentta(o.viikonpaiva) + '\t' +
             std::to_string(o.yhteistunnitEdellinen) + '\t' +
             std::to_string(o.yhteistunnitSeuraava);
}

osuma lueOsuma(const std::string& rivi)
{
    osuma o;
    const std::vector<std::string> s = pilko(rivi, '\t');
    const size_t n = s.size();
    if (n > 0)
        o.aikatauluID = lueInt32(s[0]);
    if (n > 1)
        o.aineenID = lueInt32(s[1]);
    if (n > 2)
        o.kertaaViikossa = lueDouble(s[2]);
    if (n > 3)
        o.opettajanID = lueInt32(s[3]);
    if (n > 4)
        o.osumaID = lueInt32(s[4]);
    if (n > 5)
        o.paikanID = lueInt32(s[5]);
    if (n > 6)
        o.ryhmanID = lueIdLista(s[6], '|');
    if (n > 7)
        o.terveys = lueInt32(s[7]);
    if (n > 8)
        o.tuntiaKerrallaan = lueDouble(s[8]);
    if (n > 9)
        o.viikonpaiva = s[9];
    if (n > 10)
        o.yhteistunnitEdellinen = lueInt32(s[10]);
    if (n > 11)
        o.yhteistunnitSeuraava = lueInt32(s[11]);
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
std::vector<osuma> lueRivit(const std::string& runko)
{
    std::vector<osuma> osut;
    for (const std::string& rivi : pilko(runko, '\r')) {
        if (!rivi.empty())
            osut.push_back(lueOsuma(rivi));
    }
    return osut;
}

// The placements of a stored content when it is whole Base64 and every line
// is a whole placement as the writer writes it. A placement whose number is
// not its position means lines were lost, repeated or moved.
std::optional<std::vector<osuma>> puraOsumat(const std::string& sisalto, LukkariLuku& vika)
{
    vika = LukkariLuku::vioittunut;
    const std::optional<std::string> runko = KPSalaus::puraEhjana(sisalto);
    if (!runko)
        return std::nullopt;
    const std::string_view r(*runko);
    for (size_t alku = 0; !r.empty();) {
        const size_t loppu = r.find('\r', alku);
        if (!onEhjaTietue(r.substr(alku, loppu - alku), "iidiii|idtii"))
            return std::nullopt;
        if (loppu == std::string_view::npos)
            break;
        alku = loppu + 1;
    }
    std::vector<osuma> osut = lueRivit(*runko);
    for (size_t i = 0; i < osut.size(); ++i)
        if (osut[i].osumaID != int32_t(i)) {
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
    std::string runko;
    for (size_t i = 0; i < app.osut.size(); ++i) {
        if (i > 0)
            runko += '\r';
        lisaaOsumaRivi(runko, app.osut[i]);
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

LukkariLuku sijoitaLukkariTuodut(AppData& app, const std::string& teksti,
                                 const std::function<bool()>& avaaSilti)
{
    if (const LukkariLuku tila = tutkiLukkari(teksti); tila != LukkariLuku::korvattu)
        return tila;
    const std::optional<std::string> id = etsiOsio(teksti, projektiIDTagi, 2);
    if (!id)
        return LukkariLuku::eiValidi;
    const std::optional<std::string> sisalto = etsiOsio(teksti, lukkariOsumaTagi, 2);
    std::optional<std::vector<osuma>> osut;
    LukkariLuku vika = LukkariLuku::vioittunut;
    if (sisalto && !(osut = puraOsumat(*sisalto, vika)))
        return vika;
    if (!onkoSamaProjektiID(app, *id, avaaSilti))
        return LukkariLuku::hylatty;
    if (!sisalto)
        return LukkariLuku::eiOsumaOsiota;
    app.osut.swap(*osut);
    return LukkariLuku::korvattu;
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
