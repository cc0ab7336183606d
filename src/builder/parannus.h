// The working state of the improvement steps; not for callers outside the
// builder.
#pragma once

#include "builder/askelpisteytys.h"
#include "builder/paivaehto.h"
#include "builder/sisainen.h"

#include <cstdint>
#include <vector>

struct ParannusTila {
    int64_t summa = 0;    // goodness sum of the accepted timetable
    PisteJakauma jakauma; // the scores of osut as they stand
    // The step rescore, which keeps both up to date.
    AskelPisteytys pisteet{summa, jakauma};
    AamuTaulut taulut;          // every placement and reserved time, for the passes
    int32_t heikkoRaja = 0;     // the highest score of the worst quarter
    bool rajaVanha = true;      // heikkoRaja must be worked out again
    std::vector<int32_t> leima; // per block: chosen in this step
    int32_t leimaNyt = 0;
    std::vector<int32_t> irti, siirretyt, ryhmaIdt, lohkot;
    std::vector<int32_t> uudelleen;    // scratch
    std::vector<uint8_t> ryhmaValittu; // per class row
    std::vector<int32_t> ryhmaId;      // per class row: a record's id, else 0
    std::vector<int32_t> ajat, arvot;  // periods and scores the last batch ended on
    SiirtoLoki loki;
    LuokkienPaivat paivat; // the empty-class-day rule's counts
    // The blocks without a time that the week could hold; a step now and
    // then tries to place one of them.
    std::vector<int32_t> jaaneet;
    int64_t askeliaSijoitukseen = 0; // steps until the next try
};
