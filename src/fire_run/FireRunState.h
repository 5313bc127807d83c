#pragma once
// What one fire behaviour run leaves for the next run and for the fire size
// update: the two spread calculations and the crown fraction burned.
#include <optional>

#include "surface_fire/FireSpread.h"

namespace kv {

struct FireRunState {
    FireSpread CrownFireSpread;                   // the fuel model 10 complex
    std::optional<FireSpread> SurfaceFireSpread;  // none until a run passed its checks
    double LastCrownFractionBurned = 0;
};

// The one instance for the running program.
FireRunState& LastFireRun();

}  // namespace kv
