// One generation of time assignment: unplace the weak placements, fill the
// occupancy tables, draw a free period for every unplaced placement or block,
// then the gap passes, the rescoring and the listing.
#include "builder/arpoja.h"
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace
{

// What a generation must be able to put back: the periods, scores and
// weekday texts as they stood when it began.
struct Lahtotila {
    std::vector<int32_t> aika, terveys;
    std::vector<std::string> paiva;
    explicit Lahtotila(const std::vector<osuma>& osut)
    {
        for (const osuma& o : osut) {
            aika.push_back(o.aikatauluID);
            terveys.push_back(o.terveys);
            paiva.push_back(o.viikonpaiva);
        }
    }
    void palauta(std::vector<osuma>& osut) const
    {
        for (size_t i = 0; i < osut.size() && i < aika.size(); ++i) {
            osut[i].aikatauluID = aika[i];
            osut[i].terveys = terveys[i];
            osut[i].viikonpaiva = paiva[i];
        }
    }
};

int32_t rajaKokonaislukuna(double raja)
{
    if (!(raja == raja))
        return 0;
    double t = std::trunc(raja);
    t = std::clamp(t, double(std::numeric_limits<int32_t>::min()),
                   double(std::numeric_limits<int32_t>::max()));
    return int32_t(t);
}

enum class Arvonta { onnistui, epaonnistui, pysaytetty };

// Placement i at period t, in the tables of the bookings the options test
// only: a table left empty never makes anyone busy.
void merkitseTestattavat(Varaukset& v, const TiiviitRivit& rivit, const AppData& app, size_t i,
                         int32_t t)
{
    if (app.tutkiOpeVaraukset)
        v.ope.merkitse(rivit.opeRivi[i], t);
    if (app.tutkiRyhmaVaraukset)
        for (int32_t g : rivit.ryhmaRivit[i])
            v.ryhma.merkitse(g, t);
    if (app.tutkiTilaVaraukset)
        v.tila.merkitse(rivit.tilaRivi[i], t);
}

} // namespace

// The draws of one generation over placements 0..u. Returns how it ended.
static Arvonta arvoAjat(AppData& app, const TiiviitRivit& rivit, Varaukset& v,
                        const std::vector<JaksonTiedot>& jaksot, double raja, Arpoja& arpoja,
                        std::unordered_map<int32_t, std::unordered_set<int32_t>>& aineenPaivat,
                        const std::atomic<bool>* lopeta, LaadinnanTarkkailija* tarkkailija)
{
    auto& osut = app.osut;
    const int32_t u = int32_t(osut.size()) - 1;
    const int32_t P = int32_t(app.tuntiajat.size());
    auto seis = [lopeta] { return lopeta && lopeta->load(std::memory_order_relaxed); };
    std::vector<int32_t> kokeilematta;
    for (int32_t i = 0; i <= u; ++i) {
        osuma& o = osut[size_t(i)];
        if (tarkkailija && i % 600 == 0)
            tarkkailija->edistyminen(i == u ? 300 : 0, 300);
        if (!(double(o.terveys) <= raja))
            continue;
        if (seis())
            return Arvonta::pysaytetty;

        // The block that starts here: placements i..i+lisa, by position.
        int32_t lisa = 0;
        if (o.yhteistunnitSeuraava > 0) {
            for (int32_t ketju = 1;; ++ketju) {
                if (ketju > 500)
                    return Arvonta::epaonnistui;
                ++lisa;
                if (i + lisa > u)
                    throw std::out_of_range(" i=" + std::to_string(i));
                if (osut[size_t(i + lisa)].yhteistunnitSeuraava == 0)
                    break;
            }
        }
        const bool paivasaanto = app.vainPerakkaisTunnit && o.kertaaViikossa > 1.0;
        auto& kaytetyt = aineenPaivat[o.aineenID];

        kokeilematta.resize(size_t(P));
        for (int32_t t = 1; t <= P; ++t)
            kokeilematta[size_t(t - 1)] = t;
        int32_t valittu = 0;
        for (int32_t yritys = 1; valittu == 0; ++yritys) {
            if (seis())
                return Arvonta::pysaytetty;
            if (yritys > 1000 || kokeilematta.empty())
                return Arvonta::epaonnistui;
            size_t kohta = size_t(arpoja.valilta(int32_t(kokeilematta.size())) - 1);
            const int32_t t = kokeilematta[kohta];
            kokeilematta[kohta] = kokeilematta.back();
            kokeilematta.pop_back();

            const JaksonTiedot& j = jaksot[size_t(t - 1)];
            // One lesson of a course a day: a day that the course already
            // holds rejects a single lesson; a block that fits is let be.
            if (paivasaanto && lisa == 0 && kaytetyt.count(j.paiva))
                continue;
            if (lisa > 0) {
                if (t + lisa > P)
                    continue;
                // Not across the lunch break, and never across two days.
                if (j.numero + lisa > j.ennenLounasta && j.numero < j.lounaanJalkeen)
                    continue;
                if (jaksot[size_t(t + lisa - 1)].paiva != j.paiva)
                    continue;
            }
            bool vapaa = true;
            for (int32_t k = 0; k <= lisa && vapaa; ++k)
                vapaa = !v.varattu(rivit, size_t(i + k), t + k);
            if (vapaa)
                valittu = t;
        }

        for (int32_t k = 0; k <= lisa; ++k) {
            merkitseTestattavat(v, rivit, app, size_t(i + k), valittu + k);
            osut[size_t(i + k)].aikatauluID = valittu + k;
        }
        kaytetyt.insert(jaksot[size_t(valittu - 1)].paiva);
        i += lisa;
    }
    return Arvonta::onnistui;
}

void Laadinta::ajatosumilleLooppi()
{
    auto& osut = app_.osut;
    tila_.ajatosumillevalmis = false;
    tila_.tyoKaynnissa = true;
    tila_.loppurutistustehty = false;
    tila_.listausvalmis = false;
    tila_.lukkarinLuontiEpaOnnistui = false;
    tila_.virheessa = false;
    tila_.hyvyyslukema = 0.0;
    tila_.listattu = false;
    tilaksi(TilaSana::tyhja, "");
    Arpoja arpoja(sukupolvenSiemen(tila_.siemen, tila_.arvonnat++));
    const Lahtotila alussa(osut);
    const double raja = tila_.terveysraja;

    Arvonta tulos = Arvonta::onnistui;
    try {
        if (!osut.empty() && !app_.aineet.empty()) {
            if (app_.tuntiajat.empty())
                throw std::invalid_argument("The week has no periods: nothing can be placed.");
            {
                Ajanotto a(ajat_.unplace);
                nollaaEpaTerveet(rajaKokonaislukuna(raja));
            }
            tilaksi(TilaSana::ajoitan, " .");
            const int32_t P = int32_t(app_.tuntiajat.size());
            TiiviitRivit rivit;
            Varaukset v;
            std::unordered_map<int32_t, std::unordered_set<int32_t>> aineenPaivat;
            {
                Ajanotto a(ajat_.tables);
                rivit = teeRivit(app_);
                v.koko(rivit, P);
                for (size_t i = 0; i < osut.size(); ++i) {
                    const osuma& o = osut[i];
                    if (!(double(o.terveys) >= raja))
                        continue;
                    if (o.aikatauluID < 0 || o.aikatauluID > P)
                        throw std::out_of_range(" i=" + std::to_string(i));
                    merkitseTestattavat(v, rivit, app_, i, o.aikatauluID);
                    // The days a course keeps count for its one-day rule.
                    if (o.aikatauluID >= 1)
                        aineenPaivat[o.aineenID].insert(jaksot_[size_t(o.aikatauluID - 1)].paiva);
                }
                v.merkitseVaratut(rivit, P, app_.tutkiOpeVaraukset, app_.tutkiRyhmaVaraukset,
                                  app_.tutkiTilaVaraukset);
            }
            tilaksi(TilaSana::ajoitan, " .....");
            Ajanotto a(ajat_.draws);
            tulos = arvoAjat(app_, rivit, v, jaksot_, raja, arpoja, aineenPaivat, lopeta_,
                             tarkkailija_);
        }
    } catch (const std::out_of_range& e) {
        alussa.palauta(osut);
        virheeksi(std::string("error oob ajatosumilleLooppi") + e.what());
        tila_.virheessa = true;
    } catch (const std::exception& e) {
        alussa.palauta(osut);
        virheeksi(e.what());
        tila_.virheessa = true;
    }
    if (tarkkailija_)
        tarkkailija_->edistyminen(0, 0);
    tila_.ajatosumillevalmis = true;

    // A stop, a fault or a failed draw gives back the timetable the
    // generation started from, hand-moved lessons and all.
    if (tila_.virheessa || tulos == Arvonta::pysaytetty) {
        if (tulos == Arvonta::pysaytetty)
            alussa.palauta(osut);
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
        return;
    }
    if (tulos == Arvonta::epaonnistui) {
        alussa.palauta(osut);
        tila_.lukkarinLuontiEpaOnnistui = true;
        tilaksi(TilaSana::epaonnistui, "");
    } else {
        tilaksi(TilaSana::onnistui, "");
        tilaksi(TilaSana::optimoin, " ..");
        if (!pysaytetty())
            hyppyOptimointi(0);
        if (app_.painota_aamua) {
            tilaksi(TilaSana::optimoin, " ...");
            if (!pysaytetty())
                hyppyOptimointi(1);
        }
    }
    tilaksi(TilaSana::optimoin, " ....");
    if (pysaytetty()) {
        alussa.palauta(osut);
        tila_.lukkarinLuontiEpaOnnistui = false;
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
        return;
    }
    annaTerveysLuvut();
    if (!tila_.lukkarinLuontiEpaOnnistui && !pysaytetty()) {
        listaa();
    } else {
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
    }
}
