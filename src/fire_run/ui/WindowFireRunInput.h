#pragma once
// The request of a fire behaviour run, read from the main window as it
// stands by the reading rules of its boxes.
#include <optional>

#include "fire_run/FireRunRequest.h"

class QTreeWidget;

namespace kv {

class frmKV2;

// The fuel model of the fuel model list's selected row, as the row shows it;
// none while no model is selected. Raises KavarinError naming the column
// when a value of the row is not a number.
std::optional<FuelModel> SelectedFuelModel(const QTreeWidget& fuelModelList);

// The environment boxes as numbers. Raises KavarinError naming the box when
// the 20-ft wind or the foliar moisture is not a number.
FireEnvironment FireEnvironmentFrom(const frmKV2& window);

// Everything the run reads: the boxes, lists and options of the window, the
// program's modes, the crown fraction burned of the last run, and the trees
// of the current analysis area with the species catalogue. Raises
// KavarinError naming the box when a box the run needs as a number holds
// something else.
FireRunRequest FireRunRequestFrom(const frmKV2& window);

}  // namespace kv
