/*
 * Adds, replaces and deletes teachers, classes and classrooms, and sets their unavailable periods.
 * Each kind has its own list in the project, chosen by laji, and ids are unique per list at most.
 * The editing functions share loydaMuokattava, which refuses other kinds and records that are gone
 * before anything is changed.
 */
#include "editors/resurssimuokkaus.h"

#include <algorithm>
#include <limits>

bool onMuokattavaLaji(int32_t laji)
{
    return laji == lajiOpettaja || laji == lajiRyhma || laji == lajiTila;
}

int32_t etsiResurssi(const std::vector<resurssi>& lista, int32_t id, int32_t vihje)
{
    if (id <= 0)
        return -1;
    if (vihje >= 0 && size_t(vihje) < lista.size() && lista[size_t(vihje)].idnro == id)
        return vihje;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].idnro == id)
            return int32_t(i);
    return -1;
}

namespace
{

resurssi* loydaMuokattava(AppData& app, int32_t laji, int32_t id, int32_t vihje)
{
    // The kind is tested first because the list pointer below is dereferenced unchecked.
    if (!onMuokattavaLaji(laji))
        return nullptr;
    std::vector<resurssi>& lista = *app.resurssitLajille(laji);
    const int32_t i = etsiResurssi(lista, id, vihje);
    // The pointer leads into the vector and holds only until the list gains or loses a record.
    return i < 0 ? nullptr : &lista[size_t(i)];
}

} // namespace

int32_t lisaaResurssi(AppData& app, int32_t laji, const resurssi& uusi)
{
    if (!onMuokattavaLaji(laji) || uusi.nimi.empty())
        return 0;
    const int32_t suurin = resurssi::suurinID(app, laji);
    if (suurin == std::numeric_limits<int32_t>::max())
        return 0;
    resurssi r = uusi;
    r.idnro = suurin + 1;
    r.resurssiID = laji;
    // A new record starts with no unavailable periods, even when uusi was copied from one that has
    // some.
    r.varatutAjat.clear();
    app.resurssitLajille(laji)->push_back(r);
    return r.idnro;
}

bool paivitaResurssi(AppData& app, int32_t laji, int32_t id, int32_t vihje, const resurssi& uusi)
{
    resurssi* r = loydaMuokattava(app, laji, id, vihje);
    if (!r)
        return false;
    // The copy is made before the periods are moved out, so uusi may even be the stored record
    // itself.
    resurssi kirjattava = uusi;
    // Id, kind and unavailable periods stay those of the stored record, whatever uusi holds;
    // asetaVaratutAjat is the way to change the periods.
    kirjattava.idnro = r->idnro;
    kirjattava.resurssiID = r->resurssiID;
    kirjattava.varatutAjat = std::move(r->varatutAjat);
    *r = std::move(kirjattava);
    return true;
}

bool asetaVaratutAjat(AppData& app, int32_t laji, int32_t id, int32_t vihje,
                      std::vector<int32_t> ajat)
{
    resurssi* r = loydaMuokattava(app, laji, id, vihje);
    if (!r)
        return false;
    r->varatutAjat = std::move(ajat);
    return true;
}

bool poistaResurssi(AppData& app, int32_t laji, int32_t id, int32_t vihje, ViiteKorjaus* korjaus)
{
    // This also rejects kinds without an editable list, before the list is fetched below.
    if (!loydaMuokattava(app, laji, id, vihje))
        return false;
    std::vector<resurssi>& lista = *app.resurssitLajille(laji);
    // Erasing comes before the next search, which must see only the records that remain.
    lista.erase(lista.begin() + etsiResurssi(lista, id, vihje));
    // A second record of the id (a damaged file) still answers for it.
    const ViiteKorjaus k = etsiResurssi(lista, id) < 0
                               ? korjaaPoistettujenViitteet(app, {laji, {id}, {}})
                               : ViiteKorjaus{};
    if (korjaus)
        *korjaus = k;
    return true;
}
