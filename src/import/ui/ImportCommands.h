#pragma once
// Installs the tree-list import and the tree class scenario commands into
// the main window: the "Import Tree List" menu, the scenario list's choice,
// the "Tree Class Scenario Manager ..." button and the check the "View Tree
// Class Scenario " menu makes.
namespace kv {

class frmKV2;

void InstallImportCommands(frmKV2& window);

}  // namespace kv
