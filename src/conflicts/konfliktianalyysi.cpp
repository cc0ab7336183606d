#include "conflicts/konfliktianalyysi.h"

#include "conflicts/ajat.h"
#include "conflicts/avaimet.h"

#include "model/globaalit.h"
#include "model/viikko.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace
{

// Lesson blocks: placements chained through their next and previous links,
// which hold osumaID values. A link to a placement of another course, or to
// one that does not exist, is ignored.
class Lohkot
{
  public:
    explicit Lohkot(const std::vector<osuma>& osut)
    {
        juuri_.resize(osut.size());
        for (size_t i = 0; i < osut.size(); ++i)
            juuri_[i] = i;
        // Placements by osumaID, the first of an id winning.
        std::vector<std::pair<int32_t, size_t>> idsta(osut.size());
        for (size_t i = 0; i < osut.size(); ++i)
            idsta[i] = {osut[i].osumaID, i};
        std::sort(idsta.begin(), idsta.end());
        auto liita = [&](size_t i, int32_t linkki) {
            if (linkki <= 0)
                return;
            auto it = std::lower_bound(idsta.begin(), idsta.end(), std::pair{linkki, size_t{0}});
            if (it == idsta.end() || it->first != linkki || it->second == i ||
                osut[it->second].aineenID != osut[i].aineenID)
                return;
            juuri_[etsi(i)] = etsi(it->second);
        };
        for (size_t i = 0; i < osut.size(); ++i) {
            liita(i, osut[i].yhteistunnitSeuraava);
            liita(i, osut[i].yhteistunnitEdellinen);
        }
    }

    size_t juuri(size_t i) { return etsi(i); }

  private:
    size_t etsi(size_t i)
    {
        while (juuri_[i] != i) {
            juuri_[i] = juuri_[juuri_[i]];
            i = juuri_[i];
        }
        return i;
    }
    std::vector<size_t> juuri_;
};

// The day of every placement as the week numbers it (viikko.h), and where
// it stands in time; the day -1 when the period is missing or its full name
// is empty, which is on no day. Periods of one weekday and start are one
// time; a week out of order is read in time order, one in order by its ids.
struct OsumienAjat {
    std::vector<int32_t> paivat;
    std::vector<int64_t> kohdat;
};

OsumienAjat osumienAjat(const AppData& app)
{
    const Viikko viikko = teeViikko(app);
    const KonfliktiAjat ajat(app, viikko);
    std::unordered_map<int32_t, std::pair<int32_t, int64_t>> jaksonAika;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        const int32_t id = app.tuntiajat[k].idnro;
        const ViikonJakso& j = viikko.jaksot[size_t(viikko.jaksot[k].ajanJakso)];
        const int64_t kohta = ajat.jarjestyksessa() ? int64_t{id} : int64_t{j.aikaNro} + 1;
        if (id > 0 && !jaksonAika.count(id))
            jaksonAika[id] = {j.paivaNro > 0 ? j.paivaNro : -1, kohta};
    }
    OsumienAjat tulos;
    tulos.paivat.assign(app.osut.size(), -1);
    tulos.kohdat.resize(app.osut.size());
    for (size_t i = 0; i < app.osut.size(); ++i) {
        const int32_t aika = app.osut[i].aikatauluID;
        tulos.kohdat[i] = aika;
        auto it = jaksonAika.find(aika);
        if (it != jaksonAika.end())
            std::tie(tulos.paivat[i], tulos.kohdat[i]) = it->second;
    }
    return tulos;
}

void siistiKentta(std::string& s)
{
    for (char& c : s)
        if (c == '\t' || c == '\r')
            c = ' ';
}

std::vector<KonfliktiRivi> tekstiksi(const AppData& app, const std::vector<Konflikti>& konfliktit)
{
    // The texts read the project in place: it outlives them here.
    const KonfliktiTekstit tekstit(std::shared_ptr<const AppData>(std::shared_ptr<void>(), &app));
    std::vector<KonfliktiRivi> rivit;
    rivit.reserve(konfliktit.size());
    for (const Konflikti& k : konfliktit)
        rivit.push_back(tekstit.rivi(k));
    return rivit;
}

// Placements grouped by a key, each group in index order: where a member
// stands and how many of its group come after it. The course checks walk
// or count the later members of a lesson's group instead of comparing
// every pair of a course's lessons.
struct Ryhmat {
    std::vector<uint32_t> jarjestys; // members by key, then index
    std::vector<uint32_t> kohta;     // a member's position in jarjestys
    std::vector<uint32_t> myohemmat; // how many of its group follow it
};

template <class Avain>
Ryhmat ryhmittele(size_t n, const std::vector<uint32_t>& jasenet, Avain avain)
{
    Ryhmat r;
    r.jarjestys = jasenet;
    std::sort(r.jarjestys.begin(), r.jarjestys.end(), [&](uint32_t x, uint32_t y) {
        return std::pair(avain(x), x) < std::pair(avain(y), y);
    });
    r.kohta.assign(n, 0);
    r.myohemmat.assign(n, 0);
    for (size_t p = 0; p < r.jarjestys.size();) {
        size_t q = p + 1;
        while (q < r.jarjestys.size() && avain(r.jarjestys[q]) == avain(r.jarjestys[p]))
            ++q;
        for (size_t k = p; k < q; ++k) {
            r.kohta[r.jarjestys[k]] = uint32_t(k);
            r.myohemmat[r.jarjestys[k]] = uint32_t(q - k - 1);
        }
        p = q;
    }
    return r;
}

// The course checks over every later lesson j of lesson i's course:
// - i of a block (tuntiaKerrallaan over 1) and j of the same block: a bad
//   block unless j stands beside i (as far apart in time as in osumaID, on
//   i's day), else "in two rooms" when their rooms differ;
// - otherwise j on i's day: two lessons on one day.
// The later lessons of i's course on i's day and of i's block are groups
// walked in index order, so the rows come out in pair order; how many rows
// i gives is counted from group sizes alone.
class AineenTunnit
{
  public:
    explicit AineenTunnit(const AppData& app) : osut_(app.osut), lohko_(app.osut.size())
    {
        OsumienAjat ajat = osumienAjat(app);
        paivat_ = std::move(ajat.paivat);
        kohdat_ = std::move(ajat.kohdat);
        const size_t n = osut_.size();
        Lohkot lohkot(osut_);
        std::vector<uint32_t> jasenet;
        for (size_t i = 0; i < n; ++i) {
            lohko_[i] = uint32_t(lohkot.juuri(i));
            if (osut_[i].aineenID > 0)
                jasenet.push_back(uint32_t(i));
        }
        paiva_ = ryhmittele(n, jasenet,
                            [&](uint32_t i) { return std::pair(osut_[i].aineenID, paivat_[i]); });
        lohkossa_ = ryhmittele(n, jasenet, [&](uint32_t i) { return lohko_[i]; });
        laskeLohkonPaivat(jasenet);
    }

    uint64_t rivienMaara(uint32_t i) const
    {
        const bool paiva = paivat_[i] >= 0;
        uint64_t n = paiva ? paiva_.myohemmat[i] : 0;
        if (osut_[i].tuntiaKerrallaan > 1.0) {
            n += lohkossa_.myohemmat[i];
            if (paiva)
                n -= uint64_t(lohkonPaivalla_[i]) + vierekkainSamassa_[i];
        }
        return n;
    }

    void luetteleRivit(uint32_t i, std::vector<Konflikti>& rivit, size_t enintaan) const
    {
        constexpr uint32_t ei = UINT32_MAX;
        size_t pa = lohkossa_.kohta[i] + 1;
        const size_t aLoppu = osut_[i].tuntiaKerrallaan > 1.0 ? pa + lohkossa_.myohemmat[i] : pa;
        size_t pb = paiva_.kohta[i] + 1;
        const size_t bLoppu = paivat_[i] >= 0 ? pb + paiva_.myohemmat[i] : pb;
        while ((pa < aLoppu || pb < bLoppu) && rivit.size() < enintaan) {
            const uint32_t ja = pa < aLoppu ? lohkossa_.jarjestys[pa] : ei;
            const uint32_t jb = pb < bLoppu ? paiva_.jarjestys[pb] : ei;
            if (jb < ja) {
                // Not of i's block, or i is no block: only the day counts.
                ++pb;
                rivit.push_back({i, jb, 0, KonfliktiLaji::samanaPaivana});
                continue;
            }
            pb += ja == jb;
            ++pa;
            if (!vierekkain(i, ja))
                rivit.push_back({i, ja, 0, KonfliktiLaji::huonoKaksoistunti});
            else if (osut_[i].paikanID != osut_[ja].paikanID)
                rivit.push_back({i, ja, 0, KonfliktiLaji::eriTiloissa});
        }
    }

  private:
    bool vierekkain(uint32_t i, uint32_t j) const
    {
        const osuma& a = osut_[i];
        const osuma& b = osut_[j];
        const int64_t aikaEro = std::llabs(kohdat_[i] - kohdat_[j]);
        const int64_t idEro = std::llabs(int64_t{a.osumaID} - b.osumaID);
        return aikaEro == idEro && paivat_[i] >= 0 && paivat_[i] == paivat_[j];
    }

    // Later lessons of i's block on i's day, and those of them beside i in
    // i's room. |dt| == |did| holds when dt == did or dt == -did, that is
    // when the time less the id, or the time plus the id, is the same; both
    // hold when time and id are both the same, counted once.
    void laskeLohkonPaivat(const std::vector<uint32_t>& jasenet)
    {
        const size_t n = osut_.size();
        auto perus = [&](uint32_t i) {
            return std::tuple(lohko_[i], paivat_[i], osut_[i].paikanID);
        };
        auto t = [&](uint32_t i) { return kohdat_[i]; };
        auto o = [&](uint32_t i) { return int64_t{osut_[i].osumaID}; };
        lohkonPaivalla_ = ryhmittele(n, jasenet, [&](uint32_t i) {
                              return std::pair(lohko_[i], paivat_[i]);
                          }).myohemmat;
        vierekkainSamassa_ = ryhmittele(n, jasenet, [&](uint32_t i) {
                                 return std::pair(perus(i), t(i) - o(i));
                             }).myohemmat;
        const auto summa = ryhmittele(n, jasenet, [&](uint32_t i) {
                               return std::pair(perus(i), t(i) + o(i));
                           }).myohemmat;
        const auto molemmat = ryhmittele(n, jasenet, [&](uint32_t i) {
                                  return std::tuple(perus(i), t(i), o(i));
                              }).myohemmat;
        for (size_t i = 0; i < n; ++i)
            vierekkainSamassa_[i] += summa[i] - molemmat[i];
    }

    const std::vector<osuma>& osut_;
    std::vector<int32_t> paivat_;
    std::vector<int64_t> kohdat_; // where each stands in time
    std::vector<uint32_t> lohko_;
    Ryhmat paiva_;    // course and day
    Ryhmat lohkossa_; // block
    std::vector<uint32_t> lohkonPaivalla_;
    std::vector<uint32_t> vierekkainSamassa_;
};

} // namespace

KonfliktiHaku haeAineKonfliktit(const AppData& app, size_t enintaan,
                                const std::atomic<bool>* lopeta)
{
    KonfliktiHaku haku;
    const AineenTunnit tunnit(app);
    const auto& osut = app.osut;
    for (size_t i = 0; i < osut.size(); ++i) {
        if ((i & 1023) == 0 && onPysaytetty(lopeta))
            break;
        const osuma& a = osut[i];
        // Rows describe the pair from A's side and need A's time and a class.
        if (a.aikatauluID <= 0 || a.ryhmanID.empty() || a.aineenID <= 0)
            continue;
        haku.kaikkiaan += tunnit.rivienMaara(uint32_t(i));
        if (haku.konfliktit.size() < enintaan)
            tunnit.luetteleRivit(uint32_t(i), haku.konfliktit, enintaan);
    }
    haku.keskeytetty = onPysaytetty(lopeta);
    return haku;
}

std::vector<Konflikti> etsiVarausKonfliktit(const AppData& app, bool huoneet, bool opettajat,
                                            bool ryhmat)
{
    return haeVarausKonfliktit(app, huoneet, opettajat, ryhmat).konfliktit;
}

std::vector<Konflikti> etsiAineKonfliktit(const AppData& app)
{
    return haeAineKonfliktit(app).konfliktit;
}

std::vector<KonfliktiRivi> etsiKaksoisvaraukset(const AppData& app, bool huoneet, bool opettajat,
                                                bool ryhmat)
{
    return tekstiksi(app, etsiVarausKonfliktit(app, huoneet, opettajat, ryhmat));
}

std::vector<KonfliktiRivi> etsiTuntiKonfliktit(const AppData& app)
{
    return tekstiksi(app, etsiAineKonfliktit(app));
}

std::string palautaKonfliktit(const AppData& app, bool huoneet, bool opettajat, bool ryhmat)
{
    return liitaKonfliktiRivit(etsiKaksoisvaraukset(app, huoneet, opettajat, ryhmat));
}

std::string palautaTuntiKonfliktit(const AppData& app)
{
    return liitaKonfliktiRivit(etsiTuntiKonfliktit(app));
}

int32_t montaOsumaaIlmanAikaa(const AppData& app)
{
    int32_t n = 0;
    for (const osuma& o : app.osut)
        if (o.aikatauluID == 0)
            ++n;
    return n;
}

std::string liitaKonfliktiRivit(const std::vector<KonfliktiRivi>& rivit)
{
    std::string teksti;
    for (size_t k = 0; k < rivit.size(); ++k) {
        if (k > 0)
            teksti += '\r';
        // A name must never split a row or a field.
        KonfliktiRivi r = rivit[k];
        for (std::string* s : {&r.aika, &r.nimi, &r.tyyppi, &r.osa1, &r.osa2})
            siistiKentta(*s);
        teksti += r.aika + '\t' + r.nimi + '\t' + r.tyyppi + '\t' + r.osa1 + '\t' + r.osa2;
    }
    return teksti;
}

std::vector<KonfliktiRivi> jaaKonfliktiRivit(const std::string& taulu)
{
    std::vector<KonfliktiRivi> rivit;
    if (taulu.empty())
        return rivit;
    size_t alku = 0;
    while (true) {
        const size_t loppu = taulu.find('\r', alku);
        const std::string rivi =
            taulu.substr(alku, loppu == std::string::npos ? std::string::npos : loppu - alku);
        KonfliktiRivi r;
        std::string* kentat[] = {&r.aika, &r.nimi, &r.tyyppi, &r.osa1, &r.osa2};
        size_t k = 0, a = 0;
        while (k < 5) {
            const size_t t = rivi.find('\t', a);
            *kentat[k++] = rivi.substr(a, t == std::string::npos ? std::string::npos : t - a);
            if (t == std::string::npos)
                break;
            a = t + 1;
        }
        rivit.push_back(std::move(r));
        if (loppu == std::string::npos)
            break;
        alku = loppu + 1;
    }
    return rivit;
}
