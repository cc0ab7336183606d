#include "conflicts/konfliktianalyysi.h"

#include "model/globaalit.h"
#include "texts/tk_kielet.h"

#include <cstdlib>
#include <unordered_map>

namespace
{

// Type texts of the rows, fetched once per analysis.
struct KonfliktiTyypit {
    std::string huoneet = tk_kielet::kaikki_resurssimenuvalinnat_item_4();
    std::string opettajat = tk_kielet::kaikki_resurssimenuvalinnat_item_1();
    std::string ryhmat = tk_kielet::kaikki_resurssimenuvalinnat_item_2();
    std::string huonoKaksoistunti = tk_kielet::konflikti_ikkuna_epaonnistunut_Kaksoistunti();
    std::string eriTiloissa = tk_kielet::konflikti_ikkuna_Kaksoistunti_virheellinen_tila();
    std::string samanaPaivana = tk_kielet::konflikti_ikkuna_tunnit_samana_paivana();
};

// Finds records by id, the first record of an id winning. Ids of 0 or less
// name nothing, so they are never entered.
template <typename Tietue> class IdHaku
{
  public:
    explicit IdHaku(const std::vector<Tietue>& tietueet) : tietueet_(tietueet)
    {
        for (size_t i = 0; i < tietueet.size(); ++i)
            if (tietueet[i].idnro > 0)
                paikat_.try_emplace(tietueet[i].idnro, i);
    }

    const Tietue* hae(int32_t id) const
    {
        auto it = paikat_.find(id);
        return it == paikat_.end() ? nullptr : &tietueet_[it->second];
    }
    std::string nimi(int32_t id) const
    {
        const Tietue* t = hae(id);
        return t ? t->nimi : std::string();
    }
    std::string apunimi(int32_t id) const
    {
        const Tietue* t = hae(id);
        return t ? t->apunimi : std::string();
    }

  private:
    const std::vector<Tietue>& tietueet_;
    std::unordered_map<int32_t, size_t> paikat_;
};

// For every placement, the placements after it that share its key (period or
// course), so that pairs come out in the order of a full pair walk without
// visiting every pair. Placements whose key is 0 or less are in no group.
class Ryhmittely
{
  public:
    template <typename Avain> Ryhmittely(const std::vector<osuma>& osut, Avain avain)
    {
        ryhma_.assign(osut.size(), nullptr);
        kohta_.assign(osut.size(), 0);
        for (size_t i = 0; i < osut.size(); ++i) {
            int32_t k = avain(osut[i]);
            if (k <= 0)
                continue;
            auto& r = ryhmat_[k];
            kohta_[i] = r.size();
            r.push_back(i);
        }
        for (size_t i = 0; i < osut.size(); ++i) {
            int32_t k = avain(osut[i]);
            if (k > 0)
                ryhma_[i] = &ryhmat_[k];
        }
    }

    template <typename Teko> void kayLaheiset(size_t i, Teko teko) const
    {
        const std::vector<size_t>* r = ryhma_[i];
        if (!r)
            return;
        for (size_t k = kohta_[i] + 1; k < r->size(); ++k)
            teko((*r)[k]);
    }

  private:
    std::unordered_map<int32_t, std::vector<size_t>> ryhmat_;
    std::vector<const std::vector<size_t>*> ryhma_;
    std::vector<size_t> kohta_;
};

std::string luokkaLista(const osuma& o, const IdHaku<resurssi>& ryh)
{
    std::string s;
    for (size_t k = 0; k < o.ryhmanID.size(); ++k) {
        if (k > 0)
            s += ", ";
        s += ryh.nimi(o.ryhmanID[k]);
    }
    return s;
}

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
        std::unordered_map<int32_t, size_t> idsta;
        for (size_t i = 0; i < osut.size(); ++i)
            idsta.try_emplace(osut[i].osumaID, i);
        auto liita = [&](size_t i, int32_t linkki) {
            if (linkki <= 0)
                return;
            auto it = idsta.find(linkki);
            if (it == idsta.end() || it->second == i ||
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

// Same-day test of two period ids: the day prefixes of their full names are
// equal; false when either period is missing or has an empty full name.
class PaivaHaku
{
  public:
    explicit PaivaHaku(const std::vector<resurssi>& tuntiajat)
    {
        for (const resurssi& t : tuntiajat)
            if (t.idnro > 0)
                etuliite_.try_emplace(t.idnro, paivaEtuliite(t.apunimi));
    }
    bool samaPaiva(int32_t a, int32_t b) const
    {
        auto ia = etuliite_.find(a);
        auto ib = etuliite_.find(b);
        if (ia == etuliite_.end() || ib == etuliite_.end() || ia->second.empty() ||
            ib->second.empty())
            return false;
        return ia->second == ib->second;
    }

  private:
    std::unordered_map<int32_t, std::string> etuliite_;
};

void siistiKentta(std::string& s)
{
    for (char& c : s)
        if (c == '\t' || c == '\r')
            c = ' ';
}

} // namespace

std::vector<KonfliktiRivi> etsiKaksoisvaraukset(const AppData& app, bool huoneet, bool opettajat,
                                                bool ryhmat)
{
    std::vector<KonfliktiRivi> rivit;
    if (!huoneet && !opettajat && !ryhmat)
        return rivit;
    const KonfliktiTyypit tyypit;
    const IdHaku<resurssi> ope(app.opet), ryh(app.ryh), aika(app.tuntiajat), tila(app.tilat);
    const auto& osut = app.osut;
    const Ryhmittely jaksoittain(osut, [](const osuma& o) { return o.aikatauluID; });

    for (size_t i = 0; i < osut.size(); ++i) {
        const osuma& a = osut[i];
        jaksoittain.kayLaheiset(i, [&](size_t j) {
            const osuma& b = osut[j];
            const std::string jakso = aika.apunimi(a.aikatauluID);
            // Lessons without a classroom or a teacher share nothing.
            if (huoneet && a.paikanID > 0 && a.paikanID == b.paikanID)
                rivit.push_back({jakso, tila.nimi(a.paikanID), tyypit.huoneet,
                                 ope.nimi(a.opettajanID), ope.nimi(b.opettajanID)});
            if (opettajat && a.opettajanID > 0 && a.opettajanID == b.opettajanID) {
                KonfliktiRivi r{jakso, ope.nimi(a.opettajanID), tyypit.opettajat, {}, {}};
                if (a.paikanID != b.paikanID) {
                    r.osa1 = tila.nimi(a.paikanID);
                    r.osa2 = tila.nimi(b.paikanID);
                } else if (!a.ryhmanID.empty() && !b.ryhmanID.empty()) {
                    r.osa1 = luokkaLista(a, ryh);
                    r.osa2 = luokkaLista(b, ryh);
                }
                rivit.push_back(std::move(r));
            }
            if (ryhmat)
                for (int32_t ra : a.ryhmanID)
                    for (int32_t rb : b.ryhmanID)
                        if (ra > 0 && ra == rb)
                            rivit.push_back({jakso, ryh.nimi(ra), tyypit.ryhmat,
                                             ope.nimi(a.opettajanID), ope.nimi(b.opettajanID)});
        });
    }
    return rivit;
}

std::vector<KonfliktiRivi> etsiTuntiKonfliktit(const AppData& app)
{
    std::vector<KonfliktiRivi> rivit;
    const KonfliktiTyypit tyypit;
    const IdHaku<resurssi> ope(app.opet), ryh(app.ryh), aika(app.tuntiajat);
    const IdHaku<opetusaine> aine(app.aineet);
    const PaivaHaku paivat(app.tuntiajat);
    const auto& osut = app.osut;
    const Ryhmittely aineittain(osut, [](const osuma& o) { return o.aineenID; });
    Lohkot lohkot(osut);

    for (size_t i = 0; i < osut.size(); ++i) {
        const osuma& a = osut[i];
        // Rows describe the pair from A's side and need A's time and a class.
        if (a.aikatauluID <= 0 || a.ryhmanID.empty())
            continue;
        auto lisaa = [&](const osuma& b, const std::string& tyyppi) {
            const int32_t eka = a.ryhmanID.front();
            rivit.push_back({aika.apunimi(a.aikatauluID),
                             eka > 0 ? ryh.nimi(eka) : ope.nimi(a.opettajanID), tyyppi,
                             aine.nimi(a.aineenID), aine.nimi(b.aineenID)});
        };
        aineittain.kayLaheiset(i, [&](size_t j) {
            const osuma& b = osut[j];
            // Only periods of one block are tested as a block; periods of two
            // blocks of a course are compared like single lessons.
            if (a.tuntiaKerrallaan > 1.0 && lohkot.samassa(i, j)) {
                const int64_t aikaEro = std::llabs(int64_t{a.aikatauluID} - b.aikatauluID);
                const int64_t idEro = std::llabs(int64_t{a.osumaID} - b.osumaID);
                const bool vierekkain =
                    aikaEro == idEro && paivat.samaPaiva(a.aikatauluID, b.aikatauluID);
                if (!vierekkain)
                    lisaa(b, tyypit.huonoKaksoistunti);
                else if (a.paikanID != b.paikanID)
                    lisaa(b, tyypit.eriTiloissa);
            } else if (paivat.samaPaiva(a.aikatauluID, b.aikatauluID)) {
                lisaa(b, tyypit.samanaPaivana);
            }
        });
    }
    return rivit;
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
