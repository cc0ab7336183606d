// The count of the lessons' scores by value that the improvement steps keep.
#include "builder/pistejakauma.h"

#include <algorithm>

void PisteJakauma::rakenna(const std::vector<osuma>& osut, int32_t sija)
{
    maarat_.assign(size_t(2 * puoliLeveys), 0);
    sija_ = sija;
    // lisaa() compares with raja_ and adds to enintaan_, so both are reset before the counting.
    raja_ = 0;
    enintaan_ = 0;
    for (const osuma& o : osut)
        lisaa(o.terveys, 1);
}

void PisteJakauma::lisaa(int32_t arvo, int32_t maara)
{
    const int64_t k = int64_t(arvo) + puoliLeveys;
    // A score beneath the window counts into enintaan_ wherever raja_ stands; one above it is left
    // out.
    if (k < 0) {
        enintaan_ += maara;
    } else if (k < int64_t(maarat_.size())) {
        maarat_[size_t(k)] += maara;
        if (k <= raja_)
            enintaan_ += maara;
    }
}

void PisteJakauma::muuta(int32_t vanha, int32_t uusi)
{
    if (vanha == uusi)
        return;
    lisaa(vanha, -1);
    lisaa(uusi, 1);
}

bool PisteJakauma::arvoSijalla(int32_t& arvo)
{
    if (maarat_.empty())
        return false;
    // Ranks start at 0, so the answer is the lowest value with sija_ + 1 scores at or below it:
    // for -5, -5, 3, 8 and rank 2 that is 3.
    const int64_t tarve = int64_t(sija_) + 1;
    const int32_t viimeinen = int32_t(maarat_.size()) - 1;
    while (enintaan_ < tarve && raja_ < viimeinen)
        enintaan_ += maarat_[size_t(++raja_)];
    // Scores may have fallen since the last call, so raja_ steps back while those beneath it
    // suffice.
    while (raja_ > 0 && enintaan_ - maarat_[size_t(raja_)] >= tarve)
        enintaan_ -= maarat_[size_t(raja_--)];
    // The score lies beyond the counted values.
    if (enintaan_ < tarve || enintaan_ - maarat_[size_t(raja_)] >= tarve)
        return false;
    arvo = raja_ - puoliLeveys;
    return true;
}
