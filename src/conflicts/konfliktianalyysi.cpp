#include "conflicts/konfliktianalyysi.h"

#include "conflicts/avaimet.h"

#include "model/globaalit.h"
#include "model/viikko.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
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

    bool samassa(size_t a, size_t b) { return etsi(a) == etsi(b); }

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

// The day of every placement as the week numbers it (viikko.h); -1 when the
// period is missing or its full name is empty, which is on no day.
std::vector<int32_t> osumienPaivat(const AppData& app)
{
    const Viikko viikko = teeViikko(app);
    std::unordered_map<int32_t, int32_t> jaksonPaiva;
    for (size_t k = 0; k < app.tuntiajat.size(); ++k) {
        const int32_t id = app.tuntiajat[k].idnro;
        if (id > 0 && !jaksonPaiva.count(id))
            jaksonPaiva[id] = viikko.jaksot[k].paivaNro > 0 ? viikko.jaksot[k].paivaNro : -1;
    }
    std::vector<int32_t> paivat(app.osut.size(), -1);
    for (size_t i = 0; i < app.osut.size(); ++i) {
        auto it = jaksonPaiva.find(app.osut[i].aikatauluID);
        if (it != jaksonPaiva.end())
            paivat[i] = it->second;
    }
    return paivat;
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

} // namespace

KonfliktiHaku haeAineKonfliktit(const AppData& app, size_t enintaan,
                                const std::atomic<bool>* lopeta)
{
    KonfliktiHaku haku;
    auto& konfliktit = haku.konfliktit;
    const auto& osut = app.osut;
    constexpr uint32_t eiRyhmaa = UINT32_MAX;
    Avaimet aineittain;
    aineittain.reserve(osut.size());
    for (size_t i = 0; i < osut.size(); ++i)
        if (osut[i].aineenID > 0)
            aineittain.emplace_back(uint64_t(uint32_t(osut[i].aineenID)), uint32_t(i));
    jarjesta(aineittain);
    std::vector<uint32_t> kohta(osut.size(), eiRyhmaa);
    for (size_t p = 0; p < aineittain.size(); ++p)
        kohta[aineittain[p].second] = uint32_t(p);
    const std::vector<int32_t> paivat = osumienPaivat(app);
    auto samaPaiva = [&](size_t i, size_t j) { return paivat[i] >= 0 && paivat[i] == paivat[j]; };
    Lohkot lohkot(osut);

    for (size_t i = 0; i < osut.size(); ++i) {
        if ((i & 1023) == 0 && onPysaytetty(lopeta))
            break;
        const osuma& a = osut[i];
        // Rows describe the pair from A's side and need A's time and a class.
        if (a.aikatauluID <= 0 || a.ryhmanID.empty() || kohta[i] == eiRyhmaa)
            continue;
        const uint64_t aine = aineittain[kohta[i]].first;
        for (size_t p = kohta[i] + 1; p < aineittain.size() && aineittain[p].first == aine; ++p) {
            const uint32_t j = aineittain[p].second;
            const osuma& b = osut[j];
            auto lisaa = [&](KonfliktiLaji laji) {
                ++haku.kaikkiaan;
                if (konfliktit.size() < enintaan)
                    konfliktit.push_back({uint32_t(i), j, 0, laji});
            };
            // Only periods of one block are tested as a block; periods of two
            // blocks of a course are compared like single lessons.
            if (a.tuntiaKerrallaan > 1.0 && lohkot.samassa(i, j)) {
                const int64_t aikaEro = std::llabs(int64_t{a.aikatauluID} - b.aikatauluID);
                const int64_t idEro = std::llabs(int64_t{a.osumaID} - b.osumaID);
                const bool vierekkain = aikaEro == idEro && samaPaiva(i, j);
                if (!vierekkain)
                    lisaa(KonfliktiLaji::huonoKaksoistunti);
                else if (a.paikanID != b.paikanID)
                    lisaa(KonfliktiLaji::eriTiloissa);
            } else if (samaPaiva(i, j)) {
                lisaa(KonfliktiLaji::samanaPaivana);
            }
        }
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
