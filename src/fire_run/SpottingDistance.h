#pragma once
// Maximum spotting distance over flat terrain (Albini 1979): from a group of
// torching trees, or from a wind-driven surface fire.
#include <optional>

namespace kv {

enum class SpotSource { TorchingTrees = 1, SurfaceFire = 3 };

// Number of torching-tree species groups, in the order of the spot species list.
constexpr int SpotSpeciesCount = 9;

// Hc mean cover height downwind (ft), Ht torching tree height (ft), k species
// group 0-8 (torching trees only), D DBH (in), N torching trees, U 20-ft wind
// (mi/h), I surface fireline intensity (Btu/ft/s, surface fire only).
// Returns the distance in miles, never negative; none when the inputs leave
// the firebrand or cover height undefined (no flame, no firebrand height, no
// cover) so that the caller can show the value as not computed.
std::optional<double> ComputeSpottingDistance(double Hc, double Ht, int k, double D, double N,
                                              double U, SpotSource source, double I);

}  // namespace kv
