#pragma once
// The tree-list import and the tree class scenarios, as the main window's
// menu, scenario list and manager button reach them.
namespace kv {

class ImportCommands {
public:
    virtual ~ImportCommands() = default;

    // "Import Tree List".
    virtual void ImportTreeList() = 0;
    // The user chose a scenario (or "NONE") in the main window's list.
    virtual void ScenarioChosen() = 0;
    // "Tree Class Scenario Manager ...".
    virtual void OpenScenarioManager() = 0;
    // The open project holds tree class rows.
    virtual bool TreeClassTableHasRows() = 0;
};

}  // namespace kv
