// The series of gap or morning passes, and the final squeeze of a build.
#include "builder/laadinta.h"
#include "builder/sisainen.h"

#include <algorithm>

// Repeats one kind of pass while it changes the gap count, at most
// hyppykierroksiaEnintaan times: the gap pass moves lessons both ways, so a
// series could otherwise swing for ever.
void Laadinta::hyppyOptimointi(int32_t tapa)
{
    Ajanotto ajanotto(tapa == 1 ? ajat_.morning : ajat_.gaps);
    const TiiviitRivit& rivit = tiiviitRivit();
    hyppySarja(tapa, rivit, rivit.ryhmaIdt, nullptr, nullptr);
}

// The table of a series over the whole school: the gap table or the
// morning tables. False when there is nothing to do or making it failed.
bool Laadinta::teeSarjanTaulut(int32_t tapa, const TiiviitRivit& rivit, AamuTaulut& omat)
{
    const bool tehtavaa =
        !app_.osut.empty() && app_.tutkiRyhmaVaraukset &&
        (tapa == 0 ? !app_.tuntiajat.empty() : !app_.ryh.empty() && !paivat_.empty());
    bool valmis = false;
    if (tehtavaa)
        suojaa(tapa == 0 ? "tht" : "htak", [&] {
            if (tapa == 0)
                teeAukkotaulu(rivit, omat.v);
            else
                omat.rakenna(app_.osut, rivit, int32_t(app_.tuntiajat.size()));
            valmis = true;
        });
    return valmis;
}

// The gap count of each class in hand before a series' first pass, per
// class row in hypyt (-1 for a class not in hand), and their sum in
// jalkeen; false, with jalkeen 0, when a count failed.
bool Laadinta::laskeSarjanHypyt(const TiiviitRivit& rivit, const std::vector<int32_t>& ryhmaIdt,
                                bool laske, std::vector<int32_t>& hypyt, int32_t& jalkeen) const
{
    std::vector<int32_t> paikat;
    bool virhe = false;
    hypyt.assign(size_t(rivit.ryhma.maara()), -1);
    for (int32_t id : ryhmaIdt) {
        const int32_t rivi = rivit.ryhma.loyda(id);
        hypyt[size_t(rivi)] = laske && !virhe ? ryhmanHypyt(rivit, rivi, paikat) : 0;
        virhe = virhe || hypyt[size_t(rivi)] < 0;
        jalkeen += hypyt[size_t(rivi)];
    }
    if (virhe)
        jalkeen = 0;
    return !virhe;
}

// With `taulut` the passes work on those tables and only on the classes
// given (ascending ids in `ryhmaIdt`, marked by row in `valitut`); the
// gap count then covers those classes alone, which changes by the same
// amount as the whole school's.
void Laadinta::hyppySarja(int32_t tapa, const TiiviitRivit& rivit,
                          const std::vector<int32_t>& ryhmaIdt, AamuTaulut* taulut,
                          const std::vector<uint8_t>* valitut)
{
    // One table serves a whole series: every pass keeps it current.
    AamuTaulut omat;
    if (!taulut) {
        if (!teeSarjanTaulut(tapa, rivit, omat))
            return;
        taulut = &omat;
    }
    // The gap count of the classes in hand, kept per class: after a pass
    // only the classes of the lessons it moved are counted again. With
    // the classes marked in `valitut`, only the change a pass makes is
    // followed, from the classes its moves touch, and no class is counted
    // before the first pass: a step's pass moves few of its classes.
    const int32_t T = int32_t(app_.tuntiajat.size());
    const bool laske = app_.tutkiRyhmaVaraukset && T >= 1 && !app_.osut.empty();
    const bool muutoksina = valitut != nullptr;
    std::vector<int32_t> hypyt, aiemmin;
    int32_t jalkeen = 0;
    bool virhe = false;
    if (muutoksina)
        aiemmin.assign(app_.osut.size(), eiSiirretty);
    else
        virhe = !laskeSarjanHypyt(rivit, ryhmaIdt, laske, hypyt, jalkeen);
    // The last round a move touched each day; a step's morning rounds pass
    // over the days nothing touched since.
    std::vector<int32_t> paivanKierros(paivat_.size(), 0);
    SiirtoLoki* ulompi = siirtoLoki_;
    SiirtoLoki loki;
    siirtoLoki_ = &loki;
    for (int32_t kierros = 1; !pysaytetty(); ++kierros) {
        const int32_t ennen = jalkeen;
        loki.clear();
        if (tapa == 0)
            suojaa("tht", [&] { taytaHyppyTunnit(rivit, ryhmaIdt, taulut->v); });
        else if (tapa == 1)
            suojaa("htak", [&] {
                hyppytunnitAamuaKohti(rivit, *taulut, valitut, kierros,
                                      muutoksina ? &paivanKierros : nullptr);
            });
        if (ulompi)
            ulompi->insert(ulompi->end(), loki.begin(), loki.end());
        if (laske && !virhe)
            virhe = muutoksina ? !laskeHyppyjenMuutos(rivit, loki, *valitut, aiemmin, jalkeen)
                               : !laskeHypytUudelleen(rivit, loki, hypyt, jalkeen);
        if (virhe)
            jalkeen = 0;
        if (ennen == jalkeen)
            break;
        if (kierros >= hyppykierroksiaEnintaan) {
            if (tarkkailija_ && taulut == &omat)
                tarkkailija_->varoitus(LaadintaVaroitus::hyppykierrosraja, kierros);
            break;
        }
    }
    siirtoLoki_ = ulompi;
}

// Counts again the gaps of each class in hand (hypyt of 0 or more) that a
// lesson of `loki` has, once however many of the moved lessons it shares,
// and follows the change in `jalkeen`; false on a period beyond the week.
bool Laadinta::laskeHypytUudelleen(const TiiviitRivit& rivit, const SiirtoLoki& loki,
                                   std::vector<int32_t>& hypyt, int32_t& jalkeen) const
{
    std::vector<int32_t> kosketut, paikat;
    for (const auto& [i, aika] : loki)
        for (int32_t g : rivit.ryhmaRivit[size_t(i)])
            if (g >= 0 && hypyt[size_t(g)] >= 0)
                kosketut.push_back(g);
    std::sort(kosketut.begin(), kosketut.end());
    kosketut.erase(std::unique(kosketut.begin(), kosketut.end()), kosketut.end());
    for (int32_t g : kosketut) {
        const int32_t h = ryhmanHypyt(rivit, g, paikat);
        if (h < 0)
            return false;
        jalkeen += h - hypyt[size_t(g)];
        hypyt[size_t(g)] = h;
    }
    return true;
}

// Adds to `jalkeen` what the moves of `loki` changed in the gaps of the
// classes marked in `valitut`: each class a moved lesson has is counted as
// it stands and as it stood before the first move of the pass.
// `aiemmin`, one entry per placement, holds eiSiirretty and is left so.
bool Laadinta::laskeHyppyjenMuutos(const TiiviitRivit& rivit, const SiirtoLoki& loki,
                                   const std::vector<uint8_t>& valitut,
                                   std::vector<int32_t>& aiemmin, int32_t& jalkeen) const
{
    std::vector<int32_t> kosketut, paikat;
    for (const auto& [i, aika] : loki) {
        if (aiemmin[size_t(i)] == eiSiirretty)
            aiemmin[size_t(i)] = aika;
        for (int32_t g : rivit.ryhmaRivit[size_t(i)])
            if (g >= 0 && valitut[size_t(g)])
                kosketut.push_back(g);
    }
    std::sort(kosketut.begin(), kosketut.end());
    kosketut.erase(std::unique(kosketut.begin(), kosketut.end()), kosketut.end());
    bool ok = true;
    for (size_t k = 0; k < kosketut.size() && ok; ++k) {
        const int32_t nyt = ryhmanHypyt(rivit, kosketut[k], paikat);
        const int32_t ennen = nyt < 0 ? -1 : ryhmanHypyt(rivit, kosketut[k], paikat, &aiemmin);
        ok = ennen >= 0;
        if (ok)
            jalkeen += nyt - ennen;
    }
    for (const auto& siirto : loki)
        aiemmin[size_t(siirto.first)] = eiSiirretty;
    return ok;
}

void Laadinta::erillinenHyppyOptimointi()
{
    if (pysaytetty())
        return;
    tilaksi(TilaSana::optimoin, " ..... .");
    hyppyOptimointi(0);
    if (app_.painota_aamua && !pysaytetty()) {
        tilaksi(TilaSana::optimoin, " ..... ..");
        hyppyOptimointi(1);
    }
}

// The stop flag belongs to the caller, which clears it when the run ends.
void Laadinta::loppurutistusLooppi()
{
    tila_.loppurutistuskesken = true;
    parannus_.reset();
    tilaksi(TilaSana::optimoin, " .....");
    if (tarkkailija_)
        tarkkailija_->edistyminen(0, 0);
    if (!pysaytetty()) {
        erillinenHyppyOptimointi();
        if (!pysaytetty()) {
            tilaksi(TilaSana::optimoin, " ..... ..... ..");
            annaTerveysLuvut();
        }
    }
    tilaksi(TilaSana::valmis, "");
    listaa();
    tila_.loppurutistuskesken = false;
    tila_.loppurutistustehty = true;
}
