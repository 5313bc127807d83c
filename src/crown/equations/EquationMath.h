#pragma once
// Arithmetic of the equation sets that refuses what has no finite value
// (logarithm of 0, negative base to a real power, overflow), so that no
// inf or NaN reaches a crown, top or bole weight.
#include <string>

#include "crown/equations/CrownEquations.h"

namespace kv {

// Natural logarithm; raises InvalidArgument for x <= 0.
double Ln(double x);
// Base-10 logarithm as ln(x) / ln(10); raises InvalidArgument for x <= 0.
double Log10(double x);
// e^x; raises Overflow when the result is beyond a double.
double Exp(double x);
// x^y; raises InvalidArgument for a negative base with a fractional
// exponent or a zero base with a negative exponent, Overflow beyond a double.
double Power(double x, double y);

// The 1-inch DBH class of the north-eastern sets: DBH + 0.1 rounded to the
// nearest whole number, an exact half to the even neighbour.
int OneInchClass(double dbh);

// Raises InvalidArgument naming the set when the DBH is not above 0: its
// equations take the logarithm or a real power of the DBH.
void RequirePositiveDbh(double dbh, const std::string& setName);

// Raises when any weight is not a finite number (a last guard).
void RequireFiniteWeights(const CrownWeights& weights, std::string_view setName);

}  // namespace kv
