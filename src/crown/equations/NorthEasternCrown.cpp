/*
 * For red spruce, hemlock, white pine and cedar, a crown weight W comes from either a small-tree
 * height equation or a large-tree DBH-and-height equation. W is added to the class addend P, and
 * the total F is split over the five positions by the share row of the tree's 1-inch class. For
 * paper birch, foliage has its own DBH power, and the other four positions split a total T. T
 * comes from a DBH-and-height equation at 6 in and above, and from a height ladder below that. The
 * class is found once per tree, and both the addend and the share row use it.
 */
#include "crown/equations/NorthEasternCrown.h"

#include <algorithm>

#include "crown/equations/EquationMath.h"

namespace kv {

// Class k from 6 to 19 reads index k - 6, so class 7 of PIRU gives 21.9 pounds. A class of 25
// returns the single value for 20 and above.
double ClassAddends::For(int k) const {
    if (k <= 5) return upToFive;
    if (k >= 20) return twentyAndMore;
    return sixToNineteen[static_cast<std::size_t>(k - 6)];
}

// For PIRU, TSCA and THOC2 the class-6 entry repeats the value for classes 5 and below; for PIST
// it drops from 22.7 to 20.9.
const ClassAddends kAddendPIRU{
    24, {24, 21.9, 19.8, 18.6, 17.3, 16.5, 15.7, 15.1, 14.6, 14.2, 13.8, 13.4, 13.1, 12.8}, 12.6};
const ClassAddends kAddendTSCA{
    24.7, {24.7, 22.6, 20.6, 19.4, 18.1, 17.3, 16.5, 16, 15.5, 15, 14.6, 14.3, 14, 13.7}, 13.5};
const ClassAddends kAddendPIST{
    22.7, {20.9, 19, 18, 16.9, 16.2, 15.5, 15.1, 14.6, 14.3, 13.9, 13.6, 13.3, 13.1, 12.9}, 12.9};
const ClassAddends kAddendTHOC2{
    17.2, {17.2, 15.6, 14.1, 13.2, 12.4, 11.8, 11.3, 10.9, 10.5, 10.2, 9.9, 9.7, 9.6, 9.4}, 9.2};

// Classes 1 and 2 share one row in the published tables; it is listed twice.
const ClassWeightTable kSharesPIRU{{
                                       {0.33, 0.16, 0.13, 0.33, 0.05},
                                       {0.33, 0.16, 0.13, 0.33, 0.05},
                                       {0.295, 0.145, 0.125, 0.215, 0.22},
                                       {0.27, 0.13, 0.12, 0.11, 0.39},
                                       {0.305, 0.16, 0.145, 0.12, 0.27},
                                       {0.35, 0.19, 0.17, 0.14, 0.15},
                                       {0.355, 0.195, 0.19, 0.14, 0.12},
                                       {0.36, 0.2, 0.21, 0.14, 0.09},
                                       {0.37, 0.205, 0.22, 0.135, 0.07},
                                       {0.38, 0.21, 0.23, 0.13, 0.05},
                                       {0.36, 0.21, 0.24, 0.145, 0.045},
                                       {0.34, 0.21, 0.25, 0.16, 0.04},
                                       {0.34, 0.21, 0.255, 0.16, 0.035},
                                       {0.34, 0.21, 0.26, 0.16, 0.03},
                                       {0.32, 0.2, 0.265, 0.19, 0.025},
                                       {0.3, 0.19, 0.27, 0.22, 0.02},
                                       {0.3, 0.19, 0.27, 0.215, 0.025},
                                       {0.3, 0.19, 0.27, 0.21, 0.03},
                                       {0.27, 0.185, 0.275, 0.25, 0.02},
                                   },
                                   {0.24, 0.18, 0.28, 0.29, 0.01}};

// Hemlock lists fifteen class rows before its separate last row; red spruce and white pine list
// nineteen.
const ClassWeightTable kSharesTSCA{{
                                       {0.26, 0.13, 0.13, 0.41, 0.07},
                                       {0.26, 0.13, 0.13, 0.41, 0.07},
                                       {0.22, 0.12, 0.12, 0.28, 0.28},
                                       {0.18, 0.1, 0.1, 0.14, 0.48},
                                       {0.23, 0.13, 0.13, 0.17, 0.35},
                                       {0.27, 0.15, 0.16, 0.2, 0.22},
                                       {0.28, 0.16, 0.18, 0.21, 0.18},
                                       {0.29, 0.16, 0.2, 0.21, 0.14},
                                       {0.31, 0.17, 0.21, 0.2, 0.12},
                                       {0.32, 0.17, 0.22, 0.19, 0.1},
                                       {0.31, 0.16, 0.23, 0.22, 0.08},
                                       {0.3, 0.15, 0.24, 0.25, 0.06},
                                       {0.31, 0.16, 0.25, 0.25, 0.05},
                                       {0.31, 0.16, 0.25, 0.24, 0.04},
                                       {0.29, 0.15, 0.26, 0.28, 0.04},
                                   },
                                   {0.26, 0.13, 0.26, 0.31, 0.04}};

const ClassWeightTable kSharesPIST{{
                                       {0.27, 0.14, 0.13, 0.4, 0.06},
                                       {0.27, 0.14, 0.13, 0.4, 0.06},
                                       {0.215, 0.115, 0.115, 0.265, 0.29},
                                       {0.16, 0.09, 0.1, 0.13, 0.52},
                                       {0.205, 0.115, 0.13, 0.16, 0.39},
                                       {0.25, 0.14, 0.16, 0.19, 0.26},
                                       {0.26, 0.155, 0.185, 0.185, 0.215},
                                       {0.27, 0.17, 0.21, 0.18, 0.17},
                                       {0.29, 0.175, 0.22, 0.17, 0.145},
                                       {0.31, 0.18, 0.23, 0.16, 0.12},
                                       {0.29, 0.185, 0.245, 0.175, 0.105},
                                       {0.27, 0.19, 0.26, 0.19, 0.09},
                                       {0.28, 0.195, 0.265, 0.185, 0.075},
                                       {0.29, 0.2, 0.27, 0.18, 0.06},
                                       {0.27, 0.195, 0.275, 0.205, 0.055},
                                       {0.25, 0.19, 0.28, 0.23, 0.05},
                                       {0.25, 0.195, 0.285, 0.225, 0.045},
                                       {0.25, 0.2, 0.29, 0.22, 0.04},
                                       {0.235, 0.2, 0.29, 0.24, 0.035},
                                   },
                                   {0.22, 0.2, 0.29, 0.26, 0.03}};

const ClassWeightTable kSharesTHOC2{{
                                        {0.32, 0.08, 0.17, 0.37, 0.06},
                                        {0.32, 0.08, 0.17, 0.37, 0.06},
                                        {0.295, 0.07, 0.16, 0.24, 0.235},
                                        {0.27, 0.06, 0.15, 0.11, 0.41},
                                        {0.32, 0.075, 0.185, 0.135, 0.285},
                                        {0.37, 0.09, 0.22, 0.16, 0.16},
                                        {0.38, 0.09, 0.24, 0.165, 0.125},
                                        {0.39, 0.09, 0.26, 0.17, 0.09},
                                        {0.4, 0.095, 0.265, 0.165, 0.075},
                                        {0.41, 0.1, 0.27, 0.16, 0.06},
                                        {0.39, 0.095, 0.27, 0.19, 0.055},
                                        {0.37, 0.09, 0.27, 0.22, 0.05},
                                        {0.375, 0.09, 0.275, 0.22, 0.04},
                                        {0.38, 0.09, 0.28, 0.22, 0.03},
                                        {0.36, 0.085, 0.27, 0.26, 0.025},
                                    },
                                    {0.34, 0.08, 0.26, 0.3, 0.02}};

// In the first two rows the whole of T goes to 1-hr, 10-hr and 100-hr wood; a 1000-hr share starts
// from the third row.
const ClassWeightTable kSharesBEPA{{
                                       {0, 0.09, 0.05, 0.86, 0},
                                       {0, 0.05, 0.11, 0.84, 0},
                                       {0, 0.03, 0.13, 0.32, 0.52},
                                       {0, 0.04, 0.18, 0.36, 0.42},
                                       {0, 0.05, 0.21, 0.4, 0.34},
                                       {0, 0.05, 0.23, 0.46, 0.26},
                                       {0, 0.05, 0.23, 0.52, 0.2},
                                       {0, 0.05, 0.23, 0.57, 0.15},
                                       {0, 0.05, 0.22, 0.58, 0.15},
                                       {0, 0.04, 0.21, 0.54, 0.21},
                                       {0, 0.04, 0.2, 0.49, 0.27},
                                       {0, 0.04, 0.19, 0.46, 0.31},
                                       {0, 0.04, 0.18, 0.42, 0.36},
                                       {0, 0.03, 0.17, 0.4, 0.4},
                                       {0, 0.03, 0.16, 0.37, 0.44},
                                   },
                                   {0, 0.03, 0.15, 0.35, 0.47}};

namespace {

// One coefficient set per species, read by both weight forms below. Which form applies is chosen
// by the caller, from the DBH or from the class.
struct Equations {
    // Small-tree W = a1 H^b1 + a2 H^b2 + a3 H^b3, H at most 30.
    double a1, b1, a2, b2, a3, b3;
    // Large-tree W = c1 D^e1 H^f1 - c2 D^e2 H^f2.
    double c1, e1, f1, c2, e2, f2;
    // 70 ft for PIRU, 60 for TSCA and THOC2, 80 for PIST.
    double maxHeight;  // the large-tree height lies within 30 and this
};

// Heights above 30 give the same weight as 30. A negative height raises InvalidArgument inside
// Power, because every exponent is fractional.
double SmallTreeWeight(const Equations& e, int16_t height) {
    double H = std::min<double>(height, 30);
    return e.a1 * Power(H, e.b1) + e.a2 * Power(H, e.b2) + e.a3 * Power(H, e.b3);
}

// Example for PIRU: a DBH of 18 and a height of 85 use D = 15 and H = 70. A height of 20 is raised
// to 30.
double LargeTreeWeight(const Equations& e, double d, int16_t height) {
    double H = std::clamp<double>(height, 30, e.maxHeight);
    double D = std::min(d, 15.0);
    return e.c1 * Power(D, e.e1) * Power(H, e.f1) - e.c2 * Power(D, e.e2) * Power(H, e.f2);
}

// The crown total F = P + W split by the share row of the class.
void SplitCrown(CrownWeights& w, double F, const ClassRow& shares) {
    // All five positions are overwritten, so whatever the array held before does not matter.
    for (int j = 0; j < 5; ++j) w[j] = F * shares[j];
}

// Spruce-fir crown equations of the Northeast (after Young et al.); the
// first three share the large-tree form.
const Equations kPIRU{0.0397, 1.626, 0.01378, 1.847, 0.0037, 2.705,
                      0.4848, 2.1679, 0.4292, 0.0659, 2.0215, 0.967, 70};
const Equations kTSCA{0.0048, 2.32, 0.0078, 2.192, 0.000536, 3.343,
                      0.3711, 2.1679, 0.4292, 0.0498, 2.0215, 0.967, 60};
const Equations kPIST{0.00333, 2.064, 0.00495, 1.75, 0.00185, 2.814,
                      0.4464, 2.1679, 0.4292, 0.0585, 2.0215, 0.967, 80};
// Cedar shares the large-tree form but none of the DBH and height exponents of the three
// spruce-fir sets.
const Equations kTHOC2{0.004, 2.3, 0.0108, 2.07, 0.0016, 3.07,
                       0.01887, 1.41, 1.59, 0.00243, 1.39, 2.06, 60};

// A class of 0 or less counts as class 1 (the smallest trees).
int SmallestClassAtLeastOne(double dbh) { return std::max(OneInchClass(dbh), 1); }

}  // namespace

// The small or large form is chosen on the raw DBH, not on the class. A DBH of 5.95 uses the
// small-tree equation but the class-6 addend and shares.
void ComputeCrownPIRU(const EquationTree& t, CrownWeights& w) {
    int k = SmallestClassAtLeastOne(t.DBH);
    double W = t.DBH < 6 ? SmallTreeWeight(kPIRU, t.Height) : LargeTreeWeight(kPIRU, t.DBH, t.Height);
    SplitCrown(w, kAddendPIRU.For(k) + W, kSharesPIRU.Row(k));
}

void ComputeCrownTSCA(const EquationTree& t, CrownWeights& w) {
    int k = SmallestClassAtLeastOne(t.DBH);
    double W = t.DBH < 6 ? SmallTreeWeight(kTSCA, t.Height) : LargeTreeWeight(kTSCA, t.DBH, t.Height);
    SplitCrown(w, kAddendTSCA.For(k) + W, kSharesTSCA.Row(k));
}

void ComputeCrownPIST(const EquationTree& t, CrownWeights& w) {
    int k = SmallestClassAtLeastOne(t.DBH);
    double W;
    // Class 1 takes a fixed W of 1 pound instead of any equation.
    if (k == 1)
        W = 1;
    else if (k < 6)
        W = SmallTreeWeight(kPIST, t.Height);
    else  // the whole-number class stands in for the DBH here
        W = LargeTreeWeight(kPIST, k, t.Height);
    SplitCrown(w, kAddendPIST.For(k) + W, kSharesPIST.Row(k));
}

void ComputeCrownTHOC2(const EquationTree& t, CrownWeights& w) {
    int k = SmallestClassAtLeastOne(t.DBH);
    // Unlike PIRU and TSCA, the form is chosen on the class. A DBH of 5.95 is class 6 and so uses
    // the large-tree equation.
    double W = k < 6 ? SmallTreeWeight(kTHOC2, t.Height) : LargeTreeWeight(kTHOC2, t.DBH, t.Height);
    SplitCrown(w, kAddendTHOC2.For(k) + W, kSharesTHOC2.Row(k));
}

void ComputeCrownBEPA(const EquationTree& t, CrownWeights& w) {
    // The foliage power of a negative DBH has no value.
    if (t.DBH < 0) RequirePositiveDbh(t.DBH, "BEPA");
    // The capped D feeds the foliage power, the large-tree T and the share class. A DBH of 0
    // passes the check and gives a foliage weight of 0.
    double D = std::min(t.DBH, 16.0);
    // Hc is read only by the large-tree branch; the ladder below compares the raw height.
    double Hc = std::min<double>(t.Height, 70);
    double T;
    // Example: a 4-inch birch 20 ft tall falls in the third step, so T = 5 pounds.
    if (t.DBH >= 6)
        T = 0.5705 * Power(D, 2.1679) * Power(Hc, 0.4292) - 0.0721 * Power(D, 2.0215) * Power(Hc, 0.967);
    else if (t.Height <= 8)
        T = 0.5;
    else if (t.Height <= 15)
        T = 1;
    else if (t.Height <= 26)
        T = 5;
    else
        T = 22;
    w[Foliage] = 0.243 * Power(D, 1.928);
    // The class comes from the capped D, so a 20-inch birch uses the row of class 16.
    const ClassRow& shares = kSharesBEPA.Row(SmallestClassAtLeastOne(D));
    // The loop starts at 1 so that the foliage written just above is kept.
    for (int j = 1; j < 5; ++j) w[j] = T * shares[j];
}

}  // namespace kv
