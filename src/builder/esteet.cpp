// What keeps a school from ever being finished, found from the courses
// before a build: more lessons than free periods, more blocks than days
// under the one-day rule, a block that fits no day or only across lunch.
#include "builder/jaaneet.h"
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <set>
#include <unordered_map>

void Laadinta::ilmoitaEsteet()
{
    if (!tarkkailija_)
        return;
    std::set<int32_t> kaytettavat, paivat;
    for (size_t k = 0; k < jaksot_.size(); ++k)
        if (jaksot_[k].kaytettava) {
            kaytettavat.insert(int32_t(k) + 1);
            paivat.insert(jaksot_[k].paiva);
        }

    std::unordered_map<int32_t, int64_t> opeTarve, ryhmaTarve, tilaTarve;
    for (const opetusaine& a : app_.aineet) {
        const double pituus = a.montaTuntiaKerralla(), kerrat = a.montaKertaaViikossa();
        // Courses that placement creation leaves out are reported already.
        if (a.ryhmanID.empty() || pituus < 1.0 || pituus != double(int64_t(pituus)) || kerrat < 1.0)
            continue;
        const int64_t tunnit = int64_t(kerrat) * int64_t(pituus);
        if (app_.tutkiOpeVaraukset && aineenOpettaja(a) > 0)
            opeTarve[aineenOpettaja(a)] += tunnit;
        if (app_.tutkiRyhmaVaraukset)
            for (int32_t g : std::set<int32_t>(a.ryhmanID.begin(), a.ryhmanID.end()))
                if (g > 0)
                    ryhmaTarve[g] += tunnit;
        if (app_.tutkiTilaVaraukset && a.erityistilaID > 0)
            tilaTarve[a.erityistilaID] += tunnit;

        if (app_.vainPerakkaisTunnit && kerrat > 1.0 && int64_t(kerrat) > int64_t(paivat.size()))
            tarkkailija_->eiValmistu(a.nimi, ValmistumisEste::liikaaKertoja);
        bool mahtuu = false, yliLounaan = false;
        for (int32_t t = 1; t <= int32_t(jaksot_.size()) && !mahtuu; ++t) {
            mahtuu = lohkoMahtuu(jaksot_, t, int32_t(pituus) - 1);
            yliLounaan = yliLounaan || lohkoMahtuuYliLounaan(jaksot_, t, int32_t(pituus) - 1);
        }
        // A block that a day would hold but for its lunch break is told so.
        if (!mahtuu && !jaksot_.empty())
            tarkkailija_->eiValmistu(a.nimi, yliLounaan ? ValmistumisEste::lounasKatkaisee
                                                        : ValmistumisEste::liianPitkaJakso);
    }

    auto vertaa = [&](const std::vector<resurssi>& lista,
                      const std::unordered_map<int32_t, int64_t>& tarve, ValmistumisEste syy) {
        std::set<int32_t> nahdyt;
        for (const resurssi& r : lista) {
            auto it = tarve.find(r.idnro);
            if (it == tarve.end() || !nahdyt.insert(r.idnro).second)
                continue;
            std::set<int32_t> varatut;
            for (int32_t t : r.varatutAjat)
                if (kaytettavat.count(t))
                    varatut.insert(t);
            if (it->second > int64_t(kaytettavat.size() - varatut.size()))
                tarkkailija_->eiValmistu(r.nimi, syy);
        }
    };
    vertaa(app_.opet, opeTarve, ValmistumisEste::opettajallaLiikaa);
    vertaa(app_.ryh, ryhmaTarve, ValmistumisEste::ryhmallaLiikaa);
    vertaa(app_.tilat, tilaTarve, ValmistumisEste::tilallaLiikaa);
}
