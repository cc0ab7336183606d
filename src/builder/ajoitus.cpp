// One generation of time assignment: unplace the weak placements, fill the
// occupancy tables, draw a free period for every unplaced placement or block,
// then the gap passes, the rescoring and the listing.
#include "builder/arpoja.h"
#include "builder/korjaaja.h"
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

int32_t rajaKokonaislukuna(double raja)
{
    if (!(raja == raja))
        return 0;
    double t = std::trunc(raja);
    t = std::clamp(t, double(std::numeric_limits<int32_t>::min()),
                   double(std::numeric_limits<int32_t>::max()));
    return int32_t(t);
}

// Per class row: its days with a lesson when the placements stand at `ajat`.
std::vector<int32_t> ryhmienPaivat(const TiiviitRivit& rivit, const std::vector<int32_t>& ajat,
                                   const std::vector<JaksonTiedot>& jaksot)
{
    int32_t leveys = 1;
    for (const JaksonTiedot& j : jaksot)
        leveys = std::max(leveys, j.paivaNro + 1);
    const size_t ryhmia = size_t(rivit.ryhma.maara());
    std::vector<uint8_t> kaytossa(ryhmia * size_t(leveys), 0);
    std::vector<int32_t> paivia(ryhmia, 0);
    for (size_t i = 0; i < ajat.size() && i < rivit.ryhmaRivit.size(); ++i) {
        if (ajat[i] < 1 || size_t(ajat[i]) > jaksot.size())
            continue;
        const int32_t d = jaksot[size_t(ajat[i] - 1)].paivaNro;
        for (int32_t g : rivit.ryhmaRivit[i])
            if (g >= 0 && !kaytossa[size_t(g * leveys + d)]) {
                kaytossa[size_t(g * leveys + d)] = 1;
                ++paivia[size_t(g)];
            }
    }
    return paivia;
}

// Once the run has listed a mean at the warm-up's limit, where a build to
// that limit ends, a generation that leaves a class fewer days with a lesson
// than it began with is taken back, as the improvement steps are: a higher
// limit never buys its points with a class's empty day.
bool vieLuokanPaivan(const LaadinnanTila& tila, const TiiviitRivit* rivit,
                     const std::vector<osuma>& osut, const AikaKuva& alussa,
                     const std::vector<JaksonTiedot>& jaksot)
{
    if (!tila.paras.on || tila.paras.keskiarvo < lammityksenRaja || !rivit)
        return false;
    std::vector<int32_t> nyt(osut.size());
    for (size_t i = 0; i < nyt.size(); ++i)
        nyt[i] = osut[i].aikatauluID;
    const std::vector<int32_t> ennen = ryhmienPaivat(*rivit, alussa.aika, jaksot);
    const std::vector<int32_t> jalkeen = ryhmienPaivat(*rivit, nyt, jaksot);
    for (size_t g = 0; g < ennen.size(); ++g)
        if (jalkeen[g] < ennen[g])
            return true;
    return false;
}

} // namespace

int32_t lammitysIlmanParasta(size_t osumia)
{
    constexpr size_t odotus = 20 * 500; // placements redrawn while waiting
    return int32_t(std::clamp<size_t>(odotus / std::max<size_t>(osumia, 1), 5, 20));
}

void Laadinta::ajatosumilleLooppi()
{
    if (tila_.lammitysOhi) {
        if (parannusLooppi())
            return;
        // No complete timetable to improve: warm-up generations again.
        tila_.lammitysOhi = false;
        tila_.ilmanUuttaParasta = 0;
        tila_.lammityksenVertailu = tila_.paras.keskiarvo;
        tila_.lammityksenJaaneet = tila_.paras.jaaneita;
    }
    const bool oliParas = tila_.paras.on;
    sukupolvi();
    if (tila_.virheessa || pysaytetty())
        return;
    const bool uusiParas =
        tila_.paras.on &&
        (!oliParas || tila_.paras.jaaneita < tila_.lammityksenJaaneet ||
         tila_.paras.keskiarvo >= tila_.lammityksenVertailu + lammityksenParannusVahintaan);
    if (uusiParas) {
        tila_.lammityksenVertailu = tila_.paras.keskiarvo;
        tila_.lammityksenJaaneet = tila_.paras.jaaneita;
    }
    tila_.ilmanUuttaParasta = uusiParas ? 0 : tila_.ilmanUuttaParasta + 1;
    if (tila_.ilmanUuttaParasta >= lammitysIlmanParasta(app_.osut.size())) {
        tila_.lammitysOhi = true;
        tila_.ilmanUuttaParasta = 0;
        // The steps start from the best timetable the warm-up found.
        if (tila_.listattu)
            palautaParas(app_.osut, tila_);
    }
}

// The flags of a step that has begun and has listed nothing yet.
void Laadinta::aloitaVaihe()
{
    tila_.ajatosumillevalmis = false;
    tila_.tyoKaynnissa = true;
    tila_.loppurutistustehty = false;
    tila_.listausvalmis = false;
    tila_.lukkarinLuontiEpaOnnistui = false;
    tila_.virheessa = false;
    tila_.hyvyyslukema = 0.0;
    tila_.listattu = false;
}

// The draw of a generation: unplace the weak, fill the tables, draw the
// periods. A fault puts back the timetable the generation started from.
Arvonta Laadinta::arvoSukupolvenAjat(Arpoja& arpoja, const AikaKuva& alussa)
{
    auto& osut = app_.osut;
    const double raja = tila_.terveysraja;
    Arvonta tulos = Arvonta::onnistui;
    try {
        if (!osut.empty() && !app_.aineet.empty()) {
            if (app_.tuntiajat.empty())
                throw std::invalid_argument("The week has no periods: nothing can be placed.");
            {
                Ajanotto a(ajat_.unplace);
                nollaaEpaTerveet(rajaKokonaislukuna(std::min(raja, lammityksenRaja)));
            }
            tilaksi(TilaSana::ajoitan, " .");
            {
                Ajanotto a(ajat_.tables);
                const TiiviitRivit& rivit = tiiviitRivit();
                if (!korjaaja_) {
                    korjaaja_ = teeKorjaaja(app_, rivit, jaksot_);
                    tila_.ilmanAlkua = korjaaja_->ilmanAlkua();
                }
            }
            tilaksi(TilaSana::ajoitan, " .....");
            Ajanotto a(ajat_.draws);
            const int32_t alussaJaaneita = jaaneitaAikoina(alussa.aika, tila_);
            tulos = arvoAjatKorjaten(*korjaaja_, arpoja, lopeta_, tarkkailija_, alussaJaaneita > 0);
            // A draw that could not place every block goes on from the most
            // it placed, unless that is less than the generation began with.
            if (tulos == Arvonta::osittain)
                tulos = jaaneita(osut, tila_) <= alussaJaaneita ? Arvonta::onnistui
                                                                : Arvonta::epaonnistui;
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
    return tulos;
}

// After a successful draw: the gap and morning passes, the rescore and the
// listing. A stop during the passes gives back the start.
void Laadinta::viimeisteleSukupolvi(const AikaKuva& alussa)
{
    tilaksi(TilaSana::onnistui, "");
    tilaksi(TilaSana::optimoin, " ..");
    if (!pysaytetty())
        hyppyOptimointi(0);
    if (app_.painota_aamua) {
        tilaksi(TilaSana::optimoin, " ...");
        if (!pysaytetty())
            hyppyOptimointi(1);
    }
    tilaksi(TilaSana::optimoin, " ....");
    if (pysaytetty()) {
        alussa.palauta(app_.osut);
        tila_.lukkarinLuontiEpaOnnistui = false;
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
        return;
    }
    if (vieLuokanPaivan(tila_, rivit_.get(), app_.osut, alussa, jaksot_)) {
        // Taken back, scores and all: nothing to rescore.
        alussa.palauta(app_.osut);
        listaa();
        return;
    }
    annaTerveysLuvut();
    if (!pysaytetty()) {
        listaa();
    } else {
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
    }
}

void Laadinta::sukupolvi()
{
    auto& osut = app_.osut;
    parannus_.reset(); // the draw refills the tables the steps kept
    aloitaVaihe();
    tilaksi(TilaSana::tyhja, "");
    Arpoja arpoja(sukupolvenSiemen(tila_.siemen, tila_.arvonnat++));
    AikaKuva alussa;
    alussa.ota(osut);

    const Arvonta tulos = arvoSukupolvenAjat(arpoja, alussa);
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
        // The timetable it started from comes back with its own scores, so
        // there is nothing to rescore.
        alussa.palauta(osut);
        tila_.lukkarinLuontiEpaOnnistui = true;
        tilaksi(TilaSana::epaonnistui, "");
        tila_.listausvalmis = true;
        tila_.tyoKaynnissa = false;
        return;
    }
    viimeisteleSukupolvi(alussa);
}
