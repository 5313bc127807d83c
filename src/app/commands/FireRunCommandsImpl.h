#pragma once
// The fire behaviour commands of the main window over the fire run and its log.
#include "main_window/commands/FireRunCommands.h"

namespace kv {

class ProjectCommands;
class frmKV2;

class FireRunCommandsImpl : public FireRunCommands {
public:
    // The run log asks the project's replace question before replacing a log.
    FireRunCommandsImpl(frmKV2& window, ProjectCommands& project) : window_(window), project_(project) {}

    void CalculateFireCommand() override;
    void ShowRunLogSettings() override;
    bool LogFireBehaviorRun() override;

private:
    frmKV2& window_;
    ProjectCommands& project_;
};

}  // namespace kv
