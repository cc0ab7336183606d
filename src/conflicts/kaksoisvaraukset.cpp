// Double bookings without a list of every clashing pair: the pairs of one
// key are counted from the size of its group, and only the rows that are
// kept are ever made, in the order of a walk over every pair. A period with
// a million lessons of a few teachers thus costs a sort, not billions of rows.
#include "conflicts/ajat.h"
#include "conflicts/avaimet.h"
#include "conflicts/konfliktianalyysi.h"

#include <algorithm>

namespace
{

enum class VarausLaji { huone, opettaja, ryhma };

// Every entry of one kind: (time, resource) and the placement's index.
Avaimet lajinAvaimet(const std::vector<osuma>& osut, const std::vector<int32_t>& ajat,
                     VarausLaji laji)
{
    Avaimet avaimet;
    auto kaikki = [&](auto lisaa) {
        for (size_t i = 0; i < osut.size(); ++i) {
            const osuma& o = osut[i];
            if (o.aikatauluID <= 0)
                continue;
            if (laji == VarausLaji::huone && o.paikanID > 0)
                lisaa(o.paikanID, i);
            else if (laji == VarausLaji::opettaja && o.opettajanID > 0)
                lisaa(o.opettajanID, i);
            else if (laji == VarausLaji::ryhma)
                for (int32_t r : o.ryhmanID)
                    if (r > 0)
                        lisaa(r, i);
        }
    };
    size_t maara = 0;
    kaikki([&](int32_t, size_t) { ++maara; });
    avaimet.reserve(maara);
    kaikki([&](int32_t id, size_t i) { avaimet.emplace_back(avain(ajat[i], id), uint32_t(i)); });
    std::sort(avaimet.begin(), avaimet.end());
    return avaimet;
}

// The rows of one kind's groups. A pair gives one row per class pair that
// matches, so a class named m times in a placement counts m times: over a
// group, the sum of m_a * m_b over its pairs is (S * S - sum of m * m) / 2.
// The sorted entries still hold those repeats; they leave as they are
// counted, so the walk meets every placement once per key.
uint64_t laskeRivit(Avaimet& avaimet, const std::atomic<bool>* lopeta)
{
    uint64_t rivit = 0;
    for (size_t alku = 0; alku < avaimet.size();) {
        if (onPysaytetty(lopeta))
            break;
        uint64_t summa = 0, neliot = 0;
        size_t loppu = alku;
        while (loppu < avaimet.size() && avaimet[loppu].first == avaimet[alku].first) {
            size_t seuraava = loppu + 1;
            while (seuraava < avaimet.size() && avaimet[seuraava] == avaimet[loppu])
                ++seuraava;
            const uint64_t m = seuraava - loppu;
            summa += m;
            neliot += m * m;
            loppu = seuraava;
        }
        rivit += (summa * summa - neliot) / 2;
        alku = loppu;
    }
    avaimet.erase(std::unique(avaimet.begin(), avaimet.end()), avaimet.end());
    return rivit;
}

// The placements after one placement in one of its groups.
struct Virta {
    const Avaimet* avaimet;
    size_t kohta;
    uint64_t avain;
    bool loppu() const { return kohta >= avaimet->size() || (*avaimet)[kohta].first != avain; }
    uint32_t indeksi() const { return (*avaimet)[kohta].second; }
};

void lisaaVirta(std::vector<Virta>& virrat, const Avaimet& avaimet, uint64_t a, uint32_t i)
{
    auto it = std::lower_bound(avaimet.begin(), avaimet.end(), std::pair{a, i});
    if (it == avaimet.end() || it->first != a || it->second != i)
        return;
    Virta v{&avaimet, size_t(it - avaimet.begin()) + 1, a};
    if (!v.loppu())
        virrat.push_back(v);
}

// The kinds asked for, in the order of their key lists.
struct Lajit {
    bool huoneet, opettajat, ryhmat;
};

// One stream per key of placement i: its room, its teacher and each of its
// classes once.
void avaaVirrat(std::vector<Virta>& virrat, std::vector<int32_t>& omatRyhmat,
                const Avaimet (&avaimet)[3], Lajit lajit, const osuma& a, int32_t aika, uint32_t i)
{
    virrat.clear();
    if (lajit.huoneet && a.paikanID > 0)
        lisaaVirta(virrat, avaimet[0], avain(aika, a.paikanID), i);
    if (lajit.opettajat && a.opettajanID > 0)
        lisaaVirta(virrat, avaimet[1], avain(aika, a.opettajanID), i);
    if (lajit.ryhmat) {
        omatRyhmat.assign(a.ryhmanID.begin(), a.ryhmanID.end());
        std::sort(omatRyhmat.begin(), omatRyhmat.end());
        omatRyhmat.erase(std::unique(omatRyhmat.begin(), omatRyhmat.end()), omatRyhmat.end());
        for (int32_t r : omatRyhmat)
            if (r > 0)
                lisaaVirta(virrat, avaimet[2], avain(aika, r), i);
    }
}

// The lowest placement the streams stand at; every stream standing there
// moves past it, and the streams at their end leave.
uint32_t otaSeuraava(std::vector<Virta>& virrat)
{
    uint32_t j = UINT32_MAX;
    for (const Virta& v : virrat)
        j = std::min(j, v.indeksi());
    for (Virta& v : virrat)
        if (v.indeksi() == j)
            ++v.kohta;
    std::erase_if(virrat, [](const Virta& v) { return v.loppu(); });
    return j;
}

// The rows of placements i and j, up to the cap.
void lisaaParinRivit(std::vector<Konflikti>& konfliktit, size_t enintaan, Lajit lajit,
                     const std::vector<osuma>& osut, uint32_t i, uint32_t j)
{
    const osuma& a = osut[i];
    const osuma& b = osut[j];
    auto lisaa = [&](int32_t ryhma, KonfliktiLaji laji) {
        if (konfliktit.size() < enintaan)
            konfliktit.push_back({i, j, ryhma, laji});
    };
    if (lajit.huoneet && a.paikanID > 0 && a.paikanID == b.paikanID)
        lisaa(0, KonfliktiLaji::huoneet);
    if (lajit.opettajat && a.opettajanID > 0 && a.opettajanID == b.opettajanID)
        lisaa(0, KonfliktiLaji::opettajat);
    if (lajit.ryhmat)
        for (size_t x = 0; x < a.ryhmanID.size() && konfliktit.size() < enintaan; ++x)
            for (int32_t rb : b.ryhmanID)
                if (a.ryhmanID[x] > 0 && a.ryhmanID[x] == rb)
                    lisaa(rb, KonfliktiLaji::ryhmat);
}

} // namespace

KonfliktiHaku haeVarausKonfliktit(const AppData& app, bool huoneet, bool opettajat, bool ryhmat,
                                  size_t enintaan, const std::atomic<bool>* lopeta)
{
    KonfliktiHaku haku;
    const auto& osut = app.osut;
    const Lajit lajit{huoneet, opettajat, ryhmat};
    const bool paalla[] = {huoneet, opettajat, ryhmat};
    // Each placement's time: period ids of one weekday and start are one.
    std::vector<int32_t> ajat(osut.size());
    {
        const KonfliktiAjat konfliktiAjat(app, teeViikko(app));
        for (size_t i = 0; i < osut.size(); ++i)
            ajat[i] = konfliktiAjat.aika(osut[i].aikatauluID);
    }
    Avaimet avaimet[3];
    for (int k = 0; k < 3; ++k) {
        if (!paalla[k])
            continue;
        avaimet[k] = lajinAvaimet(osut, ajat, VarausLaji(k));
        haku.kaikkiaan += laskeRivit(avaimet[k], lopeta);
    }
    auto& konfliktit = haku.konfliktit;
    konfliktit.reserve(size_t(std::min<uint64_t>(haku.kaikkiaan, enintaan)));

    // Placement i against every later placement that shares one of its keys,
    // the later ones in index order, each once.
    std::vector<Virta> virrat;
    std::vector<int32_t> omatRyhmat;
    for (size_t i = 0; i < osut.size() && konfliktit.size() < enintaan; ++i) {
        if ((i & 1023) == 0 && onPysaytetty(lopeta))
            break;
        if (osut[i].aikatauluID <= 0)
            continue;
        avaaVirrat(virrat, omatRyhmat, avaimet, lajit, osut[i], ajat[i], uint32_t(i));
        while (!virrat.empty() && konfliktit.size() < enintaan)
            lisaaParinRivit(konfliktit, enintaan, lajit, osut, uint32_t(i), otaSeuraava(virrat));
    }
    haku.keskeytetty = onPysaytetty(lopeta);
    return haku;
}
