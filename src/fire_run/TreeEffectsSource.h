#pragma once
// The trees of an analysis area and the species catalogue, as the tree
// effects list takes them.
#include <vector>

#include "fire_run/TreeEffectsList.h"

namespace kv {

class BoundaryUnit;
class TreeSpecies;

// Every tree of every plot, in collection order.
std::vector<TreeEffectsTree> TreeEffectsTreesOf(const BoundaryUnit& unit);

// Looks species up in the catalogue, which must outlive the lookup.
TreeEffectsSpeciesLookup TreeEffectsSpeciesOf(const TreeSpecies& catalogue);

}  // namespace kv
