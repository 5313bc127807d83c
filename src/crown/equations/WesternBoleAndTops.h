#pragma once
// Bole and top weights of one cut western tree, pounds per whole tree:
// conifers above 5 in (top-volume tables and a stem frustum), conifers of
// 5 in or less (small-tree stem equations, all stem in the tops), and the
// western hardwoods (stem volume and volume-ratio equations).
#include <string>

#include "common/ComputationPrompts.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

inline constexpr const char* kSmallTreeNotice = "KV-SmallTree DBH greater then 5";
inline constexpr const char* kInvalidHardwoodNotice = "Invalid Hardwood Species";

// `density` is the wood density of the tree's own species (lb/ft3);
// `minimumTop` the top diameter in whole inches (2 to 8 in the tables).
void ComputeConiferBoleAndTops(const EquationTree& t, const std::string& surrogate,
                               double density, int minimumTop, TopWeights& tops, double& bole);

// A DBH above 5 in shows kSmallTreeNotice; a DBH of 0 or less has no stem.
// Both leave the tops at 0.
void ComputeSmallTreeTops(const EquationTree& t, const std::string& surrogate, TopWeights& tops,
                          double& bole, ComputationPrompts& prompts);

void ComputeHardwoodBoleAndTops(const EquationTree& t, const std::string& surrogate,
                                double density, int minimumTop, TopWeights& tops, double& bole,
                                ComputationPrompts& prompts);

// Share of the hardwood stem volume below the point x inches thick,
// 1 + e x^c D^d, held within 0 and 1.
double HardwoodVolumeRatio(double x, double dbh, double c, double d, double e);

}  // namespace kv
