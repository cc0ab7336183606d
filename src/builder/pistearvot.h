// The points of the goodness score, each written once. The full rescore
// (terveys.cpp, paivanmuoto.cpp) and the step rescore (askelpisteytys.cpp)
// both read them here, so the two can never weigh a rule differently.
#pragma once

#include <cstdint>

// A lesson beside another of the same day in its teacher's week (pass 1)
// or its class's (pass 2) gains this times the pass.
inline constexpr int32_t vierekkaisenLisa = 10;
// Two single-period lessons of one course on one day: each loses this.
inline constexpr int32_t samanPaivanAineSakko = 20;
// A lesson moved by hand since the last rescore gains this, once.
inline constexpr int32_t kasinSiirronLisa = 10;
// Two lessons of one class at one time: each loses this for every pair of
// equal class entries.
inline constexpr int32_t paallekkaisyysSakko = 2000;
// A class day with a gap: each of its lessons loses this times the day's
// lessons.
inline constexpr int32_t hyppytunninKerroin = 8;
// A class day at least paivanPoikkeama lessons longer than the class's share
// of its week loses this times the excess; one as much shorter loses the
// shortfall; a day nearer the share gains tasaisenPaivanLisa.
inline constexpr int32_t paivanPoikkeama = 2;
inline constexpr int32_t pitkanPaivanKerroin = 4;
inline constexpr int32_t tasaisenPaivanLisa = 5;
// Late starts, by the periods a class day starts after the day's first:
// one gains aamunLisa, two lose toisenTunninSakko, three or more lose
// myohaisenAlunKerroin times as many.
inline constexpr int32_t aamunLisa = 5;
inline constexpr int32_t toisenTunninSakko = 5;
inline constexpr int32_t myohaisenAlunKerroin = 10;
