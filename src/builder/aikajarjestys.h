// A build on a week listed out of order. The builder's passes read period
// ids as places in time order, so such a build runs on a copy of the week
// put in time order, and its placements go back to the project's ids when
// the result is applied. A week already in order is left as it is.
#pragma once

#include "model/appdata.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct LaadinnanTila;

struct JaksojenKartta {
    // Per project period id - 1: its id in the ordered week. Empty when the
    // week needs no reordering.
    std::vector<int32_t> uudet;
    // Per ordered id - 1: the project's id.
    std::vector<int32_t> vanhat;
    // Per ordered id - 1: the period's full name in the ordered copy, where
    // one without a day word is given its day's.
    std::vector<std::string> nimet;

    bool kaytossa() const { return !uudet.empty(); }
};

// The map that puts the periods of `app` in time order, stably, the ones
// no lesson may take after all others: of two periods of one weekday and
// start the one listed first stays the one usable. Empty when the week's
// ids are its places in time already (Viikko::aikajarjestyksessa), when the
// order leaves every period where it stands, or when a period would be
// read at another weekday or start in the new order.
JaksojenKartta teeAikajarjestys(const AppData& app);

// The periods of `app` put in the map's order, ids renumbered by place, and
// the placements' periods and every resource's unavailable periods moved
// along.
void jarjestaJaksot(AppData& app, const JaksojenKartta& kartta);

// The period ids of placements, or of the kept best timetable, through one
// side of the map (uudet or vanhat); an id outside the week stays as it is.
void kuvaaOsut(std::vector<osuma>& osut, const std::vector<int32_t>& kartta);
void kuvaaParas(LaadinnanTila& tila, const std::vector<int32_t>& kartta);

// Puts a kept best timetable back on the project's ids when it goes out of
// scope; nothing without one.
struct ParaanPalautus {
    LaadinnanTila* tila;
    const std::vector<int32_t>& vanhat;
    ParaanPalautus(LaadinnanTila* t, const std::vector<int32_t>& v) : tila(t), vanhat(v) {}
    ParaanPalautus(const ParaanPalautus&) = delete;
    ParaanPalautus& operator=(const ParaanPalautus&) = delete;
    ~ParaanPalautus()
    {
        if (tila)
            kuvaaParas(*tila, vanhat);
    }
};

// Runs f on `app`, or, when its week is listed out of order, on a copy put
// in time order whose placements then come back on the project's ids. For
// work that changes the placements only. A kept best timetable `paras`
// is on the copy's ids while f runs and back on the project's after it,
// also when f throws.
template <class F> auto ajaAikajarjestyksessa(AppData& app, F&& f, LaadinnanTila* paras = nullptr)
{
    const JaksojenKartta kartta = teeAikajarjestys(app);
    if (!kartta.kaytossa())
        return f(app);
    AppData jarjestetty = app;
    jarjestaJaksot(jarjestetty, kartta);
    if (paras)
        kuvaaParas(*paras, kartta.uudet);
    const ParaanPalautus takaisin(paras, kartta.vanhat);
    auto palauta = [&] {
        app.osut = std::move(jarjestetty.osut);
        kuvaaOsut(app.osut, kartta.vanhat);
    };
    if constexpr (std::is_void_v<decltype(f(jarjestetty))>) {
        f(jarjestetty);
        palauta();
    } else {
        auto tulos = f(jarjestetty);
        palauta();
        return tulos;
    }
}
