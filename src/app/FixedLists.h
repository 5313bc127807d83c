#pragma once
// The fixed lists of the main window that start-up fills, and their first
// selections: the fire pages' lists (found by name) and the lists of the
// Inputs page (through its views).
class QWidget;

namespace kv {

// The lists of the environment page (the first group, filled before the
// species list): wind reduction, fire slope and foliar moisture.
void FillFirstFixedLists(QWidget* mainWindow);
// The lists of the crown factors page, the analysis area's slope list and
// the grid's fixed pickers; nothing when the window is not the main window.
void FillInputsPageLists(QWidget* mainWindow);

}  // namespace kv
