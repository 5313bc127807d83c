#pragma once
// Bole weight of a cut pinyon or juniper (Grier et al. 1992), pounds per
// tree. Juniper: aboveground weight less the crown weights just computed;
// pinyon: a stem equation. No tops.
#include <string>

#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

// `set` is "JUOS" or "PIMO" (the catalogue surrogate of the tree's
// surrogate); any other text leaves the bole at 0. The juniper bole may be
// negative here; the caller sets it to 0.
void ComputePinyonJuniperBole(const EquationTree& t, const CrownWeights& crownWeights,
                              double& bole, const std::string& set);

}  // namespace kv
