#pragma once
// The stem as a frustum, and the weight of its sound and rotten wood, shared
// by the conifer and eastern softwood bole methods.

namespace kv {

// Rotten wood weighs this much whatever the species.
constexpr double kRottenWoodPoundsPerCubicFoot = 18.7;

// V = 0.001498 H (D1^2 + D1 D2 + D2^2), D1 = DBH + 0.5, D2 = DBH - 0.11 H + 0.5
// (cubic feet; D2 is not bounded below).
double StemFrustumVolume(double dbh, double height);

// (density x sound volume + 18.7 x rotten volume) x share of boles left.
double StemWeight(double volume, double density, double rottenProportion,
                  double bolesLeftProportion);

}  // namespace kv
