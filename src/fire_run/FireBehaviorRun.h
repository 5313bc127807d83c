#pragma once
// The fire behaviour command: from the canopy values, the fire environment
// and the selected fuel model to surface and crown fire behaviour, the
// indices, fire type, fire size, spotting, ignition and the effects on every
// tree, as the texts, colours and marks the main window shows.
#include "fire_run/FireRunInput.h"
#include "fire_run/FireRunOutput.h"

namespace kv {

class ComputationPrompts;

// Runs the whole sequence on the window's texts. A failed input check puts
// its message on the status list and returns with nothing else written; a
// value that cannot be computed stops the run with `failure` set. `prompts`
// answers the bark factor warning of the tree effects list.
FireRunOutput CalculateFireBehavior(const FireRunInput& input, ComputationPrompts& prompts);

}  // namespace kv
