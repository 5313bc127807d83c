/*
 * Wraps the standard logarithm, exponential and power calls so that an argument with no real
 * result raises InvalidArgument and a result beyond a double raises Overflow. It also supplies the
 * 1-inch DBH class and the DBH and weight checks that the equation sets call before or after their
 * arithmetic.
 */
#include "crown/equations/EquationMath.h"

#include <cmath>

#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {

namespace {
[[noreturn]] void RaiseInvalidArgument() {
    RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
}
double Checked(double value) {
    // NaN is tested first, so a result with no real value is reported as an invalid argument, not
    // as an overflow.
    if (std::isnan(value)) RaiseInvalidArgument();
    if (std::isinf(value)) RaiseError(err::Overflow, "Overflow");
    return value;
}
}  // namespace

double Ln(double x) {
    // Written as !(x > 0) so that a NaN argument raises as well as 0 and negatives.
    if (!(x > 0)) RaiseInvalidArgument();
    return std::log(x);
}

double Log10(double x) { return Ln(x) / std::log(10.0); }

double Exp(double x) { return Checked(std::exp(x)); }

double Power(double x, double y) {
    if (x < 0 && y != std::floor(y)) RaiseInvalidArgument();
    // Without this test, pow(0, -1) would give infinity and Checked would report Overflow; here it
    // is reported as an invalid argument.
    if (x == 0 && y < 0) RaiseInvalidArgument();
    return Checked(std::pow(x, y));
}

// Example: a DBH of 7.3 becomes 7.4 and falls in class 7.
int OneInchClass(double dbh) { return ToInt32(RoundHalfEven(dbh + 0.1)); }

void RequirePositiveDbh(double dbh, const std::string& setName) {
    if (!(dbh > 0))
        RaiseError(err::InvalidArgument, "The crown equations of " + setName +
                                             " cannot be computed for a DBH of " +
                                             PlainNumberText(dbh) + " in");
}

void RequireFiniteWeights(const CrownWeights& weights, std::string_view setName) {
    for (double w : weights)
        if (!std::isfinite(w))
            RaiseError(err::InvalidArgument,
                       "The crown equations of " + std::string(setName) + " gave no finite weight");
}

}  // namespace kv
