#include "model/projektitiedosto.h"

#include "model/kpsalaus.h"
#include "model/luvut.h"
#include "model/osiot.h"
#include "model/projektiid.h"
#include "model/tekstiapu.h"

#include <string_view>

namespace
{

const int32_t kirjoitusJarjestys[] = {lajiOpettaja, lajiRyhma, lajiAine, lajiTuntiaika, lajiTila};

void lisaaResurssiRivi(std::string& runko, const resurssi& r, bool varauksetMukaan)
{
    runko += siistiKentta(r.nimi) + '\t' + std::to_string(r.idnro) + '\t' +
             siistiKentta(r.apunimi) + '\t' + siistiKentta(r.kuvaus) + '\t';
    if (varauksetMukaan)
        runko += liitaIdt(r.varatutAjat, ';');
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
            lisaaResurssiRivi(runko, r, laji != lajiTuntiaika);
    }
    return runko;
}

// Reserved periods: nothing when the first field is empty, else every field.
std::vector<int32_t> luePeriodiLista(const std::string& sarake)
{
    std::vector<int32_t> idt;
    const std::vector<std::string> kentat = pilko(sarake, ';');
    if (kentat[0].empty())
        return idt;
    for (const std::string& k : kentat)
        idt.push_back(lueInt32(k));
    return idt;
}

resurssi lueResurssi(const std::string& rivi, int32_t laji)
{
    resurssi r;
    const std::vector<std::string> s = pilko(rivi, '\t');
    const size_t n = s.size();
    if (n > 0)
        r.nimi = s[0];
    if (n > 1)
        r.idnro = lueInt32(s[1]);
    if (n > 2)
        r.apunimi = s[2];
    if (n > 3)
        r.kuvaus = s[3];
    if (n > 4)
        r.varatutAjat = luePeriodiLista(s[4]);
    if (n > 5)
        r.maaraResurssi = lueInt32(s[5]);
    r.resurssiID = laji;
    return r;
}

opetusaine lueAine(const std::string& rivi)
{
    opetusaine a;
    const std::vector<std::string> s = pilko(rivi, '\t');
    const size_t n = s.size();
    if (n > 0)
        a.nimi = s[0];
    if (n > 1)
        a.idnro = lueInt32(s[1]);
    if (n > 2)
        a.apunimi = s[2];
    if (n > 3)
        a.erityistilaID = lueInt32(s[3]);
    if (n > 4)
        a.aloitusviikko = lueInt32(s[4]);
    if (n > 5)
        a.kerratKokoJaksoaKohti = lueInt32(s[5]);
    if (n > 6)
        a.kokoTuntimaara = lueInt32(s[6]);
    if (n > 7)
        a.kurssinViikkomaara = lueInt32(s[7]);
    if (n > 8)
        a.mahdollisetOpettajat = s[8];
    if (n > 9)
        a.opettajanID = lueInt32(s[9]);
    if (n > 10)
        a.ryhmanID = lueIdLista(s[10], '|');
    if (n > 11)
        a.tuntiaKerrallaan = lueInt32(s[11]);
    if (n > 12)
        a.opsTieto = s[12];
    a.resurssiID = lajiAine;
    return a;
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
    // The writer writes all five record sections; some of them without the
    // rest means the others were lost.
    int osioita = 0;
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji)
        osioita += etsiOsio(teksti, projektiOsionTagi(laji), 2) ? 1 : 0;
    return osioita == 0 || osioita == 5 ? ProjektiLuku::ok : ProjektiLuku::virheellinen;
}

// Every line of a decoded body is a whole record and the body ends with CR.
bool tietueetEhjat(int32_t laji, const std::string& runko)
{
    if (runko.empty())
        return true;
    if (runko.back() != '\r')
        return false;
    const std::string_view sarakkeet = laji == lajiAine ? "titiiiiiti|it" : "titt;i";
    const std::string_view r(runko);
    for (size_t alku = 0; alku < r.size();) {
        const size_t loppu = r.find('\r', alku);
        if (!onEhjaTietue(r.substr(alku, loppu - alku), sarakkeet))
            return false;
        alku = loppu + 1;
    }
    return true;
}

} // namespace

std::string projektiOsionTagi(int32_t laji)
{
    return "<1.1.1." + std::to_string(laji) + ">";
}

std::string keraaVietavat(AppData& app, int64_t nyt)
{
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
    std::vector<std::string> rivit = pilko(runko, '\r');
    rivit.pop_back(); // the piece after the last CR is no record
    for (const std::string& rivi : rivit) {
        if (laji == lajiAine)
            app.aineet.push_back(lueAine(rivi));
        else
            app.resurssitLajille(laji)->push_back(lueResurssi(rivi, laji));
    }
}

ProjektiLuku sijoitaTuodut(AppData& app, const std::string& teksti)
{
    if (const ProjektiLuku tila = tutkiProjekti(teksti); tila != ProjektiLuku::ok)
        return tila;
    AppData uusi;
    bool osioita = false;
    if (std::optional<std::string> id = etsiOsio(teksti, projektiIDTagi, 2)) {
        uusi.projektiID = *id;
        osioita = true;
    }
    for (int32_t laji = lajiOpettaja; laji <= lajiAine; ++laji) {
        std::optional<std::string> sisalto = etsiOsio(teksti, projektiOsionTagi(laji), 2);
        if (!sisalto)
            continue;
        osioita = true;
        const std::optional<std::string> runko = KPSalaus::puraEhjana(*sisalto);
        if (!runko || !tietueetEhjat(laji, *runko))
            return ProjektiLuku::virheellinen;
        lisaaObjektiin(uusi, laji, *runko);
    }
    if (!osioita)
        return ProjektiLuku::eiProjekti;
    app.nollaaAikaisemmat();
    app.opet = std::move(uusi.opet);
    app.ryh = std::move(uusi.ryh);
    app.tuntiajat = std::move(uusi.tuntiajat);
    app.tilat = std::move(uusi.tilat);
    app.aineet = std::move(uusi.aineet);
    app.projektiID = std::move(uusi.projektiID);
    return ProjektiLuku::ok;
}
