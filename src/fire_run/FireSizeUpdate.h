#pragma once
// The fire size for new hours of growth, without rerunning the fire
// behaviour: from the spread rate and fire type of the last run and the
// effective winds of its spread calculations.
#include <optional>

#include "fire_run/FireEnvironment.h"
#include "surface_fire/FireSpread.h"
#include "surface_fire/FuelModel.h"

namespace kv {

struct FireSizeInputs {
    FireEnvironment environment;
    std::optional<FuelModel> fuelModel;  // the applied model; none until one is chosen
    std::optional<double> hours;         // none when the hours box holds no number
    std::optional<double> fireRate;      // ch/h, the last run's; none before any run
    bool activeCrownFire = false;        // the last run's fire type
};

// Reloads `surface` from the environment and the applied fuel model and
// recomputes it, then sizes the fire: acres as shown ("###,##0.00"). None,
// with the fire size left as it was, when there is nothing to size from: no
// run yet, no fuel model, hours that are no number or not above 0, or a fuel
// model the calculator cannot compute.
std::optional<double> UpdateFireSizeForHours(const FireSizeInputs& inputs,
                                             std::optional<FireSpread>& surface,
                                             const FireSpread& crown);

}  // namespace kv
