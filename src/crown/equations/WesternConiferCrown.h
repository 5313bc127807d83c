#pragma once
// Crown weights of the western conifers (Brown 1978 crown weight and dead
// branchwood equations; westside dead branchwood after Snell and Brown).
// Live crown and dead branchwood by DBH alone; `side` 0 is Intermountain,
// 1 Northwest Pacific Coast. Weights are assigned or added into `weights`,
// which the caller has set to 0.
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

void ComputeCrownPIEN(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownABGR(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownPIMO3(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownPICO(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownPIPO(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownTSHE(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownTHPL(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownPSME(const EquationTree& t, CrownWeights& weights, int side);
void ComputeCrownABLA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownLAOC(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIAL(const EquationTree& t, CrownWeights& weights);

// The westside dead branchwood base B(D); the two pieces meet at 9.8 in.
double WestsideDeadBranchwoodBase(double d);

}  // namespace kv
