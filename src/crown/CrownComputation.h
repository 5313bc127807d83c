#pragma once
// The whole crown fuel computation of an analysis area: every tree's crown,
// bole and top loads, every plot's sums and canopy profile, the area means
// and statistics.
#include <functional>
#include <string_view>

#include "crown/equations/BoleAndTopMethods.h"
#include "crown/equations/CrownEquations.h"

namespace kv {

class BoundaryUnit;
class TreeSpecies;
class ComputationPrompts;

// Where the weights per tree come from: the species equation sets, or a
// stand-in with known weights when the computation itself is checked. The
// crown equations of a surrogate are asked for once for all its trees.
struct EquationSets {
    CrownEquationsFinder crown = FindCrownEquations;
    std::function<void(const EquationTree&, const BoleSpecies&, int minimumTop, bool foldTopsIntoBole,
                       const CrownWeights&, ComputationPrompts&, TopWeights&, double& bole)>
        boleAndTops = ComputeBoleAndTops;
};

// Raises on the first failing check; the trees and plots before it keep
// their results.
void ComputeCrownWeights(BoundaryUnit& unit, const TreeSpecies& species,
                         ComputationPrompts& prompts, const EquationSets& sets = EquationSets{});

// Crown weight factor of a crown class ("D", "CD", "I", "S", trimmed, any
// case); 1.0 for any other text.
double CrownClassAdjustment(std::string_view crownClass, const BoundaryUnit& unit);

// Notice shown for a surrogate that has no equation set.
inline constexpr const char* kUnknownSurrogateNotice = "KV - Unknown Species Code: ";

}  // namespace kv
