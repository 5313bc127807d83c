#pragma once
// The fire behaviour command: from the canopy values, the fire environment
// and the applied fuel model to surface and crown fire behaviour, the
// indices, fire type, fire size, spotting, ignition and the effects on every
// tree.
#include "fire_run/FireRunRequest.h"
#include "fire_run/FireRunResult.h"

namespace kv {

class ComputationPrompts;

// Runs the whole sequence. A failed input check puts its message on the
// status list and returns a result that is not completed; a value that
// cannot be computed stops the run with `failure` set. `prompts` answers
// the bark factor warning of the tree effects list.
FireRunResult CalculateFireBehavior(const FireRunRequest& request, ComputationPrompts& prompts);

// The text a canopy height shows: "N/C" when not computed, "N/A" for 0,
// else the whole feet.
std::string CanopyHeightText(const CanopyHeight& height);

}  // namespace kv
