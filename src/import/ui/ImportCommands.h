#pragma once
// The tree-list import and the tree class scenario commands of the main
// window: the "Import Tree List" menu, the scenario list's choice, the "Tree
// Class Scenario Manager ..." button and the check the "View Tree Class
// Scenario " menu makes.
namespace kv {

class frmKV2;

void ImportTreeListFromMainWindow(frmKV2& window);
// A user's choice in the scenario list (not a fill or selection from code).
void ScenarioChosenInMainWindow(frmKV2& window);
void OpenScenarioManagerFromMainWindow(frmKV2& window);
// The open project holds tree class rows.
bool ProjectHasTreeClasses(frmKV2& window);

}  // namespace kv
