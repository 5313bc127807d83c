#pragma once
// Crown weights of north-eastern hardwoods read straight from tables of
// pounds per tree by 1-inch DBH class; height plays no part.
#include "crown/equations/ClassWeightTable.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

extern const ClassWeightTable kWeightsQUAL, kWeightsQURU, kWeightsLITU, kWeightsPRSE,
    kWeightsCAXX, kWeightsACRU, kWeightsFAGR, kWeightsPOTR5;

void ComputeCrownQUAL(const EquationTree& t, CrownWeights& weights);
void ComputeCrownQURU(const EquationTree& t, CrownWeights& weights);
void ComputeCrownLITU(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPRSE(const EquationTree& t, CrownWeights& weights);
void ComputeCrownCAXX(const EquationTree& t, CrownWeights& weights);
void ComputeCrownACRU(const EquationTree& t, CrownWeights& weights);
void ComputeCrownFAGR(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPOTR5(const EquationTree& t, CrownWeights& weights);

}  // namespace kv
