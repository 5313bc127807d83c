#pragma once
// The range checks of the fire calculation command: the environment values
// and, while spotting is on, the spotting values, each against its fixed range.
#include <string>

#include "fire_run/FireEnvironment.h"

namespace kv {

// The messages of the values out of range, in the order of the checks, each
// followed by a carriage return; empty when every value is in range. Both
// bounds belong to the range.
std::string EnvironmentRangeErrors(const FireEnvironment& environment, const SpottingInputs& spotting);

}  // namespace kv
