#pragma once
// Crown weights of the north-eastern surrogates that combine a crown weight
// equation with a table of size-class shares (red spruce, eastern hemlock,
// eastern white pine, northern white cedar and paper birch). Classes are
// 1-inch DBH classes.
#include "crown/equations/ClassWeightTable.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

void ComputeCrownBEPA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIRU(const EquationTree& t, CrownWeights& weights);
void ComputeCrownTSCA(const EquationTree& t, CrownWeights& weights);
void ComputeCrownPIST(const EquationTree& t, CrownWeights& weights);
void ComputeCrownTHOC2(const EquationTree& t, CrownWeights& weights);

// Class addend P (pounds) of PIRU, TSCA, PIST and THOC2: one value for
// classes 5 and below, one per class 6 to 19, one for 20 and above.
struct ClassAddends {
    double upToFive;
    std::array<double, 14> sixToNineteen;
    double twentyAndMore;
    double For(int dbhClass) const;
};
extern const ClassAddends kAddendPIRU, kAddendTSCA, kAddendPIST, kAddendTHOC2;

// Shares of F by class (foliage to 1000-hr). For BEPA the foliage column is
// unused (0): its foliage has an equation of its own.
extern const ClassWeightTable kSharesPIRU, kSharesTSCA, kSharesPIST, kSharesTHOC2, kSharesBEPA;

}  // namespace kv
