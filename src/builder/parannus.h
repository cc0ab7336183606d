// The working state of the improvement steps; not for callers outside the
// builder.
#pragma once

#include "builder/aikajana.h"
#include "builder/sisainen.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// What the rescore of a step keeps from one step to the next: every
// lesson's score split into the terms of its teacher, its classes and its
// course, so that a step recomputes only the weeks it changed and puts the
// terms together in the order a full rescore adds them.
struct OsaPisteet {
    static constexpr int32_t eiLaskettu = std::numeric_limits<int32_t>::min();
    bool opePassi = false, ryhmaPassi = false, muotoPassi = false, tormaysPassi = false;
    std::vector<uint8_t> opePisteytetaan;   // per teacher row: a record's, scored
    std::vector<uint8_t> ryhmaPisteytetaan; // per class row: a record's, scored
    // Per placement: its scored class rows by ascending id, from ryhmaAlku[i].
    std::vector<int32_t> ryhmaAlku, ryhmaRivit;
    // Per entry e of ryhmaRivit: its class term at 2e, its day-shape term
    // at 2e + 1, side by side, as a class's recount reads and writes both.
    std::vector<int32_t> luokkaTermit;
    // Beside each class row's list of lessons: the entry of that class among
    // the lesson's scored classes (ryhmaRivit.size() when unscored). A
    // lesson of hundreds of classes would otherwise be searched once for
    // every one of them.
    std::vector<std::vector<int32_t>> ryhmanKohdat;
    std::vector<int32_t> kohtaNyt; // scratch: per placement, its entry in the row at hand
    // Per placement: the pairs its own class list makes, a class listed
    // twice counted as its own clash (the sum of each class's count).
    std::vector<int32_t> omatParit;
    std::vector<int32_t> opeTermi, aineTermi; // per placement
    std::vector<int32_t> aine;                // per placement: its course group
    std::vector<std::vector<int32_t>> aineet; // placements of each course id, in order
    // Class entries at each period (column 0: without a period), per class
    // row; and the period each placement was counted at (eiLaskettu before
    // its first count).
    std::vector<int32_t> ryhmaMaarat, laskettuAika;
    int32_t leveys = 1;         // columns of ryhmaMaarat
    Aikajana jana;              // scratch: the week being recounted
    std::vector<int32_t> ennen; // scratch: working scores of a week
    std::vector<int32_t> leima; // scratch: per placement
    int32_t leimaNyt = 0;
    // Scratch of a week's recount: its lessons' terms before it, so that
    // only the lessons whose terms changed are put together again.
    std::vector<int32_t> vanhat, vanhatMuodot;
    // Days a class's recount can take one at a time: each period's day as
    // a bit, 0 before the first period and for all of them when a week's
    // days do not each lie in one run of periods of their own; each day
    // bit's periods [first, end); each period's weekday number.
    bool paivittain = false;
    std::vector<uint32_t> paivaBitti;
    std::vector<std::pair<int32_t, int32_t>> paivanJaksot;
    std::vector<int32_t> jaksonNumero;
    // Beside ryhmaMaarat, per class row and period: the XOR of the list
    // positions of its entries there, so that a period of one entry names
    // its lesson. Per class row and weekday number: its entries of a course.
    // Per class row: what a recount of some days cannot read, the periods
    // of two or more entries and the entries without a period or past the
    // week.
    std::vector<int32_t> soluXor, paivaMaarat, poikkeamat;
    // Per placement from kohtaAlku[i], beside each entry of its class rows:
    // its position in that row's list of lessons.
    std::vector<int32_t> kohtaAlku, listaKohta;
    // Per class row: the days the moves of the step at hand left or came
    // to; and its lessons by weekday as its last recount counted them
    // (viikonAvain()), which the day-length terms of every day read.
    std::vector<uint32_t> ryhmanPaivat;
    std::vector<int32_t> viikonAvaimet;
    // Scratch of a recount of some days: the lessons on them and their
    // entries.
    std::vector<int32_t> alaLista, alaKohdat;
    std::vector<int32_t>* muuttuneet = nullptr; // set while a step rescores
    // Per period: a moved lesson left it or came to it in this rescore; and
    // those periods, each once.
    std::vector<int32_t> aikaLeima, ajat;
    // What the last step rescore changed, with the values before it: each
    // term it changed, and each lesson whose score it put together again.
    // Undoing a step takes these back rather than rescoring once more.
    std::vector<std::pair<int32_t*, int32_t>> vanhatTermit;
    std::vector<std::pair<int32_t, int32_t>> vanhatPisteet; // (placement, score)
};

// The scores of all lessons counted by value, so that the score at one rank
// follows every rescore without a sort. Scores far from 0 are counted
// apart; when the rank falls among them, the caller sorts after all.
class PisteJakauma
{
  public:
    // Counts the scores of osut; sija is the rank asked for, from 0.
    void rakenna(const std::vector<osuma>& osut, int32_t sija);
    void muuta(int32_t vanha, int32_t uusi);
    // The score at the rank; false when it lies outside the counted window.
    bool arvoSijalla(int32_t& arvo);

  private:
    static constexpr int32_t puoliLeveys = 1 << 15;
    void lisaa(int32_t arvo, int32_t maara);
    std::vector<int32_t> maarat_; // of score v at v + puoliLeveys
    int32_t raja_ = 0;            // the count the last answer stood at
    int64_t enintaan_ = 0;        // scores at or below raja_, those beneath the window too
    int32_t sija_ = 0;
};

struct ParannusTila {
    OsaPisteet pisteet;
    int64_t summa = 0;          // goodness sum of the accepted timetable
    AamuTaulut taulut;          // every placement and reserved time, for the passes
    int32_t heikkoRaja = 0;     // the highest score of the worst quarter
    PisteJakauma jakauma;       // the scores of osut as they stand
    bool rajaVanha = true;      // heikkoRaja must be worked out again
    std::vector<int32_t> leima; // per block: chosen in this step
    int32_t leimaNyt = 0;
    std::vector<int32_t> irti, siirretyt, ryhmaIdt, lohkot;
    std::vector<int32_t> uudelleen, opet, ryhmat, aineRyhmat; // scratch of the rescore
    std::vector<int32_t> liikkuneet;   // scratch: the lessons a rescore finds moved
    std::vector<uint8_t> ryhmaValittu; // per class row
    std::vector<int32_t> ryhmaId;      // per class row: a record's id, else 0
    std::vector<int32_t> ajat, arvot;  // periods and scores the last batch ended on
    SiirtoLoki loki;
    // Per class row and day (ViikonJakso::paivaNro, paivaLeveys of them):
    // its lessons there; per class row: its days with a lesson. A step that
    // leaves a class fewer such days is turned down, so a higher limit never
    // buys its points with a class's empty day.
    std::vector<int32_t> paivanTunnit, paivia;
    int32_t paivaLeveys = 1;
    std::vector<std::pair<int32_t, int32_t>> paivaLoki;   // a step's changes: (cell, +1 or -1)
    std::vector<std::pair<int32_t, int32_t>> paiviaEnnen; // (class row, its days before the step)
    std::vector<int32_t> paivaLeima;                      // per class row: in paiviaEnnen
    int32_t paivaLeimaNyt = 0;
};
