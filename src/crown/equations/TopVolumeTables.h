#pragma once
// Top-volume coefficients of western conifers: the volume of the stem above
// a top diameter is 10^(A + B log10 D + C log10 D log10 H), by top-volume
// group and top diameter in whole inches.
#include <array>
#include <string>

namespace kv {

constexpr int kFirstTopDiameter = 2;  // inches
constexpr int kLastTopDiameter = 8;

using TopVolumeTable = std::array<std::array<double, 7>, 4>;  // [group - 1][top - 2]
extern const TopVolumeTable kTopVolumeA, kTopVolumeB, kTopVolumeC;

// 1 PIPO; 2 PICO and PIAL; 3 LAOC; 4 every other surrogate.
int TopVolumeGroup(const std::string& surrogate);

// Top and bole factors by surrogate (the same but for ABLA).
double TopFactor(const std::string& surrogate);
double BoleFactor(const std::string& surrogate);

}  // namespace kv
