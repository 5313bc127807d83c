#pragma once
// The run shown on the main window, as the run log takes it.
#include "fire_run/store/FireRunShown.h"

namespace kv {

class frmKV2;

// The texts of the result boxes and of the tree effects list, the options
// and the basal area of the current analysis area.
FireRunShown ShownFireRun(const frmKV2& window);

// Appends the shown run to the log in use and advances the run number. The
// identification boxes that were empty show the texts that were logged. A
// failure is reported in a message box and leaves the number as it was.
// True when the run was logged.
bool LogShownFireRun(frmKV2& window);

}  // namespace kv
