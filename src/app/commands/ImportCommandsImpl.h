#pragma once
// The import and tree class scenario commands of the main window.
#include "main_window/commands/ImportCommands.h"

namespace kv {

class frmKV2;

class ImportCommandsImpl : public ImportCommands {
public:
    explicit ImportCommandsImpl(frmKV2& window) : window_(window) {}

    void ImportTreeList() override;
    void ScenarioChosen() override;
    void OpenScenarioManager() override;
    bool TreeClassTableHasRows() override;

private:
    frmKV2& window_;
};

}  // namespace kv
