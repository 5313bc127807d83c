#pragma once
// The fire size for new hours of growth, without rerunning the fire
// behaviour: from the spread rate and fire type the last run left in the
// window and the effective winds of its spread calculations.
#include <optional>
#include <string>

#include "fire_run/FireRunInput.h"
#include "surface_fire/FireSpread.h"

namespace kv {

struct FireSizeUpdate {
    std::string txtAcresSE;  // "###,##0.00"
    std::string lblROSUsed;  // "ROS used: " + the spread rate text + " (ch/hr)"
};

// Reloads `surface` from the environment and the selected fuel model and
// recomputes it, then sizes the fire from txtHours and txtFireROS. None, with
// the fire size left as it was, when there is nothing to size from: no run
// yet, no fuel model chosen, hours not above 0, a spread rate or hours that
// are not numbers, or a fuel model the calculator cannot compute.
std::optional<FireSizeUpdate> UpdateFireSizeForHours(const FireEnvironmentTexts& environment,
                                                     const std::string& txtFireROS,
                                                     const std::string& txtFireType,
                                                     std::optional<FireSpread>& surface,
                                                     const FireSpread& crown);

}  // namespace kv
