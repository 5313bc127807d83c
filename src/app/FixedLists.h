#pragma once
// The fixed lists of the main window that start-up fills, and their first
// selections. Controls are found by name on the main window.
class QWidget;

namespace kv {

// Lists of the crown factors, surface fuels and environment pages (the
// first group, filled before the species list).
void FillFirstFixedLists(QWidget* mainWindow);
// The crown class picker and the merchantable top list.
void FillCrownClassAndTopLists(QWidget* mainWindow);

}  // namespace kv
