// The tables the step rescore keeps from one improvement step to the next;
// not for callers outside the builder.
#pragma once

#include "builder/aikajana.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Every lesson's score split into the terms of its teacher, its classes and
// its course, with the counts of the class weeks they were taken from, so
// that a step recomputes only the weeks it changed and puts the terms
// together in the order a full rescore adds them. The fields fall in five
// groups; AskelPisteytys::tarkista() compares the second and third with a
// count made afresh.
struct OsaPisteet {
    static constexpr int32_t eiLaskettu = std::numeric_limits<int32_t>::min();

    // --- 1. fixed while the placements stay the same ones ------------------
    bool opePassi = false, ryhmaPassi = false, muotoPassi = false, tormaysPassi = false;
    std::vector<uint8_t> opePisteytetaan;   // per teacher row: a record's, scored
    std::vector<uint8_t> ryhmaPisteytetaan; // per class row: a record's, scored
    // Per placement: its scored class rows by ascending id, from ryhmaAlku[i].
    std::vector<int32_t> ryhmaAlku, ryhmaRivit;
    // Beside each class row's list of lessons: the entry of that class among
    // the lesson's scored classes (ryhmaRivit.size() when unscored). A
    // lesson of hundreds of classes would otherwise be searched once for
    // every one of them.
    std::vector<std::vector<int32_t>> ryhmanKohdat;
    // Per placement from kohtaAlku[i], beside each entry of its class rows:
    // its position in that row's list of lessons.
    std::vector<int32_t> kohtaAlku, listaKohta;
    // Per placement: the pairs its own class list makes, a class listed
    // twice counted as its own clash (the sum of each class's count).
    std::vector<int32_t> omatParit;
    std::vector<int32_t> aine;                // per placement: its course group
    std::vector<std::vector<int32_t>> aineet; // placements of each course id, in order
    int32_t leveys = 1;                       // periods + 1: columns of the count tables
    // Days a class's recount can take one at a time: each period's day as
    // a bit, 0 before the first period and for all of them when a week's
    // days do not each lie in one run of periods of their own; each day
    // bit's periods [first, end); each period's weekday number.
    bool paivittain = false;
    std::vector<uint32_t> paivaBitti;
    std::vector<std::pair<int32_t, int32_t>> paivanJaksot;
    std::vector<int32_t> jaksonNumero;
    // Per class row, by day number: the days it can use
    // (PaivanMuoto::luokkienPaivat()).
    std::vector<std::array<uint8_t, 8>> luokanPaivat;
    // Per teacher and class row: the places of its unavailable periods,
    // no gaps in its days (varatutpaikat.h).
    std::vector<std::vector<int32_t>> openVaratut, ryhmanVaratut;

    // --- 2. the kept terms ---------------------------------------------------
    std::vector<int32_t> opeTermi, aineTermi; // per placement
    // Per entry e of ryhmaRivit: its class term at 2e, its day-shape term
    // at 2e + 1, side by side, as a class's recount reads and writes both.
    std::vector<int32_t> luokkaTermit;
    // Per class row: its lessons by weekday as its last recount counted them
    // (viikonAvain()), which the day-length terms of every day read.
    std::vector<int32_t> viikonAvaimet;

    // --- 3. the counts that follow the periods --------------------------------
    // The period each placement was counted at (eiLaskettu before its first
    // count); per class row and period (column 0: without a period), its
    // class entries there and the XOR of their positions in the row's list
    // of lessons, so that a period of one entry names its lesson; per class
    // row and weekday number, its entries of a course; per class row, what
    // a recount of some days cannot read: the periods of two or more
    // entries and the entries without a period or past the week.
    std::vector<int32_t> laskettuAika;
    std::vector<int32_t> ryhmaMaarat, soluXor, paivaMaarat, poikkeamat;

    // --- 4. one rescore's bookkeeping ------------------------------------------
    // Per class row: the days the moves of the step at hand left or came to.
    std::vector<uint32_t> ryhmanPaivat;
    std::vector<int32_t>* muuttuneet = nullptr; // set while a step rescores
    std::vector<int32_t> leima;                 // per placement: put together in this rescore
    int32_t leimaNyt = 0;
    // Per period: a moved lesson left it or came to it in this rescore; and
    // those periods, each once.
    std::vector<int32_t> aikaLeima, ajat;
    // What the last step rescore changed, with the values before it: each
    // term it changed, and each lesson whose score it put together again.
    // Undoing a step takes these back rather than rescoring once more.
    std::vector<std::pair<int32_t*, int32_t>> vanhatTermit;
    std::vector<std::pair<int32_t, int32_t>> vanhatPisteet; // (placement, score)
    // A lesson whose terms changed, to be put together again; once per rescore.
    void merkitseMuuttunut(int32_t i)
    {
        if (muuttuneet && leima[size_t(i)] != leimaNyt) {
            leima[size_t(i)] = leimaNyt;
            muuttuneet->push_back(i);
        }
    }

    // --- 5. scratch of one week's recount ----------------------------------------
    Aikajana jana;                 // the week being recounted
    std::vector<int32_t> ennen;    // working scores of its slots
    std::vector<int32_t> kohtaNyt; // per placement: its entry in the row at hand
    // Its lessons' terms before it, so that only the lessons whose terms
    // changed are put together again.
    std::vector<int32_t> vanhat, vanhatMuodot;
    // A recount of some days: the lessons on them and their entries.
    std::vector<int32_t> alaLista, alaKohdat;
};
