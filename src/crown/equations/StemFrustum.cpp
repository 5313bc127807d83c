/*
 * Estimates stem volume as a frustum whose lower diameter is DBH + 0.5 and whose upper diameter
 * tapers 0.11 per unit of height. It then weighs the sound and rotten parts at their own
 * densities, scaled by the boles left.
 */
#include "crown/equations/StemFrustum.h"

namespace kv {

double StemFrustumVolume(double dbh, double height) {
    double d1 = dbh + 0.5;
    double d2 = dbh - 0.11 * height + 0.5;
    return 0.001498 * height * (d1 * d1 + d1 * d2 + d2 * d2);
}

double StemWeight(double volume, double density, double rottenProportion,
                  double bolesLeftProportion) {
    double sound = (1 - rottenProportion) * volume;
    double rotten = volume - sound;
    return (density * sound + kRottenWoodPoundsPerCubicFoot * rotten) * bolesLeftProportion;
}

}  // namespace kv
