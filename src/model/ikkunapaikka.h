// Keeps a remembered window position reachable: a place that lies off every
// screen (a screen was unplugged, the resolution shrank) moves onto the
// nearest screen.
#pragma once

#include "model/globaalit.h"

#include <vector>

// The window's frame moved, when need be, so that its top-left part lies on
// one of the screens. With no screens the frame stays as it is.
Suorakaide siirraNaytolle(const Suorakaide& ikkuna, const std::vector<Suorakaide>& naytot);
