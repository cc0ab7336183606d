// The series of gap or morning passes, and the final squeeze of a build.
#include "builder/laadinta.h"
#include "builder/sisainen.h"

// Repeats one kind of pass while it changes the gap count, at most
// hyppykierroksiaEnintaan times: the gap pass moves lessons both ways, so a
// series could otherwise swing for ever.
void Laadinta::hyppyOptimointi(int32_t tapa)
{
    Ajanotto ajanotto(tapa == 1 ? ajat_.morning : ajat_.gaps);
    const TiiviitRivit& rivit = tiiviitRivit();
    hyppySarja(tapa, rivit, rivit.ryhmaIdt, nullptr, nullptr);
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
        const bool tehtavaa = !app_.osut.empty() && app_.tutkiRyhmaVaraukset &&
                              (tapa == 0 ? !app_.tuntiajat.empty()
                                         : !app_.ryh.empty() && !paivat_.empty());
        bool valmis = false;
        if (tehtavaa)
            suojaa(tapa == 0 ? "tht" : "htak", [&] {
                if (tapa == 0)
                    teeAukkotaulu(rivit, omat.v);
                else
                    omat.rakenna(app_.osut, rivit, int32_t(app_.tuntiajat.size()));
                valmis = true;
            });
        if (!valmis)
            return;
        taulut = &omat;
    }
    int32_t ennen = -1, jalkeen = -1;
    for (int32_t kierros = 1; !pysaytetty(); ++kierros) {
        ennen = jalkeen >= 0 ? jalkeen : montaHyppyTuntia(rivit, ryhmaIdt);
        if (tapa == 0)
            suojaa("tht", [&] { taytaHyppyTunnit(rivit, ryhmaIdt, taulut->v); });
        else if (tapa == 1)
            suojaa("htak", [&] { hyppytunnitAamuaKohti(rivit, *taulut, valitut); });
        jalkeen = montaHyppyTuntia(rivit, ryhmaIdt);
        if (ennen == jalkeen)
            break;
        if (kierros >= hyppykierroksiaEnintaan) {
            if (tarkkailija_ && taulut == &omat)
                tarkkailija_->varoitus(LaadintaVaroitus::hyppykierrosraja, kierros);
            break;
        }
    }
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
