#pragma once
// The fire side of the main window's commands: the fire behaviour run with
// its range checks, the run log dialog and logging the shown run.
namespace kv {

class frmKV2;

// Sets the window's hooks CalculateFireCommand, ShowRunLogSettings and
// LogFireBehaviorRun. The window must outlive its hooks (it owns them).
void InstallFireRunCommands(frmKV2& window);

// The fire behaviour run on the window as it stands, without the command's
// range checks: the choices of the crown fire panel rerun it this way.
void RunFireBehavior(frmKV2& window);

// "Calculate Fire Behavior/Effects": checks the environment (and spotting)
// values; runs when all are in range, otherwise lists the failures in one
// message box and brings the Environment page to the front.
void CalculateFireCommand(frmKV2& window);

// The run log dialog, modal; it leaves the logging state in Program().
void ShowRunLogSettings(frmKV2& window);

}  // namespace kv
