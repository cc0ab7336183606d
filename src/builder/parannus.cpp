// Improvement steps from the accepted timetable. Every other step, drawn at
// random, is a chain swap: a weak block moves to another of its starts and
// the blocks of its classes there trade places with it. The other steps take
// a few weak blocks (or one class's whole day) apart and put them back with
// the repair draw; while blocks are without a time, now and then a step tries
// to place one of them instead. The gap and morning passes then run on the
// classes the draw touched. A step that leaves a class fewer days with a
// lesson is taken back unscored; any other is rescored where it changed and
// kept when the goodness sum did not fall, or when it placed a block.
#include "builder/parannus.h"
#include "builder/arpoja.h"
#include "builder/korjaaja.h"
#include "builder/laadinta.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace
{

constexpr double askelKokoKatto = 100.0;
// One step in this many is a chain swap of two lesson times.
constexpr int32_t ketjuVali = 2;
// While lessons are without a time, one step in this many tries to place one.
constexpr int64_t sijoitusVali = 10;

// The lessons with a time, at least 1.
double ajallisia(const std::vector<osuma>& osut)
{
    return double(
        std::max<size_t>(1, size_t(std::count_if(osut.begin(), osut.end(), [](const osuma& o) {
                             return o.aikatauluID >= 1;
                         }))));
}

} // namespace

void Laadinta::asetaParannusEra(int64_t askelia, double sekunteja)
{
    eranAskeleet_ = std::max<int64_t>(1, askelia);
    eranSekunnit_ = sekunteja;
}

bool Laadinta::valmisteleParannus()
{
    auto& osut = app_.osut;
    // Kept tables serve only while nothing but the steps changed the timetable.
    if (parannus_) {
        bool sama = parannus_->ajat.size() == osut.size();
        for (size_t i = 0; sama && i < osut.size(); ++i)
            sama = osut[i].aikatauluID == parannus_->ajat[i] &&
                   osut[i].terveys == parannus_->arvot[i] && !osut[i].manualSiirto;
        if (sama)
            return true;
        parannus_.reset();
    }
    if (osut.empty() || app_.aineet.empty() || app_.tuntiajat.empty() ||
        (!app_.tutkiOpeVaraukset && !app_.tutkiRyhmaVaraukset))
        return false;
    Ajanotto ajanotto(ajat_.valmistelu);
    const TiiviitRivit& rivit = tiiviitRivit();
    if (!korjaaja_) {
        korjaaja_ = teeKorjaaja(app_, rivit, jaksot_);
        tila_.ilmanAlkua = korjaaja_->ilmanAlkua();
    }
    if (!korjaaja_->lueAjat())
        return false;
    if (!aloitaOsaPisteytys())
        return false;
    ParannusTila& t = *parannus_;
    t.taulut.rakenna(osut, rivit, int32_t(app_.tuntiajat.size()));
    t.leima.assign(size_t(korjaaja_->lohkoja()), 0);
    t.ryhmaValittu.assign(size_t(rivit.ryhma.maara()), 0);
    t.ryhmaId.assign(size_t(rivit.ryhma.maara()), 0);
    for (int32_t id : rivit.ryhmaIdt)
        t.ryhmaId[size_t(rivit.ryhma.loyda(id))] = id;
    t.paivat.laske(rivit, osut, jaksot_);
    t.jaaneet = korjaaja_->jaaneetLohkot();
    return true;
}

bool Laadinta::aloitaOsaPisteytys()
{
    parannus_.reset();
    if (app_.osut.empty() || app_.tuntiajat.empty() ||
        (!app_.tutkiOpeVaraukset && !app_.tutkiRyhmaVaraukset))
        return false;
    // A full rescore first: it takes the hand-moved marks, and its scores
    // are the ones the kept terms reproduce.
    tila_.virheessa = false;
    annaTerveysLuvut();
    if (tila_.virheessa || pysaytetty())
        return false;
    parannus_ = std::make_shared<ParannusTila>();
    rakennaOsaPisteet();
    return true;
}

bool Laadinta::parannusLooppi()
{
    aloitaVaihe();
    bool valmis = false;
    suojaa("par", [&] { valmis = valmisteleParannus(); });
    if (!valmis) {
        parannus_.reset();
        tila_.tyoKaynnissa = false;
        return false;
    }
    tilaksi(TilaSana::optimoin, " ..");
    Arpoja arpoja(sukupolvenSiemen(tila_.siemen, tila_.arvonnat++));
    const double n = double(app_.osut.size());
    // The limit is reached by the mean over the lessons with a time.
    double mitattavia = ajallisia(app_.osut);
    // A step takes apart a 40th of the placements at first, but never more
    // than the first step nor than askelKokoKatto blocks. Unbounded, k grows
    // on every kept step until each one redraws the whole weak quarter at a
    // generation's cost; and on a large school steps of a thousand blocks
    // are kept often enough to hold k there, where the mean barely rises.
    askelKokoEnintaan_ = std::clamp(n / 40.0, 1.0, askelKokoKatto);
    tila_.askelKoko = std::clamp(tila_.askelKoko > 0 ? tila_.askelKoko : askelKokoEnintaan_, 1.0,
                                 askelKokoEnintaan_);
    using kello = std::chrono::steady_clock;
    const auto alku = kello::now();
    bool vika = false;
    for (int64_t s = 0; s < eranAskeleet_ && !vika && !tila_.virheessa; ++s) {
        if (pysaytetty() || (double(parannus_->summa) / mitattavia >= tila_.terveysraja &&
                             (parannus_->jaaneet.empty() || jaaneetLoppuun(tila_))))
            break;
        if (eranSekunnit_ > 0 &&
            std::chrono::duration<double>(kello::now() - alku).count() >= eranSekunnit_)
            break;
        vika = true;
        const size_t jaaneetEnnen = parannus_->jaaneet.size();
        suojaa("par", [&] {
            parannusAskel(arpoja);
            vika = false;
        });
        if (parannus_->jaaneet.size() != jaaneetEnnen)
            mitattavia = ajallisia(app_.osut);
    }
    ParannusTila& t = *parannus_;
    t.ajat.resize(app_.osut.size());
    t.arvot.resize(app_.osut.size());
    for (size_t i = 0; i < app_.osut.size(); ++i) {
        t.ajat[i] = app_.osut[i].aikatauluID;
        t.arvot[i] = app_.osut[i].terveys;
    }
    if (vika) {
        // A step that broke off leaves its tables in doubt: the next batch
        // works them out afresh.
        parannus_.reset();
        tila_.virheessa = true;
    }
    tila_.ajatosumillevalmis = true;
    listaa();
    return true;
}

namespace
{

// The highest score of the worst quarter of the lessons: from the count of
// the scores, or, for scores beyond it, by a selection.
void paivitaHeikkoRaja(ParannusTila& t, const std::vector<osuma>& osut)
{
    t.rajaVanha = false;
    if (t.jakauma.arvoSijalla(t.heikkoRaja))
        return;
    std::vector<int32_t>& arvot = t.uudelleen;
    arvot.resize(osut.size());
    for (size_t i = 0; i < osut.size(); ++i)
        arvot[i] = osut[i].terveys;
    const auto kohta = arvot.begin() + std::ptrdiff_t(arvot.size() / 4);
    std::nth_element(arvot.begin(), kohta, arvot.end());
    t.heikkoRaja = *kohta;
}

// The choice of one step's blocks, marked in the step's stamp.
struct Irrotus {
    ParannusTila& t;
    Korjaaja& kj;
    const TiiviitRivit& rivit;
    const std::vector<osuma>& osut;
    const std::vector<JaksonTiedot>& jaksot;
    Arpoja& arpoja;
    std::vector<int32_t>& irti;

    bool heikko(int32_t b) const
    {
        const Lohko& L = kj.lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k)
            if (osut[size_t(L.alku + k)].terveys <= t.heikkoRaja)
                return true;
        return false;
    }
    // Blocks drawn evenly until one holds a weak lesson.
    int32_t arvoHeikko()
    {
        const int32_t B = kj.lohkoja();
        for (int yritys = 0; yritys < 64; ++yritys) {
            const int32_t b = arpoja.valilta(B) - 1;
            if (t.leima[size_t(b)] != t.leimaNyt && kj.siirrettava(b) && heikko(b))
                return b;
        }
        return -1;
    }
    void ota(int32_t b)
    {
        t.leima[size_t(b)] = t.leimaNyt;
        irti.push_back(b);
    }
    // Block b and the whole day of one of its classes; false when its
    // first lesson has no class row.
    bool otaRyhmanPaiva(int32_t b)
    {
        const int32_t i = kj.lohko(b).alku;
        std::vector<int32_t>& ryhmat = t.uudelleen;
        ryhmat.clear();
        for (int32_t g : rivit.ryhmaRivit[size_t(i)])
            if (g >= 0)
                ryhmat.push_back(g);
        if (ryhmat.empty())
            return false;
        const int32_t g = ryhmat[size_t(arpoja.valilta(int32_t(ryhmat.size())) - 1)];
        const int32_t paiva = jaksot[size_t(osut[size_t(i)].aikatauluID - 1)].paiva;
        ota(b);
        for (int32_t j : rivit.ryhmanOsut[size_t(g)]) {
            const int32_t aika = osut[size_t(j)].aikatauluID;
            const int32_t c = kj.osumanLohko(j);
            if (aika >= 1 && jaksot[size_t(aika - 1)].paiva == paiva &&
                t.leima[size_t(c)] != t.leimaNyt && kj.siirrettava(c))
                ota(c);
        }
        return true;
    }
};

} // namespace

void Laadinta::valitseIrrotettavat(Arpoja& arpoja, std::vector<int32_t>& irti)
{
    ParannusTila& t = *parannus_;
    irti.clear();
    if (t.rajaVanha)
        paivitaHeikkoRaja(t, app_.osut);
    if (++t.leimaNyt == 0) {
        std::fill(t.leima.begin(), t.leima.end(), 0);
        t.leimaNyt = 1;
    }
    Irrotus valinta{t, *korjaaja_, *rivit_, app_.osut, jaksot_, arpoja, irti};
    if (arpoja.valilta(2) == 1) {
        // The whole day of one class of a weak block.
        const int32_t b = valinta.arvoHeikko();
        if (b < 0)
            return;
        if (valinta.otaRyhmanPaiva(b))
            return;
        valinta.ota(b);
    }
    const int32_t k = std::max(1, int32_t(tila_.askelKoko));
    while (int32_t(irti.size()) < k) {
        const int32_t b = valinta.arvoHeikko();
        if (b < 0)
            break;
        valinta.ota(b);
    }
}

// The pass tables follow the blocks a step touched: their placements out
// of their periods (lisaa false) or into them.
void Laadinta::paivitaTaulut(bool lisaa)
{
    ParannusTila& t = *parannus_;
    for (int32_t b : t.lohkot) {
        const Lohko& L = korjaaja_->lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k) {
            const size_t i = size_t(L.alku + k);
            t.taulut.v.merkitseOsuma(*rivit_, i, app_.osut[i].aikatauluID, lisaa ? 1 : -1);
        }
    }
}

namespace
{

// The draw's moves into the pass tables: each touched block out of its
// period before and into its period now.
void merkitseArvonnanSiirrot(ParannusTila& t, const Korjaaja& kj, const TiiviitRivit& rivit,
                             const std::vector<osuma>& osut)
{
    for (const auto& [b, ennen] : kj.muutokset()) {
        const Lohko& L = kj.lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k) {
            const size_t i = size_t(L.alku + k);
            t.taulut.v.merkitseOsuma(rivit, i, ennen >= 1 ? ennen + k : 0, -1);
            t.taulut.v.merkitseOsuma(rivit, i, osut[i].aikatauluID, 1);
        }
    }
}

// The classes of the touched blocks, by ascending id and marked by row.
void valitseKosketutRyhmat(ParannusTila& t, const Korjaaja& kj, const TiiviitRivit& rivit)
{
    t.ryhmaIdt.clear();
    for (const auto& [b, ennen] : kj.muutokset()) {
        const Lohko& L = kj.lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k)
            for (int32_t g : rivit.ryhmaRivit[size_t(L.alku + k)])
                if (g >= 0 && t.ryhmaId[size_t(g)] > 0 && !t.ryhmaValittu[size_t(g)]) {
                    t.ryhmaValittu[size_t(g)] = 1;
                    t.ryhmaIdt.push_back(t.ryhmaId[size_t(g)]);
                }
    }
    std::sort(t.ryhmaIdt.begin(), t.ryhmaIdt.end());
}

// The touched blocks and their placements, for the rescore and the undo.
void keraaSiirretyt(ParannusTila& t, const Korjaaja& kj)
{
    t.lohkot.clear();
    t.siirretyt.clear();
    for (const auto& [b, ennen] : kj.muutokset()) {
        t.lohkot.push_back(b);
        const Lohko& L = kj.lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k)
            t.siirretyt.push_back(L.alku + k);
    }
}

} // namespace

// The gap and morning passes on the classes of the touched blocks; the
// blocks they move join the draw's list of touched blocks.
void Laadinta::ajaAskeleenHypyt()
{
    ParannusTila& t = *parannus_;
    Korjaaja& kj = *korjaaja_;
    const TiiviitRivit& rivit = *rivit_;
    valitseKosketutRyhmat(t, kj, rivit);
    t.loki.clear();
    siirtoLoki_ = &t.loki;
    {
        Ajanotto a(ajat_.aukot);
        hyppySarja(0, rivit, t.ryhmaIdt, &t.taulut, &t.ryhmaValittu);
    }
    if (app_.painota_aamua) {
        Ajanotto a(ajat_.aamu);
        hyppySarja(1, rivit, t.ryhmaIdt, &t.taulut, &t.ryhmaValittu);
    }
    siirtoLoki_ = nullptr;
    for (int32_t id : t.ryhmaIdt)
        t.ryhmaValittu[size_t(rivit.ryhma.loyda(id))] = 0;
    if (!t.loki.empty()) {
        t.lohkot.clear();
        for (const auto& [i, ennen] : t.loki)
            t.lohkot.push_back(kj.osumanLohko(i));
        std::sort(t.lohkot.begin(), t.lohkot.end());
        t.lohkot.erase(std::unique(t.lohkot.begin(), t.lohkot.end()), t.lohkot.end());
        kj.seuraaSiirtoja(t.lohkot);
    }
}

void Laadinta::peruArvonta()
{
    Ajanotto a(ajat_.peruutus);
    paivitaTaulut(false);
    korjaaja_->peru();
    paivitaTaulut(true);
}

// The blocks of one step: a weak block for a chain swap, else those
// valitseIrrotettavat() takes apart; false when there are none.
bool Laadinta::valitseAskeleelle(Arpoja& arpoja, bool ketju, int32_t& ketjunLohko)
{
    ParannusTila& t = *parannus_;
    Ajanotto a(ajat_.valinta);
    if (!ketju) {
        valitseIrrotettavat(arpoja, t.irti);
        return !t.irti.empty();
    }
    t.irti.clear();
    if (t.rajaVanha)
        paivitaHeikkoRaja(t, app_.osut);
    if (++t.leimaNyt == 0) {
        std::fill(t.leima.begin(), t.leima.end(), 0);
        t.leimaNyt = 1;
    }
    Irrotus valinta{t, *korjaaja_, *rivit_, app_.osut, jaksot_, arpoja, t.irti};
    ketjunLohko = valinta.arvoHeikko();
    return ketjunLohko >= 0;
}

Laadinta::AskeleenLoppu Laadinta::askella(Arpoja& arpoja)
{
    ParannusTila& t = *parannus_;
    Korjaaja& kj = *korjaaja_;
    // Now and then a step tries to place a block without a time; a timetable
    // with none takes no random number for it.
    const bool sijoitus = !t.jaaneet.empty() && --t.askeliaSijoitukseen <= 0;
    // Every other step swaps two lesson times of a weak block's classes.
    const bool ketju = !sijoitus && arpoja.valilta(ketjuVali) == 1;
    int32_t ketjunLohko = -1;
    if (sijoitus) {
        t.askeliaSijoitukseen = sijoitusVali;
        t.irti.assign(1, t.jaaneet[size_t(arpoja.valilta(int32_t(t.jaaneet.size())) - 1)]);
    } else if (!valitseAskeleelle(arpoja, ketju, ketjunLohko)) {
        return AskeleenLoppu::eiSiirtoa;
    }
    // The tables lose the chosen blocks before the draw; the draw's moves
    // are then entered from its list of touched blocks. A swap that cannot
    // be made changes nothing and says nothing of the step's size.
    bool arvottu;
    {
        Ajanotto a(ajat_.arvonta);
        arvottu = ketju ? kj.vaihdaKetju(ketjunLohko, arpoja) : kj.korjaa(t.irti, arpoja);
    }
    if (!arvottu)
        return ketju ? AskeleenLoppu::eiSiirtoa : AskeleenLoppu::hylatty;
    merkitseArvonnanSiirrot(t, kj, *rivit_, app_.osut);
    ajaAskeleenHypyt();
    keraaSiirretyt(t, kj);

    const int64_t ennen = t.summa;
    // A step that empties a class's day is taken back unscored.
    const bool paivatPysyvat = t.paivat.kirjaa(kj, *rivit_, app_.osut, jaksot_);
    if (paivatPysyvat)
        pisteytaSiirretyt(t.siirretyt);
    // A block placed is kept whatever its score: fewer lessons without a
    // time come first.
    if (paivatPysyvat && (t.summa >= ennen || sijoitus)) {
        kj.hyvaksy();
        t.paivat.hyvaksy();
        t.rajaVanha = t.rajaVanha || t.summa != ennen;
        if (sijoitus)
            t.jaaneet = kj.jaaneetLohkot();
        return AskeleenLoppu::hyvaksytty;
    }
    peruArvonta();
    t.paivat.peru();
    if (paivatPysyvat)
        peruPisteytys(t.siirretyt, ennen);
    return AskeleenLoppu::hylatty;
}

void Laadinta::parannusAskel(Arpoja& arpoja)
{
    ++ajat_.askeleet;
    const AskeleenLoppu loppu = askella(arpoja);
    // A kept step lets the next take more blocks apart, a turned-down one
    // fewer.
    if (loppu == AskeleenLoppu::hyvaksytty) {
        ++ajat_.hyvaksytyt;
        tila_.askelKoko = std::min(tila_.askelKoko * 1.25, askelKokoEnintaan_);
    } else if (loppu == AskeleenLoppu::hylatty) {
        tila_.askelKoko = std::max(1.0, tila_.askelKoko * 0.95);
    }
    if (tarkistaAskeleet_) {
        if (const std::string ero = tarkista(); !ero.empty()) {
            virheeksi("self-check after step " + std::to_string(ajat_.askeleet) + ": " + ero);
            tila_.virheessa = true;
        }
    }
}
