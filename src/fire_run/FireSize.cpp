/*
 * Sizes a fire grown from a point as one ellipse, shaped by the effective wind, whose head and
 * back advance for the given hours.
 */
#include "fire_run/FireSize.h"

#include <cmath>

namespace kv {

double SingleEllipseAcres(double effectiveWind, double headRate, double hours) {
    double lengthToWidth = 1 + 0.25 * effectiveWind;
    // A negative effective wind would give a ratio below 1, which has no eccentricity.
    if (lengthToWidth < 1) lengthToWidth = 1;  // no wind shapes a circle
    const double eccentricity =
        std::sqrt(lengthToWidth * lengthToWidth - 1) / lengthToWidth;
    const double backingRate = headRate * (1 - eccentricity) / (1 + eccentricity);
    const double length = hours * headRate + hours * backingRate;  // chains
    const double width = length / lengthToWidth;
    // Pi times the half-length and half-width gives square chains, and times 0.1 gives acres.
    return 3.14159 * (length / 2) * (width / 2) * 0.1;
}

}  // namespace kv
