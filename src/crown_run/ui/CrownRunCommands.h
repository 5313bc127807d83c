#pragma once
// The crown calculation run and its displays on the main window:
// the Calculate and Validate commands, the canopy heights the window's
// messages read, the plot list and scale box of the profile chart, and the
// dead and down row of the surface-load table.
#include <functional>
#include <optional>

#include <QSqlDatabase>

#include "main_window/commands/CrownRunCommands.h"

namespace kv {

class frmKV2;
struct CrownRunContext;

// The open project's work copy. Without one given, the database of the
// tree-list grid's table model is used.
using ProjectConnectionSource = std::function<QSqlDatabase()>;

// Connects the plot list, the scale box, the vertical graph key and the dead
// and down row to the run's displays; returns the run's state.
CrownRunContext& ConnectCrownRunDisplays(frmKV2& window, ProjectConnectionSource connection = {});

// What the canopy height messages read; none until an area was computed.
std::optional<CanopyHeightReport> CanopyHeightsOf(const CrownRunContext& run);

// The run's state for `window` (installed first); the project code sets its
// stored override canopy base height here when a project is loaded.
CrownRunContext& CrownRunOf(frmKV2& window);

}  // namespace kv
