// The step rescore's self-check: its kept tables against a count made afresh.
// A step changes a few rows of tables that live for thousands of steps, so a
// term left stale by one step shows only as a slightly wrong score much
// later; the check names the first table entry that differs instead.
#include "builder/askelpisteytys.h"

#include <algorithm>

namespace
{

// Names of the rows and lessons in the check's messages.
struct Nimet {
    // Held by reference, so a Nimet must not outlive the list of placements it names.
    const std::vector<osuma>& osut;
    std::vector<int32_t> ryhmaId, opeId; // per row: its id

    // The tables know classes and teachers only by row number, so the ids are read back from the
    // lessons that use each row. A row that no lesson uses keeps id 0.
    Nimet(const std::vector<osuma>& o, const TiiviitRivit& rivit) : osut(o)
    {
        ryhmaId.assign(size_t(rivit.ryhma.maara()), 0);
        opeId.assign(size_t(rivit.ope.maara()), 0);
        for (size_t i = 0; i < osut.size(); ++i) {
            // Row j of a lesson belongs to its class j, so the two lists must stand in the same
            // order. A negative row has no place in the tables and is passed over.
            for (size_t j = 0; j < rivit.ryhmaRivit[i].size(); ++j)
                if (rivit.ryhmaRivit[i][j] >= 0)
                    ryhmaId[size_t(rivit.ryhmaRivit[i][j])] = osut[i].ryhmanID[j];
            if (rivit.opeRivi[i] >= 0)
                opeId[size_t(rivit.opeRivi[i])] = osut[i].opettajanID;
        }
    }
    std::string tunti(int32_t i) const
    {
        const osuma& o = osut[size_t(i)];
        return "lesson " + std::to_string(i) + " (course " + std::to_string(o.aineenID) +
               ", period " + std::to_string(o.aikatauluID) + ")";
    }
    std::string ryhma(int32_t rivi) const
    {
        return "class " + std::to_string(ryhmaId[size_t(rivi)]);
    }
};

// The first entry where `pidetty` and `laskettu` differ, or -1.
int64_t ero(const std::vector<int32_t>& pidetty, const std::vector<int32_t>& laskettu)
{
    // Lists of unequal length differ at the end of the shorter one, whatever stands before it:
    // lengths 5 and 8 give 5, where arvot() prints "none" for the shorter.
    if (pidetty.size() != laskettu.size())
        return int64_t(std::min(pidetty.size(), laskettu.size()));
    for (size_t k = 0; k < pidetty.size(); ++k)
        if (pidetty[k] != laskettu[k])
            return int64_t(k);
    return -1;
}

std::string arvot(const std::vector<int32_t>& pidetty, const std::vector<int32_t>& laskettu,
                  size_t k)
{
    auto arvo = [k](const std::vector<int32_t>& v) {
        return k < v.size() ? std::to_string(v[k]) : std::string("none");
    };
    return ": kept " + arvo(pidetty) + ", counted " + arvo(laskettu);
}

// The first count of a class row that differs, named; empty when none does.
std::string riviEro(const OsaPisteet& p, const OsaPisteet& q, const Nimet& nimet)
{
    // Tables with an entry per period are laid out row by row, `leveys` entries to a row, so an
    // index divides into a row and a period.
    const size_t L = size_t(p.leveys);
    if (const int64_t k = ero(p.viikonAvaimet, q.viikonAvaimet); k >= 0)
        return nimet.ryhma(int32_t(k)) + ", lessons and empty days of its week" +
               arvot(p.viikonAvaimet, q.viikonAvaimet, size_t(k));
    if (const int64_t k = ero(p.poikkeamat, q.poikkeamat); k >= 0)
        return nimet.ryhma(int32_t(k)) + ", periods of two entries or entries outside the week" +
               arvot(p.poikkeamat, q.poikkeamat, size_t(k));
    // Eight entries to a class row: index 19 is row 2 (19 / 8), weekday 3 (19 % 8).
    if (const int64_t k = ero(p.paivaMaarat, q.paivaMaarat); k >= 0)
        return nimet.ryhma(int32_t(k / 8)) + ", course lessons of weekday " +
               std::to_string(k % 8) + arvot(p.paivaMaarat, q.paivaMaarat, size_t(k));
    // The entry counts go first, so positions are named only when every period holds the right
    // number of entries.
    for (const bool maarat : {true, false}) {
        const auto& pidetty = maarat ? p.ryhmaMaarat : p.soluXor;
        const auto& laskettu = maarat ? q.ryhmaMaarat : q.soluXor;
        if (const int64_t k = ero(pidetty, laskettu); k >= 0)
            return nimet.ryhma(int32_t(size_t(k) / L)) + ", " +
                   (maarat ? "entries" : "entries' positions") + " at period " +
                   std::to_string(size_t(k) % L) + arvot(pidetty, laskettu, size_t(k));
    }
    return {};
}

} // namespace

std::string AskelPisteytys::tarkista() const
{
    // With no timetable attached there is nothing to compare, and the empty answer reads as
    // agreement.
    if (!app_)
        return {};
    // The fresh count gets a sum and a distribution of its own, so the live ones stay untouched.
    // It holds them by reference, so they must be declared before it.
    int64_t summa = 0;
    PisteJakauma jakauma;
    AskelPisteytys tuore(summa, jakauma);
    VaiheAjat ajat;
    // The inputs are the ones kept from the build. laskeTaulut() is called and not rakenna(),
    // which also gives each lesson its score and would replace the very scores compared below.
    tuore.laskeTaulut(*app_, rivit_, jaksot_, tyhjiaPaivia_, muoto_, ajat);
    const OsaPisteet& q = tuore.p_;
    const Nimet nimet(osut(), *rivit_);

    // The terms of each lesson, in the order a score is put together.
    for (int32_t i = 0; i < int32_t(osut().size()); ++i) {
        // An index that either table lacks counts as a difference too, so tables of the wrong size
        // are reported and not read past their end.
        auto termi = [&](const std::vector<int32_t>& pidetty, const std::vector<int32_t>& laskettu,
                         size_t k, const std::string& nimi) {
            return pidetty.size() > k && laskettu.size() > k && pidetty[k] == laskettu[k]
                       ? std::string()
                       : nimet.tunti(i) + ", " + nimi + arvot(pidetty, laskettu, k);
        };
        std::string viesti = termi(p_.opeTermi, q.opeTermi, size_t(i), "teacher term");
        // The loop below uses the kept offsets to index both tables, so they must be equal first;
        // otherwise entries of different classes would be compared.
        if (p_.ryhmaAlku != q.ryhmaAlku || p_.ryhmaRivit != q.ryhmaRivit)
            return nimet.tunti(i) + ", its scored classes differ";
        // A lesson's entries run from its own offset up to the next lesson's, so a lesson with
        // equal offsets has no class terms. The first message found ends the loop.
        for (int32_t e = p_.ryhmaAlku[size_t(i)]; viesti.empty() && e < p_.ryhmaAlku[size_t(i) + 1];
             ++e) {
            const std::string luokka = nimet.ryhma(p_.ryhmaRivit[size_t(e)]);
            // Each entry has two neighbouring terms: entry 3 has its class term at 6 and its
            // day-shape term at 7.
            viesti =
                termi(p_.luokkaTermit, q.luokkaTermit, 2 * size_t(e), "class term of " + luokka);
            if (viesti.empty())
                viesti = termi(p_.luokkaTermit, q.luokkaTermit, 2 * size_t(e) + 1,
                               "day-shape term of " + luokka);
        }
        if (viesti.empty())
            viesti = termi(p_.aineTermi, q.aineTermi, size_t(i), "same-day course term");
        if (viesti.empty())
            viesti = termi(p_.laskettuAika, q.laskettuAika, size_t(i), "period counted at");
        // Reached only when all the lesson's terms agree, so a difference here lies in the stored
        // score and not in a term.
        if (viesti.empty() && osut()[size_t(i)].terveys != tuore.koostaPisteet(i))
            viesti = nimet.tunti(i) + ", score: kept " + std::to_string(osut()[size_t(i)].terveys) +
                     ", counted " + std::to_string(tuore.koostaPisteet(i));
        if (!viesti.empty())
            return viesti;
    }

    // Checked after the lessons, so that a wrong term is named by its lesson first; this finds a
    // stale count that has not yet shown in any term.
    if (std::string viesti = riviEro(p_, q, nimet); !viesti.empty())
        return viesti;
    // Every stored score has matched by now, so a difference here is in the running sum alone.
    int64_t pisteet = 0;
    for (const osuma& o : osut())
        pisteet += o.terveys;
    if (pisteet != summa_)
        return "goodness sum: kept " + std::to_string(summa_) + ", counted " +
               std::to_string(pisteet);
    return {};
}
