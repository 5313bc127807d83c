/*
 * Looks up the 10-hr depth constants by list index and turns a row's 10-hr load into a fuel-bed
 * depth, refusing any result that is not finite.
 */
#include "crown_run/FuelbedDepth.h"

#include <cmath>

namespace kv {

DepthConstants DepthConstantsFor(int activityIndex, int speciesIndex) {
    static const double activity[] = {0.728, 0.767, 0.94, 1.22, 0.877, 0.542};
    static const double d2[] = {0.289, 0.317, 0.317, 0.278};
    static const double a[] = {1.13, 1.25, 1.13, 1.13};
    DepthConstants c;
    // Indices out of range keep the defaults (activity 0.728, d2 and a 0). A d2 of 0 makes
    // FuelbedDepth return false.
    if (activityIndex >= 0 && activityIndex < 6) c.activity = activity[activityIndex];
    if (speciesIndex >= 0 && speciesIndex < 4) {
        c.d2 = d2[speciesIndex];
        c.a = a[speciesIndex];
    }
    return c;
}

bool FuelbedDepth(const DepthConstants& c, double slopePercent, double load10Hour, double& depth) {
    const double divisor = (1 + std::pow(slopePercent / 100, 2)) * (c.d2 * 11.64 * c.a * 0.48);
    // Checked before dividing, so a missing species gives false rather than an infinite depth.
    if (divisor == 0 || !std::isfinite(divisor)) return false;
    const double d = load10Hour / divisor;
    if (d < 0 || !std::isfinite(d)) return false;
    depth = c.activity * std::sqrt(d);
    return std::isfinite(depth);
}

}  // namespace kv
