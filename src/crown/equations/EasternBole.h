#pragma once
// Bole weights of cut eastern hardwoods and softwoods, pounds per tree, by
// stem weight equations, stem weight tables by 1-inch DBH class, or a stem
// frustum less a top deduction by class. No tops.
#include <optional>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"
#include "crown/equations/EquationTree.h"

namespace kv {

// A value per 1-inch class from `firstClass` on, one for every class above
// the listed ones, and for classes below the first either a value or none
// (the bole is then 0).
struct ClassValues {
    int firstClass;
    std::optional<double> below;
    std::vector<double> listed;
    double above;
    int LastListedClass() const { return firstClass + static_cast<int>(listed.size()) - 1; }
    std::optional<double> For(int dbhClass) const;
};

// Stem weights of LITU, QUAL and CAXX.
extern const ClassValues kStemWeightLITU, kStemWeightQUAL, kStemWeightCAXX;
// Top deductions of the frustum softwoods.
extern const ClassValues kTopDeductionPIBA2, kTopDeductionTSCA, kTopDeductionPIRU,
    kTopDeductionPIRI, kTopDeductionPIMA, kTopDeductionTHOC2, kTopDeductionPIST;

void ComputeEasternHardwoodBole(const EquationTree& t, const std::string& surrogate, double& bole,
                                ComputationPrompts& prompts);
// `density` is the wood density of the tree's own species.
void ComputeEasternSoftwoodBole(const EquationTree& t, const std::string& surrogate,
                                double density, double& bole);

}  // namespace kv
