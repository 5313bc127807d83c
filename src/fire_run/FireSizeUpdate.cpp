/*
 * Reloads the stored surface spread from the current environment and applied fuel model, then
 * sizes the fire from the last run's spread rate. The wind used is the surface effective wind, or
 * the crown spread's effective wind after an active crown fire.
 */
#include "fire_run/FireSizeUpdate.h"

#include "common/Format.h"
#include "common/KavarinError.h"
#include "fire_run/FireSize.h"
#include "fire_run/SpreadLoading.h"
#include "surface_fire/FuelModelList.h"

namespace kv {

std::optional<double> UpdateFireSizeForHours(const FireSizeInputs& in,
                                             std::optional<FireSpread>& surface,
                                             const FireSpread& crown) {
    if (!surface || !in.fuelModel || !in.hours || !in.fireRate) return std::nullopt;
    if (!(*in.hours > 0)) return std::nullopt;
    FireSpread& spread = *surface;
    try {
        LoadSurfaceRun(spread, in.environment, ListedFuelModel(*in.fuelModel),
                       in.environment.midflameWind, *in.hours, false);
        // The effective wind of the computation that set the spread rate shown.
        double effectiveWind = spread.EWind;
        // Compute refreshes the stored surface spread for later runs. Its new effective wind is
        // not used here, because the value was copied beforehand.
        spread.Compute();
        if (in.activeCrownFire) effectiveWind = crown.EWind;
        return RoundToPattern(SingleEllipseAcres(effectiveWind, *in.fireRate, *in.hours), "###,##0.00");
    } catch (const KavarinError&) {
        return std::nullopt;
    }
}

}  // namespace kv
