#pragma once
// The fire side of the main window's commands: the fire behaviour run with
// its range checks, the run log dialog and logging the shown run.
#include <functional>

#include <QString>

namespace kv {

class frmKV2;

// The fire behaviour run on the window as it stands, without the command's
// range checks: the choices of the crown fire panel rerun it this way.
void RunFireBehavior(frmKV2& window);

// "Calculate Fire Behavior/Effects": checks the environment (and spotting)
// values; runs when all are in range, otherwise lists the failures in one
// message box and brings the Environment page to the front.
void CalculateFireCommand(frmKV2& window);

// The run log dialog, modal; it leaves the logging state in Program().
// `confirmReplace` asks before an existing log file is replaced.
void ShowRunLogSettings(frmKV2& window, const std::function<bool(const QString&)>& confirmReplace);

}  // namespace kv
