#include "app/commands/FireRunCommandsImpl.h"

#include "fire_run/ui/FireRunCommands.h"
#include "fire_run/ui/ShownFireRun.h"
#include "main_window/commands/ProjectCommands.h"

namespace kv {

void FireRunCommandsImpl::CalculateFireCommand() { kv::CalculateFireCommand(window_); }

void FireRunCommandsImpl::ShowRunLogSettings() {
    kv::ShowRunLogSettings(window_, [this](const QString& path) { return project_.ConfirmReplaceFile(path); });
}

bool FireRunCommandsImpl::LogFireBehaviorRun() { return LogShownFireRun(window_); }

}  // namespace kv
