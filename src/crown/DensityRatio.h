#pragma once
// The wood density of a tree's species over that of its surrogate, which
// scales the woody crown, bole and top weights.
#include <optional>
#include <string>

namespace kv {

class Species;
class TreeSpecies;

// Why the surrogate of the catalogue entry `entry` cannot scale its weights
// (it is not in the catalogue, or has no wood density above 0); none when it can.
std::optional<std::string> SurrogateProblem(const Species& entry, const TreeSpecies& species);

// Density ratio of a tree of species `entry` whose surrogate can give one
// (SurrogateProblem gives none).
double DensityRatio(const Species& entry, const TreeSpecies& species);

}  // namespace kv
