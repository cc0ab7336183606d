/*
 * Keeps a table of lessons per class row and day, and a count of days in use per row, changing
 * only the cells that a repair step's moved blocks touch. A full count fills both in laske() and
 * is made again in tarkista() to compare with them. After laske(), each step runs kirjaa() and
 * then hyvaksy() or peru(), which rely on the log that kirjaa() leaves behind.
 */
#include "builder/paivaehto.h"

#include "builder/korjaaja.h"

#include <algorithm>

namespace
{

// Periods count from 1, so 0 or a period past the week gives -1, which the callers take as no day
// to count.
int32_t jaksonPaiva(const std::vector<JaksonTiedot>& jaksot, int32_t aika)
{
    return aika >= 1 && size_t(aika) <= jaksot.size() ? jaksot[size_t(aika - 1)].paivaNro : -1;
}

struct Laskenta {
    std::vector<int32_t> tunnit, paivia;
    int32_t leveys = 1;
};

Laskenta laskeTuoreena(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                       const std::vector<JaksonTiedot>& jaksot)
{
    Laskenta l;
    // The highest day number plus one, so a day number serves directly as a column: with days up
    // to 5, a row has 6 cells.
    for (const JaksonTiedot& j : jaksot)
        l.leveys = std::max(l.leveys, j.paivaNro + 1);
    const size_t ryhmia = size_t(rivit.ryhma.maara());
    l.tunnit.assign(ryhmia * size_t(l.leveys), 0);
    l.paivia.assign(ryhmia, 0);
    for (size_t i = 0; i < osut.size(); ++i) {
        const int32_t d = jaksonPaiva(jaksot, osut[i].aikatauluID);
        // Only the lesson that finds the cell at 0 adds a day. A row listed twice for a lesson
        // counts twice, as it does in kirjaa().
        if (d >= 0)
            for (int32_t g : rivit.ryhmaRivit[i])
                if (g >= 0 && l.tunnit[size_t(g * l.leveys + d)]++ == 0)
                    ++l.paivia[size_t(g)];
    }
    return l;
}

} // namespace

void LuokkienPaivat::laske(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                           const std::vector<JaksonTiedot>& jaksot)
{
    Laskenta l = laskeTuoreena(rivit, osut, jaksot);
    paivanTunnit_ = std::move(l.tunnit);
    paivia_ = std::move(l.paivia);
    leveys_ = l.leveys;
    leima_.assign(paivia_.size(), 0);
    leimaNyt_ = 0;
    loki_.clear();
    paiviaEnnen_.clear();
    laskettu_ = true;
}

// One lesson more (muutos 1) or less (-1) for class row g on day d.
void LuokkienPaivat::muuta(int32_t g, int32_t d, int32_t muutos)
{
    const int32_t solu = g * leveys_ + d;
    int32_t& n = paivanTunnit_[size_t(solu)];
    // The day count moves only when the cell goes from 0 to 1 or from 1 to 0; going from 2 to 1
    // leaves the day in use. The test must read n before it changes.
    if (muutos > 0 ? n == 0 : n == 1)
        paivia_[size_t(g)] += muutos;
    n += muutos;
    loki_.emplace_back(solu, muutos);
}

bool LuokkienPaivat::kirjaa(const Korjaaja& kj, const TiiviitRivit& rivit,
                            const std::vector<osuma>& osut, const std::vector<JaksonTiedot>& jaksot)
{
    loki_.clear();
    paiviaEnnen_.clear();
    if (++leimaNyt_ == 0) {
        std::fill(leima_.begin(), leima_.end(), 0);
        leimaNyt_ = 1;
    }
    for (const auto& [b, ennen] : kj.muutokset()) {
        const Lohko& L = kj.lohko(b);
        for (int32_t k = 0; k < L.pituus; ++k) {
            const size_t i = size_t(L.alku + k);
            // Lesson k of a block stood k periods after the block's old start; a start below 1
            // means it had no period. The new period is read from osut, so the moves must already
            // be written there.
            const int32_t vanha = jaksonPaiva(jaksot, ennen >= 1 ? ennen + k : 0);
            const int32_t uusi = jaksonPaiva(jaksot, osut[i].aikatauluID);
            if (vanha == uusi)
                continue;
            for (int32_t g : rivit.ryhmaRivit[i]) {
                if (g < 0)
                    continue;
                // The stamp saves a row's day count once per step, before muuta() first changes
                // it.
                if (leima_[size_t(g)] != leimaNyt_) {
                    leima_[size_t(g)] = leimaNyt_;
                    paiviaEnnen_.emplace_back(g, paivia_[size_t(g)]);
                }
                if (vanha >= 0)
                    muuta(g, vanha, -1);
                if (uusi >= 0)
                    muuta(g, uusi, 1);
            }
        }
    }
    // Judged only after all moves are in, since a class may lose a day to one block and regain it
    // from another: 4, 3, 4 passes.
    for (const auto& [g, ennen] : paiviaEnnen_)
        if (paivia_[size_t(g)] < ennen)
            return false;
    return true;
}

void LuokkienPaivat::hyvaksy()
{
    loki_.clear();
    paiviaEnnen_.clear();
}

void LuokkienPaivat::peru()
{
    // Cells are restored by subtracting the logged changes, day counts by copying back the saved
    // values.
    for (auto it = loki_.rbegin(); it != loki_.rend(); ++it)
        paivanTunnit_[size_t(it->first)] -= it->second;
    for (const auto& [g, ennen] : paiviaEnnen_)
        paivia_[size_t(g)] = ennen;
    hyvaksy();
}

std::string LuokkienPaivat::tarkista(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                                     const std::vector<JaksonTiedot>& jaksot,
                                     const std::vector<int32_t>& ryhmaId) const
{
    if (!loki_.empty() || !paiviaEnnen_.empty())
        return "days with a lesson: a step was neither kept nor taken back";
    const Laskenta l = laskeTuoreena(rivit, osut, jaksot);
    auto luokka = [&](size_t g) {
        return "class " + std::to_string(g < ryhmaId.size() ? ryhmaId[g] : 0);
    };
    auto arvot = [](int32_t pidetty, int32_t laskettu) {
        return ": kept " + std::to_string(pidetty) + ", counted " + std::to_string(laskettu);
    };
    // Sizes must agree before the loops below index both tables together.
    if (l.leveys != leveys_ || l.tunnit.size() != paivanTunnit_.size())
        return "days with a lesson: the tables are of another size";
    // Cell k is row k / leveys_, day k % leveys_: with 6 columns, cell 20 is row 3, day 2.
    for (size_t k = 0; k < l.tunnit.size(); ++k)
        if (l.tunnit[k] != paivanTunnit_[k])
            return luokka(k / size_t(leveys_)) + ", lessons on day " +
                   std::to_string(k % size_t(leveys_)) + arvot(paivanTunnit_[k], l.tunnit[k]);
    for (size_t g = 0; g < l.paivia.size(); ++g)
        if (l.paivia[g] != paivia_[g])
            return luokka(g) + ", days with a lesson" + arvot(paivia_[g], l.paivia[g]);
    return {};
}
