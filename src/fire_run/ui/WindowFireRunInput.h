#pragma once
// The inputs of a fire behaviour run, read from the main window as it stands.
#include <optional>

#include "fire_run/FireRunInput.h"

class QTreeWidget;

namespace kv {

class frmKV2;

// The texts of the fuel model list's selected row (item text and sub-items
// 1 to 18); none while no model is selected.
std::optional<FuelModelRowTexts> SelectedFuelModelRow(const QTreeWidget& fuelModelList);

// Everything the run reads: the boxes, lists and options of the window, the
// program's modes, the crown fraction burned of the last run, and the trees
// of the current analysis area with the species catalogue.
FireRunInput FireRunInputFrom(const frmKV2& window);

}  // namespace kv
