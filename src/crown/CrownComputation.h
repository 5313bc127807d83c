#pragma once
// The whole crown fuel computation of an analysis area: every tree's crown,
// bole and top loads, every plot's sums and canopy profile, the area means
// and statistics.
#include <functional>
#include <string>

#include "crown/equations/CrownEquations.h"

namespace kv {

class BoundaryUnit;
class TreeSpecies;
class ComputationPrompts;

// Where the weights per tree come from: the species equation sets, or a
// stand-in with known weights when the computation itself is checked.
struct EquationSets {
    std::function<bool(const std::string& surrogate, const tree&, const Species& entry,
                       CrownEquationContext&, CrownWeights&)>
        crown = ComputeCrownBySurrogate;
    std::function<void(const tree&, TopWeights&, double& bole, const TreeSpecies&,
                       int16_t minimumTopDIB, bool foldTopsIntoBole, const CrownWeights&,
                       ComputationPrompts&)>
        boleAndTops = ComputeBoleAndTopWeights;
};

// Raises on the first failing check; the trees and plots before it keep
// their results.
void ComputeCrownWeights(BoundaryUnit& unit, const TreeSpecies& species,
                         ComputationPrompts& prompts, const EquationSets& sets = EquationSets{});

// Crown weight factor of a crown class ("D", "CD", "I", "S", trimmed, any
// case); 1.0 for any other text.
double CrownClassAdjustment(const std::string& crownClass, const BoundaryUnit& unit);

// Notice shown for a surrogate that has no equation set.
inline constexpr const char* kUnknownSurrogateNotice = "KV - Unknown Species Code: ";

}  // namespace kv
