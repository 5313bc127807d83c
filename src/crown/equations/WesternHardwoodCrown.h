#pragma once
// Crown weights of the western hardwoods (Snell and Little 1983): live crown
// and dead branchwood with cumulative size-class shares, by DBH alone.
#include <string>

#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

// `storedSurrogate` is the surrogate of the tree's species as the catalogue
// holds it, untrimmed: "LIDE3", "ALRU2", "CACH6" and "ACMA3" pick their own
// set, any other text the ARME set. Assigns all five weights.
void ComputeCrownWesternHardwood(const EquationTree& t, const std::string& storedSurrogate,
                                 CrownWeights& weights);

}  // namespace kv
