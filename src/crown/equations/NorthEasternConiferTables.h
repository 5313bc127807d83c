#pragma once
// Crown weights of north-eastern conifers read straight from tables of
// pounds per tree by 1-inch DBH class; height plays no part.
#include "crown/equations/ClassWeightTable.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

extern const ClassWeightTable kWeightsPIRI, kWeightsPIGL, kWeightsPIMA, kWeightsABBA,
    kWeightsPIRE, kWeightsPIBA2;

// The row of the tree's class copied into all five weights.
void CopyClassRow(const ClassWeightTable& table, const EquationTree& t, CrownWeights& weights);

void ComputeCrownPIRI(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIGL(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIMA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownABBA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIRE(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIBA2(const EquationTree& t, CrownWeights& weights);

}  // namespace kv
