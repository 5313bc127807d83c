#pragma once
// Arithmetic that raises an error where the run's formulas are undefined,
// so that no infinity or NaN reaches a shown result.

namespace kv {

// a / b; raises "Division by zero" (11) when b is 0.
double CheckedDivide(double a, double b);
// base ^ exponent; raises "Invalid procedure call or argument" (5) for a
// negative base with a fractional exponent, "Overflow" (6) beyond a double.
double CheckedPower(double base, double exponent);
// The value itself; raises "Overflow" (6) when it is not finite.
double Finite(double value);

}  // namespace kv
