/*
 * Turns the project's period list and comma-separated weekday names into a Viikko that can be
 * asked by period id, time order or grid cell. teeViikko must fill the period times first, because
 * taytaJaksot derives numbers, places and day runs from them and asetaRuudukko lays them out in
 * columns and rows. Period ids here are list positions from 1, while vector indexes and aikaNro
 * count from 0. The block tests read those derived numbers, and Nimisto separately supplies the
 * names for the lines of a timetable cell.
 */
#include "model/viikko.h"

#include "model/appdata.h"
#include "model/jaksonaika.h"
#include "model/tekstiapu.h"

#include <algorithm>
#include <climits>
#include <map>

namespace
{

// Returned by reference for missing names, so it must outlive the calls; a local string would
// dangle.
const std::string tyhjaNimi;

std::string viimeisetKaksi(const std::string& s)
{
    return s.size() <= 2 ? s : s.substr(s.size() - 2);
}

void taytaJaksot(Viikko& v, const AppData& app)
{
    const auto& tuntiajat = app.tuntiajat;
    const std::vector<JaksonAika>& ajat = v.ajat;
    v.jaksot.assign(tuntiajat.size(), {});
    const std::vector<int32_t> jarjestys = aikajarjestys(ajat);

    // The number of each weekday among the week's, from 1.
    std::map<int32_t, int32_t> paivaNrot;
    // Days are numbered by rank, not by weekday: weekdays 1, 3 and 5 get 1, 2 and 3. The map's
    // order does the ranking, so all days must be in before any is numbered.
    for (const JaksonAika& a : ajat)
        paivaNrot.emplace(a.paiva, 0);
    int32_t nro = 0;
    for (auto& [paiva, n] : paivaNrot)
        n = ++nro;

    std::map<AikaAvain, int32_t> ensimmaiset;
    for (size_t k = 0; k < tuntiajat.size(); ++k) {
        const resurssi& r = tuntiajat[k];
        ViikonJakso& j = v.jaksot[k];
        j.paiva = ajat[k].paiva;
        j.paivaNro = paivaNrot[j.paiva];
        // A name ending in 03 with the description 04-05 gives numero 3, ennenLounasta 4 and
        // lounaanJalkeen 5.
        const std::string loppu = viimeisetKaksi(r.nimi);
        j.numero = alkunumero(loppu);
        j.ennenLounasta = alkunumero(r.kuvaus.substr(0, 2));
        // substr throws when its start lies past the end, so a short description gives 0 here
        // instead.
        j.lounaanJalkeen = alkunumero(r.kuvaus.size() > 3 ? r.kuvaus.substr(3, 2) : std::string());
        const std::string siirto = loppu + ";" + r.kuvaus;
        j.siirtoNumero = alkunumero(kentta(siirto, ';', 1));
        j.lounasRaja = alkunumero(kentta(kentta(siirto, ';', 2), '-', 1));
        // Periods with the same time key all point to the first of them in the list, and only that
        // one can be usable. If entries 2 and 6 share a key, both get ajanJakso 2 and entry 6 is
        // not kaytettava.
        j.ajanJakso = ensimmaiset.try_emplace(aikaAvain(ajat[k]), int32_t(k)).first->second;
        j.kaytettava = j.paivaNro <= viikonpaivia && j.ajanJakso == int32_t(k);
    }
    // A time given twice is one place; its first period comes first. The
    // days are runs of places.
    int32_t paikka = 0;
    for (int32_t k : jarjestys) {
        ViikonJakso& j = v.jaksot[size_t(k)];
        // Later periods of a time read the place back from the first, which must therefore come
        // earlier in jarjestys. If entries 0 and 2 share a time before entry 1, the order 0, 2, 1
        // gives places 0, 0, 1.
        j.aikaNro = j.ajanJakso == k ? paikka++ : v.jaksot[size_t(j.ajanJakso)].aikaNro;
        if (v.runit.empty() || v.runit.back().paiva != j.paiva)
            v.runit.push_back({{}, j.paiva, j.aikaNro, j.aikaNro});
        // loppu is exclusive: a run of places 5 to 7 ends at 8. The prefix comes from the first
        // period of the run that yields one.
        Paivaruni& runi = v.runit.back();
        runi.loppu = j.aikaNro + 1;
        if (runi.etuliite.empty())
            runi.etuliite = paivaSana(tuntiajat[size_t(k)].apunimi);
    }
    v.paivaAvaimia = paivaNrot.empty() ? 1 : paivaNrot.rbegin()->first + 1;
}

// Every period under its weekday and beside its start.
void asetaRuudukko(Viikko& v, const AppData& app)
{
    const std::vector<JaksonAika>& ajat = v.ajat;
    // A row is a start; the periods placed after one by their list position
    // have rows of their own, the n-th of each day one row.
    const auto rivinAvain = [](const JaksonAika& a) { return std::pair(a.alku, a.arvattu); };
    std::vector<std::pair<int32_t, int32_t>> rivit;
    rivit.reserve(ajat.size());
    // Needs at least one period, or eka stays INT32_MAX and the column count below turns negative;
    // teeViikko skips the call for an empty week.
    int32_t eka = INT32_MAX, vika = 1;
    for (const JaksonAika& a : ajat) {
        eka = std::min(eka, a.paiva);
        vika = std::max(vika, a.paiva);
        rivit.push_back(rivinAvain(a));
    }
    std::sort(rivit.begin(), rivit.end());
    rivit.erase(std::unique(rivit.begin(), rivit.end()), rivit.end());

    v.ekaPaiva = eka;
    v.vikaPaiva = vika;
    const size_t R = rivit.size();
    v.aikaTekstit.assign(R, {});
    std::vector<bool> nimetty(R, false);
    // Cells lie column by column, 0 marking an empty one. Days 1 to 5 with 8 rows make 40 cells,
    // and day 2 starts at index 8.
    v.ruudut.assign(size_t(vika - eka + 1) * R, 0);
    v.paikat.resize(ajat.size());
    for (size_t k = 0; k < ajat.size(); ++k) {
        const auto rivi = size_t(std::lower_bound(rivit.begin(), rivit.end(), rivinAvain(ajat[k])) -
                                 rivit.begin());
        const int32_t sarake = ajat[k].paiva - eka;
        v.paikat[k] = {sarake, int32_t(rivi)};
        if (!nimetty[rivi]) {
            nimetty[rivi] = true;
            v.aikaTekstit[rivi] = aikaTeksti(app.tuntiajat[k].apunimi);
        }
        int32_t& ruutu = v.ruudut[size_t(sarake) * R + rivi];
        // The first period in the list holds a shared cell; a later one still points there through
        // its own entry in paikat.
        if (ruutu == 0)
            ruutu = int32_t(k) + 1;
    }
}

} // namespace

// Reads blanks, one sign and digits, stopping at the first other character: -12a gives -12, and a
// text without digits gives 0. Capping at INT32_MAX in each round keeps the 64-bit product from
// overflowing and the negated value in range.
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

// i must be a valid index. The block grows both ways while neighbours link to each other, so a
// one-sided link ends it. With 4, 5 and 6 linked, i = 5 gives first index 4 and count 3.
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

// Assumes a full grid numbered column by column: column 1, row 2 of 8 rows gives 1 * 8 + 2 + 1 =
// 11.
int32_t jaksoPaikassa(const JaksonPaikka& p, int32_t riveja)
{
    return p.sarake * riveja + p.rivi + 1;
}

// Reads the id from the grid when there is one. A place outside it or an empty cell gives jaksoja
// + 1, one past the last real id.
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
        // An id without a place, 0 among them, or one whose cell gives an id out of range maps to
        // itself.
        h[size_t(id)] = haltija >= 1 && haltija <= jaksoja ? haltija : id;
    }
    return h;
}

bool Viikko::lohkoMahtuu(int32_t t, int32_t lisa) const
{
    return ::lohkoMahtuu(jaksot, t, lisa);
}

bool Viikko::aikajarjestyksessa() const
{
    for (size_t k = 0; k < jaksot.size(); ++k)
        if (jaksot[k].aikaNro != int32_t(k) || jaksot[k].ajanJakso != int32_t(k))
            return false;
    return true;
}

std::vector<int32_t> Viikko::aikajarjestys() const
{
    std::vector<int32_t> jarjestys = ::aikajarjestys(ajat);
    // Usable periods move to the front; the stable form keeps both groups in time order.
    std::stable_partition(jarjestys.begin(), jarjestys.end(),
                          [&](int32_t k) { return jaksot[size_t(k)].kaytettava; });
    return jarjestys;
}

// t is a period id and lisa the number of further periods, so t = 3 and lisa = 2 test ids 3, 4 and
// 5. Each must be usable, on the first one's day and one place after its predecessor.
bool lohkoMahtuuYliLounaan(const std::vector<ViikonJakso>& jaksot, int32_t t, int32_t lisa)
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
    return true;
}

bool lohkoMahtuu(const std::vector<ViikonJakso>& jaksot, int32_t t, int32_t lisa)
{
    if (!lohkoMahtuuYliLounaan(jaksot, t, lisa))
        return false;
    // With 4 before lunch and 5 after it, a block of two from 3 fits (3 + 1 <= 4), one from 4 does
    // not (5 > 4 and 4 < 5), and one from 5 does.
    const ViikonJakso& eka = jaksot[size_t(t - 1)];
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
    v.ajat = jaksojenAjat(app);
    taytaJaksot(v, app);
    if (!v.ajat.empty())
        asetaRuudukko(v, app);
    return v;
}

// An empty muunna leaves the names as they are; otherwise conversion happens here, not at lookup.
// The first record with an id wins.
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
        // An unknown id adds an empty name but still gets its separator.
        teksti += ryhma(idt[k]);
    }
    return teksti;
}

// The id of laji's own kind is ignored: a teacher's cell names the groups, subject and room. An
// unknown laji gives three empty lines.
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
