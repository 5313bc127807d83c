/*
 * Guards division and std::pow so that undefined or non-finite results raise numbered errors, with
 * Finite as the shared last check.
 */
#include "fire_run/CheckedArithmetic.h"

#include <cmath>

#include "common/KavarinError.h"

namespace kv {

double CheckedDivide(double a, double b) {
    if (b == 0) RaiseError(11, "Division by zero");
    return Finite(a / b);
}

double CheckedPower(double base, double exponent) {
    // Any fractional exponent counts: (-8)^(1/3) raises 5, while (-2)^3 gives -8.
    if (base < 0 && exponent != std::floor(exponent)) {
        RaiseError(5, "Invalid procedure call or argument");
    }
    if (base == 0 && exponent < 0) RaiseError(11, "Division by zero");
    return Finite(std::pow(base, exponent));
}

double Finite(double value) {
    if (!std::isfinite(value)) RaiseError(6, "Overflow");
    return value;
}

}  // namespace kv
