// The chain swap of the improvement steps: two lesson times traded by every
// class one of them touches. Where subgroups of a year take their lessons
// in parallel courses, moving one course alone double-books its subgroups
// and the repair draw scatters the others; the chain moves them all.
#include "builder/arpoja.h"
#include "builder/korjaaja.h"

#include <cstdlib>

namespace
{

// A chain longer than this is a reshuffle of the school, not a move.
constexpr size_t ketjuaEnintaan = 512;

} // namespace

// Gathers in ketju_ the blocks that swap when b goes from s1 to s2; false
// when one of them is not a movable block of b's length starting there.
bool Korjaaja::keraaKetju(int32_t b, int32_t s1, int32_t s2)
{
    ketju_.clear();
    if (ketjuLeima_.size() != lohkot_.size())
        ketjuLeima_.assign(lohkot_.size(), 0);
    if (++ketjuLeimaNyt_ == 0) {
        std::fill(ketjuLeima_.begin(), ketjuLeima_.end(), 0);
        ketjuLeimaNyt_ = 1;
    }
    const int32_t pituus = lohkot_[size_t(b)].pituus;
    ketju_.emplace_back(b, s2);
    ketjuLeima_[size_t(b)] = ketjuLeimaNyt_;
    for (size_t k = 0; k < ketju_.size(); ++k) {
        const auto [x, kohde] = ketju_[k];
        const int32_t lahto = kohde == s2 ? s1 : s2;
        const Lohko& X = lohkot_[size_t(x)];
        for (int32_t j = 0; j < X.pituus; ++j) {
            const size_t i = size_t(X.alku + j);
            for (int32_t r = rivitAlku_[i]; r < rivitAlku_[i + 1]; ++r) {
                const int32_t rivi = osumanRivit_[size_t(r)];
                if (rivi < ryhmaAlku_ || rivi >= tilaAlku_)
                    continue;
                const int32_t h = haltija_[solu(rivi, kohde + j)];
                if (h < 0 || ketjuLeima_[size_t(h)] == ketjuLeimaNyt_)
                    continue;
                const Lohko& H = lohkot_[size_t(h)];
                if (H.aika != kohde || H.pituus != pituus || !siirrettava(h) ||
                    ketju_.size() >= ketjuaEnintaan)
                    return false;
                ketjuLeima_[size_t(h)] = ketjuLeimaNyt_;
                ketju_.emplace_back(h, lahto);
            }
        }
    }
    return true;
}

// Block b of the chain at start s, the blocks outside the chain that hold
// its teacher, room or course day there sent to the repair draw; b itself
// goes to the draw when s is not one of its starts.
void Korjaaja::asetaKetjuun(int32_t b, int32_t s)
{
    if (!alkuSallittu(lohkot_[size_t(b)], s)) {
        jono_.push_back(b);
        return;
    }
    syrjayta(b, s, true);
}

bool Korjaaja::vaihdaKetju(int32_t b, Arpoja& arpoja)
{
    if (!siirrettava(b) || muuttunut_[size_t(b)])
        return false;
    const Lohko& L = lohkot_[size_t(b)];
    const std::vector<int32_t>& mahdolliset = alut(b);
    const int32_t s1 = L.aika;
    const int32_t s2 = mahdolliset[size_t(arpoja.valilta(int32_t(mahdolliset.size())) - 1)];
    // Overlapping windows would trade a period with itself.
    if (std::abs(s2 - s1) < L.pituus || !keraaKetju(b, s1, s2))
        return false;
    aloitaArvonta(arpoja);
    int64_t osumia = 0;
    for (const auto& [x, kohde] : ketju_) {
        merkitseMuutos(x);
        poista(x);
        osumia += lohkot_[size_t(x)].pituus;
    }
    for (const auto& [x, kohde] : ketju_)
        asetaKetjuun(x, kohde);
    return korjaaJonosta(osumia);
}
