// The improvement steps' empty-class-day rule: per class row, its lessons on
// each day and its days with a lesson, kept up to date step by step. A step
// that leaves a class fewer days with a lesson is turned down, so a higher
// limit never buys its points with a class's empty day. Not for callers
// outside the builder.
#pragma once

#include "builder/sisainen.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Korjaaja;

class LuokkienPaivat
{
  public:
    // Counts the timetable as it stands.
    void laske(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
               const std::vector<JaksonTiedot>& jaksot);
    // Enters the moves of the blocks the repair draw touched; false when a
    // class has fewer days with a lesson after them. Either way hyvaksy()
    // or peru() closes the step.
    bool kirjaa(const Korjaaja& kj, const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                const std::vector<JaksonTiedot>& jaksot);
    void hyvaksy();
    // Takes back what kirjaa() entered.
    void peru();
    // laske() has counted a timetable.
    bool laskettu() const { return laskettu_; }
    // The self-check: the kept counts against a count made afresh of the
    // timetable as it stands, and no step left open. Empty when they agree,
    // else the first difference.
    std::string tarkista(const TiiviitRivit& rivit, const std::vector<osuma>& osut,
                         const std::vector<JaksonTiedot>& jaksot,
                         const std::vector<int32_t>& ryhmaId) const;

  private:
    void muuta(int32_t g, int32_t d, int32_t muutos);

    // Per class row and day (ViikonJakso::paivaNro, leveys_ of them): its
    // lessons there; per class row: its days with a lesson.
    std::vector<int32_t> paivanTunnit_, paivia_;
    int32_t leveys_ = 1;
    // The open step's changes, to take back: (cell, +1 or -1), and
    // (class row, its days before the step).
    std::vector<std::pair<int32_t, int32_t>> loki_, paiviaEnnen_;
    std::vector<int32_t> leima_; // per class row: in paiviaEnnen_
    int32_t leimaNyt_ = 0;
    bool laskettu_ = false;
};
