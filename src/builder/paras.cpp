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
    if (osut.size() != aika.size())
        return false;
    for (size_t i = 0; i < osut.size(); ++i) {
        osut[i].aikatauluID = aika[i];
        osut[i].terveys = terveys[i];
        osut[i].viikonpaiva = paiva[i];
    }
    return true;
}

bool lukkariValmis(const std::vector<osuma>& osut, const LaadinnanTila& tila)
{
    size_t ilman = 0; // the next of tila.ilmanAlkua, which is in order
    for (size_t i = 0; i < osut.size(); ++i) {
        while (ilman < tila.ilmanAlkua.size() && size_t(tila.ilmanAlkua[ilman]) < i)
            ++ilman;
        const bool saaOllaIlman =
            ilman < tila.ilmanAlkua.size() && size_t(tila.ilmanAlkua[ilman]) == i;
        if (osut[i].aikatauluID < 1 && !saaOllaIlman)
            return false;
    }
    return !osut.empty();
}

void muistaParas(const std::vector<osuma>& osut, LaadinnanTila& tila)
{
    if (!lukkariValmis(osut, tila))
        return;
    const double keskiarvo = laskeListaus(osut, tila.terveysraja).keskiarvo;
    if (tila.paras.on && !(keskiarvo > tila.paras.keskiarvo))
        return;
    tila.paras.on = true;
    tila.paras.keskiarvo = keskiarvo;
    tila.paras.kuva.ota(osut);
}

bool palautaParas(std::vector<osuma>& osut, LaadinnanTila& tila)
{
    if (!tila.paras.on)
        return false;
    if (lukkariValmis(osut, tila) &&
        laskeListaus(osut, tila.terveysraja).keskiarvo >= tila.paras.keskiarvo)
        return false;
    if (!tila.paras.kuva.palauta(osut))
        return false;
    tila.hyvyyslukema = tila.paras.keskiarvo;
    return true;
}
