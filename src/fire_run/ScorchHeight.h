#pragma once
// Crown scorch height (Van Wagner 1973, in the US units of Albini 1976).
#include <optional>
#include <string>

namespace kv {

// T air temperature (deg F), U midflame wind (mi/h), I fireline intensity
// (Btu/ft/s). Returns the scorch height in ft: 0 when I is 0 or below; none
// when the air is at or above 140 deg F, the lethal temperature of foliage,
// where the model has no answer. An air of 0 deg F is no exception.
std::optional<double> ComputeScorchHeight(double T, double U, double I);

// The scorch height as its box shows it: "##0.0", or "N/C" when not computed.
std::string ScorchHeightText(const std::optional<double>& scorchHeight);

}  // namespace kv
