#pragma once
// The fire behaviour run's request as the main window holds it: the fire
// pages' views, the canopy values of the crown calculation, the program's
// modes and the trees of the current analysis area.
#include "fire_run/FireRunRequest.h"

namespace kv {

class frmKV2;

// The environment and spotting values. Raises KavarinError naming the box
// when the 20-ft wind or the foliar moisture is not a number.
FireEnvironment FireEnvironmentShown(const frmKV2& window);
SpottingInputs SpottingInputsShown(const frmKV2& window);

// The applied fuel model; none until one is chosen. Raises KavarinError
// naming the column when a value of its row is not a number.
std::optional<FuelModel> AppliedFuelModel(const frmKV2& window);

// Everything the run reads; `lastCrownFractionBurned` is the last run's.
// Raises KavarinError naming the box when a box the run needs as a number
// holds something else.
FireRunRequest FireRunRequestShown(const frmKV2& window, double lastCrownFractionBurned);

}  // namespace kv
