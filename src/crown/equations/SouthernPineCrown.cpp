/*
 * Each pine set computes a crown weight and a foliage weight from DBH, capped per species, and for
 * most sets also from height. The branchwood difference is split into 1-hr, 10-hr and 100-hr wood
 * by the row of its DBH class. The foliage is written afterwards, and some sets then replace
 * weights of the smallest classes with fixed values. ComputeLogSet carries the shared log10 path
 * of five sets; PISE and PINE use DBH-only forms of their own.
 */
#include "crown/equations/SouthernPineCrown.h"

#include <cmath>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown/equations/EquationMath.h"

namespace kv {

const std::array<BranchwoodShares, 31> kSouthernBranchwoodShares = {{
    {0.54, 0.46, 0},     {0.52, 0.48, 0},     {0.51, 0.49, 0},     {0.49, 0.5, 0.01},
    {0.48, 0.49, 0.03},  {0.46, 0.48, 0.06},  {0.45, 0.47, 0.08},  {0.43, 0.46, 0.11},
    {0.42, 0.45, 0.13},  {0.41, 0.45, 0.14},  {0.39, 0.44, 0.17},  {0.38, 0.43, 0.19},
    {0.37, 0.43, 0.2},   {0.36, 0.42, 0.22},  {0.35, 0.41, 0.24},  {0.34, 0.41, 0.25},
    {0.33, 0.4, 0.27},   {0.32, 0.4, 0.28},   {0.31, 0.39, 0.3},   {0.3, 0.39, 0.31},
    {0.29, 0.38, 0.33},  {0.28, 0.38, 0.34},  {0.28, 0.37, 0.35},  {0.27, 0.37, 0.36},
    {0.26, 0.36, 0.38},  {0.25, 0.36, 0.39},  {0.25, 0.35, 0.4},   {0.24, 0.35, 0.41},
    {0.24, 0.34, 0.42},  {0.23, 0.34, 0.43},  {0.23, 0.35, 0.42},
}};

// Halves round away from zero: 12.5 becomes 13 and -0.5 becomes -1.
int SouthernDbhClass(double d) { return ToInt32(RoundHalfAway(d)); }

int SplitSouthernBranchwood(CrownWeights& w, double branchwood, double d) {
    int k = SouthernDbhClass(d);
    // Class 0 means a DBH from above -0.5 to below 0.5, which has no row.
    if (k == 0)
        RaiseError(err::SubscriptOutOfRange,
                   "Southern pine crown weights need a DBH of at least 0.5 in (DBH " +
                       PlainNumberText(d) + ")");
    // A negative class returns without touching the weights.
    if (k < 0) return k;
    // Classes 1 to 30 read row k - 1, and every larger class reads the last row. Example: d = 12.5
    // is class 13, row 12, so branchwood splits 0.37, 0.43 and 0.2.
    const BranchwoodShares& row = kSouthernBranchwoodShares[k >= 31 ? 30 : k - 1];
    // Foliage is set to 0 here; each caller writes its foliage weight afterwards.
    w[Foliage] = 0;
    w[OneHour] = branchwood * row[0];
    w[TenHour] = branchwood * row[1];
    w[HundredHour] = branchwood * row[2];
    w[ThousandHour] = 0;
    return k;
}

namespace {

struct LogEquation {
    double slope, intercept;
};

double Capped(double dbh, double cap) { return dbh > cap ? cap : dbh; }

// 10^(slope x log10(D^2 H) + intercept)
double LogForm(LogEquation e, double d, int16_t height) {
    // A height of 0 makes the product 0, and Log10 then raises InvalidArgument.
    double x = Log10(d * d * height);
    return Power(10, e.slope * x + e.intercept);
}

// Crown A and foliage F from the two log10 equations, split, then the
// foliage; returns the class for the small-class replacements.
int ComputeLogSet(const EquationTree& t, CrownWeights& w, double cap, LogEquation crown,
                  LogEquation foliage) {
    double d = Capped(t.DBH, cap);
    double A = LogForm(crown, d, t.Height);
    double F = LogForm(foliage, d, t.Height);
    // The class comes from the capped DBH, so it never exceeds the species cap.
    int k = SplitSouthernBranchwood(w, A - F, d);
    w[Foliage] = F;
    return k;
}

}  // namespace

void ComputeCrownPITA(const EquationTree& t, CrownWeights& w) {
    int k = ComputeLogSet(t, w, 21, {1.02416, -1.98746}, {0.84237, -1.87201});
    // Class 1, a DBH from 0.5 to below 1.5, takes a fixed foliage weight of 0.5 pounds.
    if (k == 1) w[Foliage] = 0.5;
}

void ComputeCrownPISE(const EquationTree& t, CrownWeights& w) {
    double d = Capped(t.DBH, 21);
    double A = 0.369 * Power(d, 2.39);
    double F = 0.486 * Power(d, 1.697);
    int k = SplitSouthernBranchwood(w, A - F, d);
    w[Foliage] = F;
    if (k == 1) w[Foliage] = 0.5;
}

void ComputeCrownPICL(const EquationTree& t, CrownWeights& w) {
    int k = ComputeLogSet(t, w, 20, {0.8374, -1.13105}, {0.80988, -1.86151});
    if (k == 1) w[Foliage] = 0.5;
}

void ComputeCrownPIEL(const EquationTree& t, CrownWeights& w) {
    int k = ComputeLogSet(t, w, 26, {1.0969, -2.27828}, {0.85834, -1.90538});
    if (k == 1) {
        w[Foliage] = 0.03;
        w[OneHour] = 0.03;
    }
}

void ComputeCrownPIEC2(const EquationTree& t, CrownWeights& w) {
    int k = ComputeLogSet(t, w, 20, {1.30297, -3.08921}, {1.03712, -2.61282});
    if (k == 1) w[Foliage] = 0.04;
    // Class 2 replaces only the 1-hr weight; the foliage keeps its equation value.
    if (k == 2) w[OneHour] = 0.08;
}

void ComputeCrownPINE(const EquationTree& t, CrownWeights& w) {
    double d = Capped(t.DBH, 20);
    double d2 = d * d, d3 = d2 * d, d4 = d3 * d;
    double A = -1.581 + 1.74 * d - 0.4366 * d2 + 0.1637 * d3 - 0.004211 * d4;
    double F = 0.04151 - 0.0727 * d + 0.1546 * d2 + 0.01645 * d3 - 0.0004608 * d4;
    // The class is not used, so PINE has no small-class replacements.
    SplitSouthernBranchwood(w, A - F, d);
    w[Foliage] = F;
}

void ComputeCrownPIPA2(const EquationTree& t, CrownWeights& w) {
    int k = ComputeLogSet(t, w, 24, {1.14054, -2.37618}, {0.89244, -1.90676});
    if (k == 1) {
        w[Foliage] = 0.05;
        w[OneHour] = 0.02;
    }
}

}  // namespace kv
