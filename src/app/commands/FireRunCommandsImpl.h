#pragma once
// The fire behaviour commands of the main window over the fire run and its
// log: the run reads its request from the window's pages and shows its
// result there.
#include <QString>

#include "main_window/commands/FireRunCommands.h"

namespace kv {

class ProjectCommands;
class frmKV2;
struct FireRunResult;

class FireRunCommandsImpl : public FireRunCommands {
public:
    // The run log asks the project's replace question before replacing a log.
    FireRunCommandsImpl(frmKV2& window, ProjectCommands& project) : window_(window), project_(project) {}

    void CalculateFireCommand() override;
    void RerunFireBehavior() override;
    void UpdateFireSizeForHours() override;
    void ShowRunLogSettings() override;
    bool LogFireBehaviorRun() override;

private:
    // The run on the window as it stands.
    void Run();
    void Show(const FireRunResult& result);
    // The environment values out of range ("" when none).
    QString RangeErrors() const;

    frmKV2& window_;
    ProjectCommands& project_;
};

}  // namespace kv
