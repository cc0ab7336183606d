/*
 * Tests whether a strip at the window's top left touches a usable screen, and returns the frame
 * untouched if one does. Otherwise it moves the frame onto the screen nearest its top-left corner,
 * never resizing it.
 */
#include "model/ikkunapaikka.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{

// The strip along the window's top that must show: its title bar and
// enough of it to grab.
constexpr int32_t nakyvaLeveys = 100;
constexpr int32_t nakyvaKorkeus = 30;

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool leikkaa(const Suorakaide& a, const Suorakaide& b)
{
    return a.vasen < b.vasen + b.leveys && b.vasen < a.vasen + a.leveys &&
           a.yla < b.yla + b.korkeus && b.yla < a.yla + a.korkeus;
}

// Squared distance from the point to the screen, 0 inside it.
int64_t etaisyys2(const Suorakaide& naytto, int32_t x, int32_t y)
{
    const int64_t dx = std::clamp(x, naytto.vasen, naytto.vasen + naytto.leveys) - int64_t{x};
    const int64_t dy = std::clamp(y, naytto.yla, naytto.yla + naytto.korkeus) - int64_t{y};
    return dx * dx + dy * dy;
}

} // namespace

Suorakaide siirraNaytolle(const Suorakaide& ikkuna, const std::vector<Suorakaide>& naytot)
{
    const Suorakaide kahva{ikkuna.vasen, ikkuna.yla, std::min(ikkuna.leveys, nakyvaLeveys),
                           nakyvaKorkeus};
    const Suorakaide* lahin = nullptr;
    int64_t paras = std::numeric_limits<int64_t>::max();
    for (const Suorakaide& n : naytot) {
        if (n.leveys <= 0 || n.korkeus <= 0)
            continue;
        if (leikkaa(kahva, n))
            return ikkuna;
        const int64_t e = etaisyys2(n, ikkuna.vasen, ikkuna.yla);
        if (e < paras) {
            paras = e;
            lahin = &n;
        }
    }
    if (!lahin)
        return ikkuna;
    // For a screen 1920 wide at 0, an 800 wide window at 2500 moves to 1120.
    Suorakaide tulos = ikkuna;
    // As much of the window as fits, its top-left corner always on screen.
    tulos.vasen = std::clamp(ikkuna.vasen, lahin->vasen,
                             std::max(lahin->vasen, lahin->vasen + lahin->leveys - ikkuna.leveys));
    // For a window taller than the screen, max keeps the upper bound from falling below the lower,
    // which std::clamp does not allow.
    tulos.yla = std::clamp(ikkuna.yla, lahin->yla,
                           std::max(lahin->yla, lahin->yla + lahin->korkeus - ikkuna.korkeus));
    return tulos;
}
