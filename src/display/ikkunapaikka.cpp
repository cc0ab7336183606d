#include "display/ikkunapaikka.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{

// The strip along the window's top that must show: its title bar and
// enough of it to grab.
constexpr int32_t nakyvaLeveys = 100;
constexpr int32_t nakyvaKorkeus = 30;

bool leikkaa(const Alue& a, const Alue& b)
{
    return a.x < b.x + b.leveys && b.x < a.x + a.leveys && a.y < b.y + b.korkeus &&
           b.y < a.y + a.korkeus;
}

int64_t etaisyys2(const Alue& naytto, int32_t x, int32_t y)
{
    const int64_t dx = std::clamp(x, naytto.x, naytto.x + naytto.leveys) - int64_t{x};
    const int64_t dy = std::clamp(y, naytto.y, naytto.y + naytto.korkeus) - int64_t{y};
    return dx * dx + dy * dy;
}

} // namespace

Alue siirraNaytolle(const Alue& ikkuna, const std::vector<Alue>& naytot)
{
    const Alue kahva{ikkuna.x, ikkuna.y, std::min(ikkuna.leveys, nakyvaLeveys), nakyvaKorkeus};
    const Alue* lahin = nullptr;
    int64_t paras = std::numeric_limits<int64_t>::max();
    for (const Alue& n : naytot) {
        if (n.leveys <= 0 || n.korkeus <= 0)
            continue;
        if (leikkaa(kahva, n))
            return ikkuna;
        const int64_t e = etaisyys2(n, ikkuna.x, ikkuna.y);
        if (e < paras) {
            paras = e;
            lahin = &n;
        }
    }
    if (!lahin)
        return ikkuna;
    Alue tulos = ikkuna;
    // As much of the window as fits, its top-left corner always on screen.
    tulos.x = std::clamp(ikkuna.x, lahin->x,
                         std::max(lahin->x, lahin->x + lahin->leveys - ikkuna.leveys));
    tulos.y = std::clamp(ikkuna.y, lahin->y,
                         std::max(lahin->y, lahin->y + lahin->korkeus - ikkuna.korkeus));
    return tulos;
}
