// The day-shape terms of a class's week (gaps, day lengths, late starts),
// which the full rescore and the step rescore both add.
#pragma once

#include "model/viikonpaivia.h"

#include <array>
#include <cstdint>
#include <vector>

struct AppData;
struct Aikajana;
struct TiiviitRivit;
struct ViikonJakso;

struct PaivanMuoto {
    // Of the week, worked out when a Laadinta is made: the day 1..7 of each
    // day key (ViikonJakso::paivaNro), else 0; the first time-order place,
    // from 1, of each day's usable periods; by day number 1..7, the week
    // has periods on it.
    std::vector<int32_t> paivaNumero;
    std::array<int32_t, viikonpaivia> ekatAjat{};
    std::array<uint8_t, 8> viikonPaivat{};
    // Of the options and the period table, read by lueAsetukset() when a
    // rescore starts.
    int32_t viimeinenJakso = -1;
    bool hypyt = false, pituudet = false, aamu = false;

    void lueAsetukset(const AppData& app);
    // Per class row, by day number 1..7: the days of the week the class can
    // use. A day is closed to a class when at each of its periods the class
    // is unavailable, or every teacher of its lessons is (as far as the
    // options `opet` and `ryhmat` heed unavailable times): the day-length
    // terms then neither share the class's week over it nor charge it as
    // an empty day.
    std::vector<std::array<uint8_t, 8>> luokkienPaivat(const TiiviitRivit& rivit,
                                                       const std::vector<ViikonJakso>& jaksot,
                                                       bool opet, bool ryhmat) const;
    // Adds one class's day-shape terms to the working scores of its week,
    // `paivat` the days it can use, and gives the lessons of each weekday
    // they were counted from. With `viikonMaarat` (the whole week's, for a
    // timeline that holds only some of its days) the day-length terms read
    // those. A free slot marked unavailable (Aikajana::Paikka::varattu) is
    // no gap.
    std::array<int32_t, 8> muotoile(Aikajana& jana, const std::array<uint8_t, 8>& paivat,
                                    const std::array<int32_t, 8>* viikonMaarat = nullptr) const;
};
