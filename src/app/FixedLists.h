#pragma once
// The fixed lists of the Inputs page that start-up fills, and their first
// selections (the other pages fill their own lists when they are built).
class QWidget;

namespace kv {

// The lists of the crown factors page, the analysis area's slope list and
// the grid's fixed pickers; nothing when the window is not the main window.
void FillInputsPageLists(QWidget* mainWindow);

}  // namespace kv
