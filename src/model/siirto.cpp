/*
 * Tests and carries out the move of one lesson within AppData::osut. siirraOsuma asks
 * siirronEsteet, which runs osumanEsteet on the placements at the target period until one clashes,
 * and writes only when the resulting bit mask is 0; esteidenSyy turns such a mask into text.
 * Unavailable times are handled apart: estyneetAjalla collects names and estyneidenHuomautus words
 * them, and siirraOsuma consults neither.
 */
#include "model/siirto.h"

#include "model/appdata.h"
#include "texts/tk_kielet.h"

#include <algorithm>

namespace
{

bool onOsuma(const AppData& app, int32_t indeksi)
{
    return indeksi >= 0 && static_cast<size_t>(indeksi) < app.osut.size();
}

// The resource of id `id` in the list when it is unavailable at aika.
void lisaaEstynyt(const std::vector<resurssi>& lista, int32_t id, int32_t aika,
                  std::vector<std::string>& nimet)
{
    if (id <= 0)
        return;
    const auto r =
        std::find_if(lista.begin(), lista.end(), [id](const resurssi& x) { return x.idnro == id; });
    if (r != lista.end() &&
        std::find(r->varatutAjat.begin(), r->varatutAjat.end(), aika) != r->varatutAjat.end())
        nimet.push_back(r->nimi);
}

} // namespace

unsigned siirronEsteet(const AppData& app, int32_t indeksi, int32_t kohde)
{
    // A bad index gives 0, the same answer as a free period, so siirraOsuma has to test the index
    // itself first.
    if (!onOsuma(app, indeksi))
        return 0;
    const osuma& p = app.osut[static_cast<size_t>(indeksi)];
    for (const osuma& q : app.osut) {
        if (q.aikatauluID != kohde)
            continue;
        if (const unsigned esteet = osumanEsteet(app, p, q); esteet != 0)
            return esteet;
    }
    return 0;
}

unsigned osumanEsteet(const AppData& app, const osuma& p, const osuma& q)
{
    // Classes 1, 2 against 2, 3 share class 2; a 0 in both lists does not count.
    const bool yhteinenRyhma = std::any_of(q.ryhmanID.begin(), q.ryhmanID.end(), [&p](int32_t r) {
        return r > 0 && std::find(p.ryhmanID.begin(), p.ryhmanID.end(), r) != p.ryhmanID.end();
    });
    unsigned esteet = 0;
    if (app.tutkiRyhmaVaraukset && yhteinenRyhma)
        esteet |= esteRyhma;
    if (app.tutkiTilaVaraukset && p.paikanID > 0 && q.paikanID == p.paikanID)
        esteet |= esteTila;
    if (app.tutkiOpeVaraukset && p.opettajanID > 0 && q.opettajanID == p.opettajanID)
        esteet |= esteOpettaja;
    return esteet;
}

std::string esteidenSyy(unsigned esteet)
{
    // Each bit adds its own text: a mask of 5 (1 + 4) gives the room text, then the class text.
    std::string syy;
    if (esteet & esteTila)
        syy += tk_kielet::eivoisiirtaateksti1();
    if (esteet & esteOpettaja)
        syy += tk_kielet::eivoisiirtaateksti2();
    if (esteet & esteRyhma)
        syy += tk_kielet::eivoisiirtaateksti3();
    return syy;
}

bool siirraOsuma(AppData& app, int32_t indeksi, int32_t kohde, unsigned& esteet)
{
    // Cleared before the index test, so false with 0 here means a bad index, and false with bits
    // set means a clash.
    esteet = 0;
    if (!onOsuma(app, indeksi))
        return false;
    esteet = siirronEsteet(app, indeksi, kohde);
    if (esteet != 0)
        return false;
    osuma& p = app.osut[static_cast<size_t>(indeksi)];
    p.aikatauluID = kohde;
    p.manualSiirto = true;
    return true;
}

std::vector<std::string> estyneetAjalla(const AppData& app, int32_t indeksi, int32_t aika)
{
    std::vector<std::string> nimet;
    if (!onOsuma(app, indeksi) || aika <= 0)
        return nimet;
    const osuma& p = app.osut[static_cast<size_t>(indeksi)];
    lisaaEstynyt(app.opet, p.opettajanID, aika, nimet);
    for (int32_t ryhma : p.ryhmanID)
        lisaaEstynyt(app.ryh, ryhma, aika, nimet);
    lisaaEstynyt(app.tilat, p.paikanID, aika, nimet);
    return nimet;
}

std::string estyneidenHuomautus(const std::vector<std::string>& nimet)
{
    if (nimet.empty())
        return {};
    // The names A and B come out as the lead text followed by "A, B.".
    std::string huomautus = tk_kielet::siirto_estyneet();
    for (size_t i = 0; i < nimet.size(); ++i)
        huomautus += (i == 0 ? "" : ", ") + nimet[i];
    return huomautus + ".";
}
