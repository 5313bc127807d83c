// The analysis area's two entry points live with the computation they start,
// so that the model itself stays free of it.
#include "common/ComputationPrompts.h"
#include "crown/CrownComputation.h"
#include "crown/Validation.h"
#include "model/BoundaryUnit.h"

namespace kv {

int16_t BoundaryUnit::Validate(const TreeSpecies& species, ComputationPrompts& prompts) {
    return ValidateInputs(*this, species, prompts) ? -1 : 0;
}

void BoundaryUnit::Compute(const TreeSpecies& species, ComputationPrompts& prompts) {
    ComputeCrownWeights(*this, species, prompts);
}

}  // namespace kv
