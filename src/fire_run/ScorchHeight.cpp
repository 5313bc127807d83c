/*
 * Computes crown scorch height from intensity, wind and air temperature, and renders it for its
 * box.
 */
#include "fire_run/ScorchHeight.h"

#include <cmath>

#include "common/Format.h"

namespace kv {

std::optional<double> ComputeScorchHeight(double T, double U, double I) {
    if (I <= 0) return 0.0;
    if (T >= 140) return std::nullopt;
    const double height = std::pow(I, 7.0 / 6.0) / std::sqrt(U * U * U + I) * 63 / (140 - T);
    if (!std::isfinite(height)) return std::nullopt;
    return height;
}

std::string ScorchHeightText(const std::optional<double>& scorchHeight) {
    return scorchHeight ? FormatNumber(*scorchHeight, "##0.0") : "N/C";
}

}  // namespace kv
