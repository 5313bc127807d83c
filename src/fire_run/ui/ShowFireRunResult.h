#pragma once
// Puts a fire behaviour run's results into the main window, each figure in
// its box's display pattern and colours.
#include <vector>

#include "fire_run/FireRunResult.h"

class QTreeWidget;

namespace kv {

class frmKV2;

// Replaces the rows of the tree effects list; a sort the user chose stays.
void ShowTreeEffectsRows(QTreeWidget* list, const std::vector<TreeEffect>& trees);

// Keeps the spread calculations and crown fraction burned for later runs;
// when the run went through, shows its figures, colours and tree effects
// (the boxes' change handlers stay quiet) and marks the fire results
// current; reports the status messages, notices and any failure.
void ShowFireRunResult(frmKV2& window, const FireRunResult& result);

}  // namespace kv
