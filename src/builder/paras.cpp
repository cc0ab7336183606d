// Snapshots of the placements' times: what a generation puts back when it
// fails or is stopped, and the best complete timetable a run has seen.
#include "builder/laadinta.h"

void AikaKuva::ota(const std::vector<osuma>& osut)
{
    aika.resize(osut.size());
    terveys.resize(osut.size());
    paiva.resize(osut.size());
    for (size_t i = 0; i < osut.size(); ++i) {
        aika[i] = osut[i].aikatauluID;
        terveys[i] = osut[i].terveys;
        paiva[i] = osut[i].viikonpaiva;
    }
}

bool AikaKuva::palauta(std::vector<osuma>& osut) const
{
    // Times are matched to placements by position alone, so a list of another length is refused
    // before anything is written to osut.
    if (osut.size() != aika.size())
        return false;
    for (size_t i = 0; i < osut.size(); ++i) {
        osut[i].aikatauluID = aika[i];
        osut[i].terveys = terveys[i];
        osut[i].viikonpaiva = paiva[i];
    }
    return true;
}

namespace
{

// The periods at(i) of n placements without a period, less those the week
// cannot hold.
template <class Aika> int32_t laskeJaaneet(size_t n, Aika at, const LaadinnanTila& tila)
{
    int32_t jaaneet = 0;
    size_t ilman = 0; // the next of tila.ilmanAlkua, which is in order
    for (size_t i = 0; i < n; ++i) {
        // Both sequences ascend, so this index only moves forward and one pass is enough. With
        // ilmanAlkua {2, 5} and placements 2, 3 and 5 without a period, only 3 is counted.
        while (ilman < tila.ilmanAlkua.size() && size_t(tila.ilmanAlkua[ilman]) < i)
            ++ilman;
        const bool saaOllaIlman =
            ilman < tila.ilmanAlkua.size() && size_t(tila.ilmanAlkua[ilman]) == i;
        jaaneet += at(i) < 1 && !saaOllaIlman;
    }
    return jaaneet;
}

} // namespace

int32_t jaaneita(const std::vector<osuma>& osut, const LaadinnanTila& tila)
{
    return laskeJaaneet(
        osut.size(), [&](size_t i) { return osut[i].aikatauluID; }, tila);
}

int32_t jaaneitaAikoina(const std::vector<int32_t>& ajat, const LaadinnanTila& tila)
{
    return laskeJaaneet(
        ajat.size(), [&](size_t i) { return ajat[i]; }, tila);
}

bool lukkariValmis(const std::vector<osuma>& osut, const LaadinnanTila& tila)
{
    // An empty list would count 0 left over, so it is ruled out first.
    return !osut.empty() && jaaneita(osut, tila) == 0;
}

void muistaParas(const std::vector<osuma>& osut, LaadinnanTila& tila)
{
    if (osut.empty())
        return;
    const int32_t jaaneet = jaaneita(osut, tila);
    const double keskiarvo = laskeListaus(osut, tila.terveysraja).keskiarvo;
    // Fewer lessons left over outweigh any mean: 3 left at a mean of 50 replace 4 left at 90. With
    // equal counts only a strictly higher mean replaces the snapshot, so a tie keeps the earlier
    // one.
    if (tila.paras.on && (jaaneet > tila.paras.jaaneita ||
                          (jaaneet == tila.paras.jaaneita && !(keskiarvo > tila.paras.keskiarvo))))
        return;
    tila.paras.on = true;
    tila.paras.jaaneita = jaaneet;
    tila.paras.keskiarvo = keskiarvo;
    tila.paras.kuva.ota(osut);
}

bool palautaParas(std::vector<osuma>& osut, LaadinnanTila& tila)
{
    if (!tila.paras.on)
        return false;
    const int32_t jaaneet = jaaneita(osut, tila);
    // The same ranking as in muistaParas(), seen from the current timetable: one that is as good
    // or better stays as it is.
    if (jaaneet < tila.paras.jaaneita ||
        (jaaneet == tila.paras.jaaneita &&
         laskeListaus(osut, tila.terveysraja).keskiarvo >= tila.paras.keskiarvo))
        return false;
    if (!tila.paras.kuva.palauta(osut))
        return false;
    // Set only once the times are back, so a refused snapshot leaves the old figure standing.
    tila.hyvyyslukema = tila.paras.keskiarvo;
    return true;
}
