#include "tools/tiloitus.h"

#include "model/appdata.h"
#include "model/viikko.h"

#include <algorithm>
#include <unordered_map>

namespace
{

bool kuuluu(const osuma& o, const TilaVaraus& v)
{
    if (v.laji == lajiOpettaja)
        return o.opettajanID == v.id;
    return std::find(o.ryhmanID.begin(), o.ryhmanID.end(), v.id) != o.ryhmanID.end();
}

// Who holds the classroom at each period. A placement never blocks itself,
// and the lessons are told apart by osumaID, so the holders are counted per
// period and per period and osumaID: the others are the difference.
class Kaytto
{
  public:
    void lisaa(const osuma& o)
    {
        ++jaksolla_[o.aikatauluID];
        ++omat_[avain(o)];
    }
    bool muillaKaytossa(const osuma& o) const
    {
        return maara(jaksolla_, o.aikatauluID) - maara(omat_, avain(o)) > 0;
    }

  private:
    static int64_t avain(const osuma& o)
    {
        return (int64_t(o.aikatauluID) << 32) | int64_t(uint32_t(o.osumaID));
    }
    template <class K> static int32_t maara(const std::unordered_map<K, int32_t>& m, K k)
    {
        const auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    }
    std::unordered_map<int32_t, int32_t> jaksolla_;
    std::unordered_map<int64_t, int32_t> omat_;
};

} // namespace

int32_t asetaTilatieto(AppData& app, const TilaVaraus& v)
{
    if ((v.laji != lajiOpettaja && v.laji != lajiRyhma) || v.id <= 0 || v.tilaID <= 0)
        return 0;
    // Whether each period id lies on the day; the first period with an id wins.
    std::unordered_map<int32_t, bool> paivalla;
    if (v.paiva != 0) {
        const std::vector<JaksonAika> ajat = jaksojenAjat(app);
        for (size_t k = 0; k < app.tuntiajat.size(); ++k)
            paivalla.try_emplace(app.tuntiajat[k].idnro, ajat[k].paiva == v.paiva);
    }
    Kaytto kaytto;
    if (!v.ohitaKonfliktit)
        for (const osuma& o : app.osut)
            if (o.paikanID == v.tilaID)
                kaytto.lisaa(o);

    // A lesson block takes the classroom whole or not at all: a double
    // period in two classrooms is a conflict.
    auto sopii = [&](const osuma& o) {
        if (v.paiva != 0) {
            const auto it = paivalla.find(o.aikatauluID);
            if (it == paivalla.end() || !it->second)
                return false;
        }
        if (v.vainVapaat && o.paikanID >= 1)
            return false;
        return v.ohitaKonfliktit || !kaytto.muillaKaytossa(o);
    };
    auto& osut = app.osut;
    int32_t muutettu = 0;
    for (size_t i = 0; i < osut.size();) {
        const auto [eka, pituus] = osumanLohko(osut, int32_t(i));
        const size_t loppu = std::max(size_t(eka) + size_t(pituus), i + 1);
        std::vector<size_t> omat;
        for (size_t k = i; k < loppu; ++k)
            if (kuuluu(osut[k], v))
                omat.push_back(k);
        bool kaikki = true;
        for (size_t a = 0; a < omat.size() && kaikki; ++a) {
            kaikki = sopii(osut[omat[a]]);
            // Two periods of the block at one period: the second would find
            // the classroom taken by the first.
            for (size_t b = 0; b < a && kaikki && !v.ohitaKonfliktit; ++b)
                kaikki = osut[omat[b]].aikatauluID != osut[omat[a]].aikatauluID;
        }
        for (size_t k : omat) {
            osuma& o = osut[k];
            if (!kaikki || o.paikanID == v.tilaID)
                continue; // refused, or it holds the classroom already
            o.paikanID = v.tilaID;
            ++muutettu;
            if (!v.ohitaKonfliktit)
                kaytto.lisaa(o);
        }
        i = loppu;
    }
    return muutettu;
}
