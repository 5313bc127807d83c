#include "fire_run/TorchingCrowningIndex.h"

#include <cmath>

#include "common/Numbers.h"
#include "surface_fire/FireSpread.h"

namespace kv {
namespace {

// Midflame wind (ft/min) at which the wind factor of a fuel complex reaches phi.
double WindForWindFactor(double phi, double C, double B, double E, double packingRatio,
                         double optimumPackingRatio) {
    return std::pow(phi / (C * std::pow(packingRatio / optimumPackingRatio, -E)), 1 / B);
}

double TorchingIndex(const TorchingCrowningInputs& in) {
    const FireSpread& s = *in.surface;
    double critical = in.criticalIntensity;
    if (critical > 0) critical = RoundHalfAway(critical, 1);  // as the box shows it
    const double adjustment = RoundHalfAway(in.windAdjustment, 1);
    if (!(adjustment > 0)) return IndexNotComputed;
    const double toTwentyFoot = 1 / (88 * adjustment);  // 88 ft/min is 1 mi/h

    const double numerator = 60 * critical * s.rhob * s.sum3;
    const double denominator = s.HeatPerUnitArea * s.xi * s.xir;
    double phiT = 0;
    if (denominator != 0) {
        phiT = numerator / denominator - s.phis - 1;
    } else if (numerator == 0) {
        // No surface fire and no critical intensity: it torches without wind.
        phiT = -s.phis - 1;
    }
    if (phiT < 0) return 0;
    const double wind = WindForWindFactor(phiT, s.c, s.b, s.d, s.beta, s.betaop);
    const double index = toTwentyFoot * wind;
    return std::isfinite(index) ? index : IndexNotComputed;
}

double CrowningIndex(const TorchingCrowningInputs& in) {
    const FireSpread& f = *in.crown;
    // Fuel model 10: bulk density, packing ratio and optimum packing ratio are fixed.
    constexpr double kBulkDensity = 0.5519557296;
    constexpr double kPackingRatio = 0.01724861655;
    constexpr double kOptimumPackingRatio = 0.007347859;

    const double tanSlope = f.Slope / 100;
    const double phiSlope = 5.275 * std::pow(0.017249, -0.3) * tanSlope * tanSlope;
    const double metricDensity = in.canopyBulkDensity * 16.018483;  // kg/m3
    if (!(metricDensity > 0)) return IndexNotComputed;
    const double toTwentyFootKmh = 1 / (0.4 * 54.683);  // 54.683 ft/min is 1 km/h
    // Van Wagner's 3.0 / CBD m/min, through the crown-to-fuel-model-10 ratio 3.34.
    const double neededSpread = 3.0 * 3.281 / metricDensity / 3.34;  // ft/min
    const double source = f.xi * f.xir;
    if (source == 0) return IndexNotComputed;
    const double phiC = neededSpread * kBulkDensity * f.sum3 / source - phiSlope - 1;
    if (phiC < 0) return 0;
    const double wind = WindForWindFactor(phiC, f.c, f.b, f.d, kPackingRatio, kOptimumPackingRatio);
    const double index = toTwentyFootKmh * 0.62136 * wind;
    return std::isfinite(index) ? index : IndexNotComputed;
}

}  // namespace

TorchingCrowningIndex ComputeTorchingCrowningIndex(const TorchingCrowningInputs& in) {
    TorchingCrowningIndex result;
    result.torching = TorchingIndex(in);
    result.crowning = CrowningIndex(in);
    return result;
}

}  // namespace kv
