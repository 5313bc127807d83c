#pragma once
// Where the crown computation meets the species equation sets: the sets by
// surrogate, found once for all the trees of a species, and what they read
// of a tree.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/ComputationPrompts.h"
#include "crown/equations/EquationTree.h"

namespace kv {

class tree;
class Species;
class TreeSpecies;

// Positions of the size classes in CrownWeights.
enum SizeClass { Foliage = 0, OneHour = 1, TenHour = 2, HundredHour = 3, ThousandHour = 4 };

// Crown weight of one tree in pounds: foliage, 1-hr, 10-hr, 100-hr, 1000-hr.
using CrownWeights = std::array<double, 5>;
// Weight of a cut tree's top in pounds: 10-hr, 100-hr, 1000-hr.
using TopWeights = std::array<double, 3>;

// What the equation sets read besides the tree itself.
struct CrownEquationContext {
    const TreeSpecies& species;   // the catalogue
    int side = 0;                 // 0 Intermountain, 1 Northwest Pacific Coast
    bool superUserMode = false;   // shows the diagnostic notices of some sets
    ComputationPrompts& prompts;
};

// The crown equations of one surrogate: they fill the weights of a tree
// whose species (the catalogue entry `entry`) takes that surrogate.
using CrownEquations =
    std::function<void(const EquationTree&, const Species& entry, CrownEquationContext&, CrownWeights&)>;

// The crown equations of `surrogate` (trimmed, compared case-sensitively);
// nullptr when it has none ("NTPA" included). Found once for all the trees
// of a species.
const CrownEquations* FindCrownEquations(std::string_view surrogate);

// Where the crown equations of a surrogate (trimmed) are found: the sets
// above, or a stand-in when the computation itself is checked.
using CrownEquationsFinder = std::function<const CrownEquations*(const std::string& surrogate)>;

// What the equation sets and the bole methods read of a tree.
EquationTree EquationTreeOf(const tree& t);

// Fills `weights` through `equations`; raises, naming the set by its
// `surrogate`, when a weight comes out no finite number.
void RunCrownEquations(const CrownEquations& equations, std::string_view surrogate, const EquationTree& t,
                       const Species& entry, CrownEquationContext& context, CrownWeights& weights);

// True when `surrogate` (trimmed) has an equation set of its own.
bool HasCrownEquationSet(const std::string& surrogate);

}  // namespace kv
