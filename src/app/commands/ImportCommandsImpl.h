#pragma once
// The import and tree class scenario commands of the main window, and the
// main window as the import windows see it.
#include <memory>

#include "main_window/commands/ImportCommands.h"

namespace kv {

class ImportHost;
class ImportSession;
class frmKV2;

class ImportCommandsImpl : public ImportCommands {
public:
    explicit ImportCommandsImpl(frmKV2& window);
    ~ImportCommandsImpl() override;

    void ImportTreeList() override;
    void ScenarioChosen() override;
    void OpenScenarioManager() override;
    bool TreeClassTableHasRows() override;

    // The tree class step of loading a project: its scenario shown, nothing applied.
    void ShowProjectScenario();
    ImportSession& Session() { return *session_; }

private:
    frmKV2& window_;
    std::unique_ptr<ImportHost> host_;
    std::unique_ptr<ImportSession> session_;
};

}  // namespace kv
