#pragma once
// Bark thickness factors: bark thickness (in) = DBH (in) x factor.
#include <cstddef>
#include <optional>
#include <string_view>

namespace kv {

// The factor of a species code, compared exactly (case matters); none for a
// code without one. NTPA (a plot without trees) has none either.
std::optional<double> BarkFactorOf(std::string_view code);

// How many codes have a factor of their own.
size_t BarkFactorCodeCount();

// The factor used for a code without its own.
constexpr double FallbackBarkFactor = 0.04;

}  // namespace kv
