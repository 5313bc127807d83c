/*
 * Midflame wind from a 20-ft wind: 15 mi/h times 0.33 gives 4.95.
 */
#include "fire_run/FireEnvironment.h"

#include "common/Format.h"

namespace kv {

double MidflameWindOf(double twentyFootWind, double windAdjustment) {
    return RoundToPattern(twentyFootWind * windAdjustment, "##0.00");
}

}  // namespace kv
