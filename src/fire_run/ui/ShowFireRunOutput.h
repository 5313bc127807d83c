#pragma once
// Puts a fire behaviour run's results into the main window.
#include <vector>

#include "fire_run/FireRunOutput.h"

class QTreeWidget;
class QWidget;

namespace kv {

class frmKV2;

// Writes one control as the run set it. Its change handlers stay quiet: the
// copies and re-formatting they would do are already in the run's texts.
void ApplyControlWrite(QWidget* control, const ControlWrite& write);

// Replaces the rows of the tree effects list; a sort the user chose stays.
void ShowTreeEffectsRows(QTreeWidget* list, const std::vector<TreeEffectsRow>& rows);

// Keeps the spread calculations and crown fraction burned for later runs,
// writes the controls and the tree effects list, reports the status
// messages, notices and any failure, and marks the fire results current
// when the run went through.
void ShowFireRunOutput(frmKV2& window, const FireRunOutput& output);

}  // namespace kv
