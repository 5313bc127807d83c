#pragma once
// A result value that stores anything below 0 (or not a number) as 0, so
// that a rounding slip in an equation never shows as a negative load.

namespace kv {

class NonNegative {
public:
    NonNegative() = default;
    NonNegative(double value) { *this = value; }  // NOLINT: reads like a double
    NonNegative& operator=(double value) {
        value_ = value >= 0 ? value : 0;  // NaN fails the test as well
        return *this;
    }
    NonNegative& operator+=(double value) { return *this = value_ + value; }
    operator double() const { return value_; }  // NOLINT: reads like a double

private:
    double value_ = 0;
};

}  // namespace kv
