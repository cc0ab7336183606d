// Keeps a remembered window position reachable: a place that lies off every
// screen (a screen was unplugged, the resolution shrank) moves onto the
// nearest screen.
#pragma once

#include <cstdint>
#include <vector>

struct Alue {
    int32_t x = 0, y = 0, leveys = 0, korkeus = 0;
    bool operator==(const Alue&) const = default;
};

// The window's frame moved, when need be, so that its top-left part lies on
// one of the screens. With no screens the frame stays as it is.
Alue siirraNaytolle(const Alue& ikkuna, const std::vector<Alue>& naytot);
