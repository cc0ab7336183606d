/*
 * Answers questions about records named by id, and places new windows beside the palette. The name
 * and amount lookups share etsi and turn a missing record into "" or 0, so a caller cannot tell
 * that from a record holding an empty name or a zero. Placements are different: their id is their
 * index, so osumaIdlla checks the range instead of searching.
 */
#include "model/globaalit.h"

#include "model/jaksonaika.h"

#include <climits>
#include <utility>

bool lukkarinluonti_ajatosumillevalmis = false;
bool lukkarinluonti_listausvalmis = false;
double lukkarinluonti_terveysraja = 0;

namespace
{

// The pointer leads into lista itself and holds only until the vector is changed.
template <class T> const T* etsi(const std::vector<T>& lista, int32_t id)
{
    for (const T& r : lista) {
        if (r.idnro == id)
            return &r;
    }
    return nullptr;
}

// Whole weekly periods of one course: 75 periods over 38 weeks count as 1, not 2. The zero test
// guards the division.
int64_t viikkotunnit(const opetusaine& a)
{
    if (a.kurssinViikkomaara == 0)
        return 0;
    // In 64 bits, so INT32_MIN / -1 cannot overflow; the sum is clamped.
    return int64_t(a.kokoTuntimaara) / int64_t(a.kurssinViikkomaara);
}

int32_t heksaArvo(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string palautaNimi(const std::vector<resurssi>& lista, int32_t id)
{
    const resurssi* r = etsi(lista, id);
    return r ? r->nimi : std::string();
}

std::string palautaNimi(const std::vector<opetusaine>& lista, int32_t id)
{
    const opetusaine* a = etsi(lista, id);
    return a ? a->nimi : std::string();
}

std::string palautaApuNimi(const std::vector<resurssi>& lista, int32_t id)
{
    const resurssi* r = etsi(lista, id);
    return r ? r->apunimi.str() : std::string();
}

int32_t palautaMaaraResurssi(const std::vector<resurssi>& lista, int32_t id)
{
    const resurssi* r = etsi(lista, id);
    return r ? r->maaraResurssi : 0;
}

int32_t g_tunnintYhteensa(const AppData& app, int32_t laji, int32_t id)
{
    int64_t summa = 0;
    for (const opetusaine& a : app.aineet) {
        if (laji == lajiOpettaja && a.opettajanID == id) {
            summa += viikkotunnit(a);
        } else if (laji == lajiRyhma) {
            for (int32_t r : a.ryhmanID) {
                if (r == id)
                    summa += viikkotunnit(a);
            }
        } else if (laji == lajiTila && a.erityistilaID == id) {
            summa += viikkotunnit(a);
        }
    }
    // Clamp rather than wrap on absurd files.
    if (summa > INT32_MAX)
        return INT32_MAX;
    if (summa < INT32_MIN)
        return INT32_MIN;
    return int32_t(summa);
}

// jaksojenAjat returns one entry per period in the same order, so k indexes both lists. Weekdays
// start at 1, which leaves 0 to mean not found yet; an unknown id therefore gives false.
bool g_onkoSamapaiva(const AppData& app, int32_t aika1, int32_t aika2)
{
    const std::vector<JaksonAika> ajat = jaksojenAjat(app);
    int32_t eka = 0, toka = 0;
    for (size_t k = 0; k < app.tuntiajat.size() && (eka == 0 || toka == 0); ++k) {
        if (eka == 0 && app.tuntiajat[k].idnro == aika1)
            eka = ajat[k].paiva;
        if (toka == 0 && app.tuntiajat[k].idnro == aika2)
            toka = ajat[k].paiva;
    }
    return eka > 0 && eka == toka;
}

int32_t hex2desi(const std::string& teksti)
{
    if (teksti.empty())
        return -17;
    // Only the first and last characters count, so a single "7" serves as both digits: 7 * 16 + 7
    // = 119.
    return heksaArvo(teksti.front()) * 16 + heksaArvo(teksti.back());
}

const osuma* osumaIdlla(const std::vector<osuma>& osut, int32_t osumaID)
{
    if (osumaID < 0 || size_t(osumaID) >= osut.size())
        return nullptr;
    return &osut[size_t(osumaID)];
}

osuma* osumaIdlla(std::vector<osuma>& osut, int32_t osumaID)
{
    // as_const selects the const overload, without which this would call itself. Casting const
    // away is sound because the caller's vector is not const.
    return const_cast<osuma*>(osumaIdlla(std::as_const(osut), osumaID));
}

int32_t ikkunanvasen(const Suorakaide* paletti, const Suorakaide& kaytettavaAlue)
{
    if (!paletti)
        return kaytettavaAlue.vasen + 15;
    if (paletti->korkeus < paletti->leveys)
        return paletti->vasen;
    return paletti->vasen + paletti->leveys + 3;
}

// Must test the palette's shape just as ikkunanvasen does, or left and top would follow different
// layouts.
int32_t ikkunayla(const Suorakaide* paletti, const Suorakaide& kaytettavaAlue)
{
    if (!paletti)
        return kaytettavaAlue.yla + 20;
    if (paletti->korkeus < paletti->leveys)
        return paletti->yla + paletti->korkeus + 25;
    return paletti->yla;
}
