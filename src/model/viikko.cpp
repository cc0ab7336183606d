#include "model/viikko.h"

#include "model/appdata.h"
#include "model/jaksonaika.h"
#include "model/tekstiapu.h"
#include "model/tuntiaikavaihto.h"

#include <algorithm>

namespace
{

const std::string tyhjaNimi;

char pieneksi(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string viimeisetKaksi(const std::string& s)
{
    return s.size() <= 2 ? s : s.substr(s.size() - 2);
}

// The day runs of the periods taken in the order jarjestys (positions in
// ajat); a run's alku and loppu count places in that order.
std::vector<Paivaruni> teeRunit(const std::vector<resurssi>& ajat,
                                const std::vector<int32_t>& jarjestys)
{
    std::vector<Paivaruni> runit;
    bool auki = false;
    for (size_t k = 0; k < jarjestys.size(); ++k) {
        const std::string p = paivaEtuliite(ajat[size_t(jarjestys[k])].apunimi);
        const int32_t kohta = int32_t(k);
        if (auki ? !samaPaivasana(p, runit.back().etuliite) : !p.empty()) {
            runit.push_back({p, kohta, kohta});
            auki = !p.empty();
        }
        if (!runit.empty())
            runit.back().loppu = kohta + 1;
    }
    return runit;
}

// The day runs in list order, as the week is shown.
std::vector<Paivaruni> teeRunit(const std::vector<resurssi>& ajat)
{
    std::vector<int32_t> listassa(ajat.size());
    for (size_t k = 0; k < ajat.size(); ++k)
        listassa[k] = int32_t(k);
    return teeRunit(ajat, listassa);
}

// The positions of the periods in time order (ViikonJakso::aikaNro). A list
// in order gives 0, 1, 2 ...: the stable sort keeps it as it is.
std::vector<int32_t> aikajarjestys(const std::vector<JaksonAika>& ajat)
{
    const size_t n = ajat.size();
    std::vector<int32_t> paiva(n, 0);
    for (size_t k = 0; k < n; ++k)
        paiva[k] = ajat[k].paiva > 0 ? ajat[k].paiva : k > 0 ? paiva[k - 1] : 0;
    std::unordered_map<int32_t, bool> kellolla;
    for (size_t k = 0; k < n; ++k) {
        auto it = kellolla.try_emplace(paiva[k], true).first;
        it->second = it->second && alunMinuutit(ajat[k]) >= 0;
    }
    std::vector<int32_t> jarjestys(n);
    for (size_t k = 0; k < n; ++k)
        jarjestys[k] = int32_t(k);
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&](int32_t x, int32_t y) {
        const size_t a = size_t(x), b = size_t(y);
        if (paiva[a] != paiva[b])
            return paiva[a] < paiva[b];
        return kellolla[paiva[a]] && ajat[a].alku < ajat[b].alku;
    });
    return jarjestys;
}

void taytaJaksot(Viikko& v, const AppData& app, const std::vector<JaksonAika>& milloin)
{
    const auto& ajat = app.tuntiajat;
    v.jaksot.assign(ajat.size(), {});
    const std::vector<int32_t> jarjestys = aikajarjestys(milloin);
    // The day runs in time order: a period swapped into another day's place
    // or a day given twice makes no run of its own.
    const std::vector<Paivaruni> runit = teeRunit(ajat, jarjestys);
    // Day run of each period; -1 before the first run opens.
    std::vector<int32_t> runi(ajat.size(), -1);
    for (size_t r = 0; r < runit.size(); ++r)
        for (int32_t k = runit[r].alku; k < runit[r].loppu; ++k)
            runi[size_t(jarjestys[size_t(k)])] = int32_t(r);

    // Number of the first run of each day word's key.
    std::unordered_map<std::string, int32_t> runienNumerot;
    for (size_t r = 0; r < runit.size(); ++r)
        if (!runit[r].etuliite.empty())
            runienNumerot.try_emplace(paivanAvain(runit[r].etuliite), int32_t(r) + 1);

    std::unordered_map<std::string, int32_t> ensimmaiset;
    std::unordered_map<std::string, int32_t> avaimet{{"", 0}};
    for (size_t k = 0; k < ajat.size(); ++k) {
        const resurssi& r = ajat[k];
        ViikonJakso& j = v.jaksot[k];
        const std::string etu = paivaEtuliite(r.nimi);
        j.paiva = avaimet.try_emplace(paivanAvain(etu), int32_t(avaimet.size())).first->second;
        const auto nro = runienNumerot.find(paivanAvain(paivaEtuliite(r.apunimi)));
        j.paivaNro = nro == runienNumerot.end() ? 0 : nro->second;
        const std::string loppu = viimeisetKaksi(r.nimi);
        j.numero = alkunumero(loppu);
        j.ennenLounasta = alkunumero(r.kuvaus.substr(0, 2));
        j.lounaanJalkeen = alkunumero(r.kuvaus.size() > 3 ? r.kuvaus.substr(3, 2) : std::string());
        const std::string siirto = loppu + ";" + r.kuvaus;
        j.siirtoNumero = alkunumero(kentta(siirto, ';', 1));
        j.lounasRaja = alkunumero(kentta(kentta(siirto, ';', 2), '-', 1));
        const JaksonAika& a = milloin[k];
        j.ajanJakso = int32_t(k);
        if (a.paiva > 0 && !a.alku.empty())
            j.ajanJakso =
                ensimmaiset.try_emplace(std::to_string(a.paiva) + '\n' + a.alku, int32_t(k))
                    .first->second;
        j.kaytettava = runi[k] < viikonpaivia && j.ajanJakso == int32_t(k);
    }
    // A time given twice is one place; its first period comes first.
    int32_t paikka = 0;
    for (int32_t k : jarjestys) {
        ViikonJakso& j = v.jaksot[size_t(k)];
        j.aikaNro = j.ajanJakso == k ? paikka++ : v.jaksot[size_t(j.ajanJakso)].aikaNro;
    }
    v.paivaAvaimia = int32_t(avaimet.size());
}

// Every period under its weekday and beside its start; false, with nothing
// set, when some period has no weekday from 1 to 7 or no clock time.
bool asetaAjoittain(Viikko& v, const AppData& app, const std::vector<JaksonAika>& ajat)
{
    std::vector<int32_t> alut;
    alut.reserve(ajat.size());
    int32_t eka = viikonpaivia, vika = 1;
    for (const JaksonAika& a : ajat) {
        const int32_t m = alunMinuutit(a);
        if (a.paiva < 1 || a.paiva > viikonpaivia || m < 0)
            return false;
        eka = std::min(eka, a.paiva);
        vika = std::max(vika, a.paiva);
        alut.push_back(m);
    }
    std::vector<int32_t> rivit = alut;
    std::sort(rivit.begin(), rivit.end());
    rivit.erase(std::unique(rivit.begin(), rivit.end()), rivit.end());

    v.ajoitettu = true;
    v.ekaPaiva = eka;
    v.vikaPaiva = vika;
    const size_t R = rivit.size();
    v.aikaTekstit.assign(R, {});
    std::vector<bool> nimetty(R, false);
    v.ruudut.assign(size_t(vika - eka + 1) * R, 0);
    v.paikat.resize(ajat.size());
    for (size_t k = 0; k < ajat.size(); ++k) {
        const auto rivi =
            size_t(std::lower_bound(rivit.begin(), rivit.end(), alut[k]) - rivit.begin());
        const int32_t sarake = ajat[k].paiva - eka;
        v.paikat[k] = {sarake, int32_t(rivi)};
        if (!nimetty[rivi]) {
            nimetty[rivi] = true;
            v.aikaTekstit[rivi] = kentta(app.tuntiajat[k].apunimi, ' ', 2);
        }
        int32_t& ruutu = v.ruudut[size_t(sarake) * R + rivi];
        if (ruutu == 0)
            ruutu = int32_t(k) + 1;
    }
    return true;
}

// The rows are the periods of the first day word; ids run down one column
// and on into the next.
void asetaListanMukaan(Viikko& v, const AppData& app)
{
    const auto& ajat = app.tuntiajat;
    const std::string eka = paivasana(ajat.front());
    for (const resurssi& jakso : ajat) {
        if (!samaPaivasana(paivasana(jakso), eka))
            break;
        v.aikaTekstit.push_back(kentta(jakso.apunimi, ' ', 2));
    }
    v.ekaPaiva = paivanNumero(app.g_paivalista_taysi, eka, 1);
    v.vikaPaiva = paivanNumero(app.g_paivalista_taysi, paivasana(ajat.back()), 5);
    const int32_t R = v.riveja();
    v.paikat.resize(ajat.size());
    for (int32_t k = 0; k < int32_t(ajat.size()); ++k)
        v.paikat[size_t(k)] = R > 0 ? JaksonPaikka{k / R, k % R} : JaksonPaikka{-1, 0};
}

} // namespace

int32_t alkunumero(const std::string& teksti)
{
    size_t i = 0;
    while (i < teksti.size() && (teksti[i] == ' ' || teksti[i] == '\t'))
        ++i;
    bool miinus = false;
    if (i < teksti.size() && (teksti[i] == '-' || teksti[i] == '+')) {
        miinus = teksti[i] == '-';
        ++i;
    }
    int64_t arvo = 0;
    while (i < teksti.size() && teksti[i] >= '0' && teksti[i] <= '9') {
        arvo = std::min<int64_t>(arvo * 10 + (teksti[i] - '0'), INT32_MAX);
        ++i;
    }
    return int32_t(miinus ? -arvo : arvo);
}

std::string paivanAvain(std::string_view sana)
{
    std::string avain(sana);
    std::transform(avain.begin(), avain.end(), avain.begin(), pieneksi);
    return avain;
}

bool samaPaivasana(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return pieneksi(x) == pieneksi(y);
           });
}

std::string paivaEtuliite(const std::string& nimi)
{
    size_t i = 0;
    for (int merkit = 0; merkit < 2 && i < nimi.size(); ++merkit) {
        ++i;
        // Skip the continuation bytes of a multi-byte character.
        while (i < nimi.size() && (static_cast<unsigned char>(nimi[i]) & 0xC0) == 0x80)
            ++i;
    }
    return nimi.substr(0, i);
}

std::string paivasana(const resurssi& jakso)
{
    return kentta(jakso.apunimi, ' ', 1);
}

int32_t paivanNumero(const std::string& paivalista, std::string_view sana, int32_t oletus)
{
    for (int32_t k = 1; k <= viikonpaivia; ++k)
        if (samaPaivasana(paivaEtuliite(kentta(paivalista, ',', k)), sana))
            return k;
    return oletus;
}

std::pair<int32_t, int32_t> osumanLohko(const std::vector<osuma>& osut, int32_t i)
{
    // Does placement a link on to a + 1, and a + 1 back to it?
    const auto jatkuu = [&osut](int32_t a) {
        return osut[size_t(a)].yhteistunnitSeuraava == a + 1 &&
               osut[size_t(a) + 1].yhteistunnitEdellinen == a;
    };
    int32_t eka = i, vika = i;
    while (eka > 0 && jatkuu(eka - 1))
        --eka;
    while (size_t(vika) + 1 < osut.size() && jatkuu(vika))
        ++vika;
    return {eka, vika - eka + 1};
}

const std::string& Viikko::paivanNimi(int32_t numero) const
{
    return numero >= 1 && numero <= viikonpaivia ? paivat[size_t(numero - 1)].nimi : tyhjaNimi;
}

int32_t jaksoPaikassa(const JaksonPaikka& p, int32_t riveja)
{
    return p.sarake * riveja + p.rivi + 1;
}

int32_t jaksoPaikassa(const JaksonPaikka& p, int32_t riveja, const std::vector<int32_t>& ruudut,
                      int32_t jaksoja)
{
    if (ruudut.empty())
        return jaksoPaikassa(p, riveja);
    const int64_t kohta = int64_t(p.sarake) * riveja + p.rivi;
    if (p.sarake < 0 || p.rivi < 0 || p.rivi >= riveja || kohta >= int64_t(ruudut.size()) ||
        ruudut[size_t(kohta)] <= 0)
        return jaksoja + 1;
    return ruudut[size_t(kohta)];
}

bool Viikko::paikka(int32_t jaksoID, JaksonPaikka& p) const
{
    if (riveja() <= 0 || jaksoID < 1 || jaksoID > jaksoja || size_t(jaksoID) > paikat.size())
        return false;
    const JaksonPaikka& oma = paikat[size_t(jaksoID - 1)];
    if (oma.sarake < 0)
        return false;
    p = oma;
    return true;
}

std::vector<int32_t> Viikko::haltijat() const
{
    std::vector<int32_t> h(size_t(std::max(jaksoja, 0)) + 1);
    for (int32_t id = 0; id <= jaksoja; ++id) {
        JaksonPaikka p;
        const int32_t haltija = paikka(id, p) ? jaksoPaikassa(p) : id;
        h[size_t(id)] = haltija >= 1 && haltija <= jaksoja ? haltija : id;
    }
    return h;
}

bool Viikko::lohkoMahtuu(int32_t t, int32_t lisa) const
{
    return ::lohkoMahtuu(jaksot, t, lisa);
}

bool lohkoMahtuu(const std::vector<ViikonJakso>& jaksot, int32_t t, int32_t lisa)
{
    const int32_t P = int32_t(jaksot.size());
    if (t < 1 || lisa < 0 || int64_t(t) + lisa > P)
        return false;
    const ViikonJakso& eka = jaksot[size_t(t - 1)];
    for (int32_t k = 0; k <= lisa; ++k) {
        const ViikonJakso& j = jaksot[size_t(t - 1 + k)];
        if (!j.kaytettava || j.paiva != eka.paiva || j.aikaNro != eka.aikaNro + k)
            return false;
    }
    // Ending at or before the last period before lunch fits; otherwise a
    // block that starts before the first period after lunch holds the break.
    return lisa == 0 || eka.numero + lisa <= eka.ennenLounasta || eka.numero >= eka.lounaanJalkeen;
}

Viikko teeViikko(const AppData& app)
{
    Viikko v;
    for (int32_t k = 1; k <= viikonpaivia; ++k) {
        Viikonpaiva& p = v.paivat[size_t(k - 1)];
        p.numero = k;
        p.nimi = kentta(app.g_paivalista_taysi, ',', k);
        p.etuliite = paivaEtuliite(p.nimi);
    }
    v.paivaNimia = int32_t(pilko(app.g_paivalista_taysi, ',').size());
    v.jaksoja = int32_t(app.tuntiajat.size());
    v.runit = teeRunit(app.tuntiajat);
    // Read once for the period table and the grid.
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    taytaJaksot(v, app, ajat);
    if (ajat.empty())
        return v;

    if (!asetaAjoittain(v, app, ajat))
        asetaListanMukaan(v, app);
    return v;
}

Nimisto::Nimisto(const AppData& app, const Muunnos& muunna)
    : erotin_(muunna ? muunna(" & ") : " & ")
{
    auto tayta = [&muunna](Taulu& taulu, const auto& tietueet) {
        taulu.reserve(tietueet.size());
        for (const auto& r : tietueet)
            if (!taulu.count(r.idnro))
                taulu.emplace(r.idnro, muunna ? muunna(r.nimi) : r.nimi);
    };
    tayta(aineet_, app.aineet);
    tayta(opet_, app.opet);
    tayta(ryhmat_, app.ryh);
    tayta(tilat_, app.tilat);
}

const std::string& Nimisto::hae(const Taulu& taulu, int32_t id)
{
    const auto it = taulu.find(id);
    return it == taulu.end() ? tyhjaNimi : it->second;
}

const std::string& Nimisto::lukkari(int32_t laji, int32_t id) const
{
    switch (laji) {
    case lajiOpettaja:
        return opettaja(id);
    case lajiRyhma:
        return ryhma(id);
    case lajiTila:
        return tila(id);
    case lajiAine:
        return aine(id);
    default:
        return tyhjaNimi;
    }
}

std::string Nimisto::ryhmat(const std::vector<int32_t>& idt) const
{
    std::string teksti;
    for (size_t k = 0; k < idt.size(); ++k) {
        if (k > 0)
            teksti += erotin_;
        teksti += ryhma(idt[k]);
    }
    return teksti;
}

std::array<std::string, 3> solunRivit(const Nimisto& n, int32_t laji, int32_t aineenID,
                                      int32_t opettajanID, int32_t paikanID,
                                      const std::vector<int32_t>& ryhmanID)
{
    switch (laji) {
    case lajiOpettaja:
        return {n.ryhmat(ryhmanID), n.aine(aineenID), n.tila(paikanID)};
    case lajiRyhma:
        return {n.aine(aineenID), n.opettaja(opettajanID), n.tila(paikanID)};
    case lajiTila:
        return {n.ryhmat(ryhmanID), n.aine(aineenID), n.opettaja(opettajanID)};
    case lajiAine:
        return {n.opettaja(opettajanID), n.tila(paikanID), n.ryhmat(ryhmanID)};
    default:
        return {};
    }
}
