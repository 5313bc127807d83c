#include "crown/equations/CrownEquations.h"

// Placeholder until the equation sets land: no surrogate has a set.
namespace kv {

bool ComputeCrownBySurrogate(const std::string&, const tree&, const Species&,
                             CrownEquationContext&, CrownWeights&) {
    return false;
}

void ComputeBoleAndTopWeights(const tree&, TopWeights& tops, double& bole, const TreeSpecies&,
                              int16_t, bool, const CrownWeights&, ComputationPrompts&) {
    tops = {0, 0, 0};
    bole = 0;
}

}  // namespace kv
