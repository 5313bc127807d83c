#include "fire_run/IgnitionProbability.h"

#include <algorithm>
#include <cmath>

namespace kv {

double ComputeIgnitionProbability(double M, double T, double S) {
    // Sun on unshaded fuel heats it above the air.
    double warming = 5;
    if (S < 11) {
        warming = 24;
    } else if (S < 51) {
        warming = 19;
    } else if (S < 91) {
        warming = 12;
    }
    const double tc = (T + warming - 32) * 5 / 9;
    const double m = M / 100;
    const double heatOfIgnition = 144.51 - 0.266 * tc - 0.00058 * tc * tc - m * tc +
                                  18.54 * (1 - std::exp(-15.1 * m)) + 640 * m;  // cal/g
    const double x = heatOfIgnition > 400 ? 0 : (400 - heatOfIgnition) / 10;
    const double p = 0.000048 * std::pow(x, 4.3) / 50;
    // The curve is fitted below certainty; hot, dry fuel would carry it past 1.
    return std::min(p, 1.0);
}

}  // namespace kv
