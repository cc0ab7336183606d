// The scores of all lessons counted by value, kept by the improvement steps.
#pragma once

#include "model/records.h"

#include <cstdint>
#include <vector>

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
