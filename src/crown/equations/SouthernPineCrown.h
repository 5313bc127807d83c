#pragma once
// Crown weights of the southern pines: crown and foliage weight equations in
// DBH (capped per species) and height, the branchwood split by DBH class.
#include <array>

#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

void ComputeCrownPITA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPISE(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPICL(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIEL(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIEC2(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPINE(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIPA2(const EquationTree& t, CrownWeights& weights);

// Branchwood shares (1-hr, 10-hr, 100-hr) by DBH class: classes 1 to 30,
// then one row for 31 and more.
using BranchwoodShares = std::array<double, 3>;
extern const std::array<BranchwoodShares, 31> kSouthernBranchwoodShares;

// The DBH class of the split: D rounded to a whole number, halves up.
int SouthernDbhClass(double d);

// Writes positions 1 to 5 from the branchwood weight and returns the class
// of `d`. A class of 0 raises; a negative class writes nothing.
int SplitSouthernBranchwood(CrownWeights& weights, double branchwood, double d);

}  // namespace kv
