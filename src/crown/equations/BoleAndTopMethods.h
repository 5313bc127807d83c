#pragma once
// The choice of bole and top method by surrogate, and what every method's
// result goes through: the tops deposited by the fuel-bed shares, a bole
// never below 0, the tops folded into the bole when asked.
#include <string>

#include "common/ComputationPrompts.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

class Species;
class TreeSpecies;

struct BoleSpecies {
    std::string surrogate;         // trimmed
    double density = 0;            // lb/ft3 of the tree's own species
    std::string pinyonJuniperSet;  // catalogue surrogate of the surrogate (PIMO, JUOS)
};

// The bole species of a tree of the catalogue entry `entry`.
BoleSpecies BoleSpeciesOf(const Species& entry, const TreeSpecies& species);

// Leaves tops and bole at 0 when nothing of the tree is cut.
void ComputeBoleAndTops(const EquationTree& t, const BoleSpecies& species, int minimumTop,
                        bool foldTopsIntoBole, const CrownWeights& crownWeights,
                        ComputationPrompts& prompts, TopWeights& tops, double& bole);

}  // namespace kv
