#pragma once
// Connects the crown calculation run and its displays to the main window:
// the Calculate and Validate commands, the canopy heights the window's
// messages read, the plot list and scale box of the profile chart, and the
// dead and down row of the surface-load table.
#include <functional>

#include <QSqlDatabase>

namespace kv {

class frmKV2;
struct CrownRunContext;

// The open project's work copy. Without one given, the database of the
// tree-list grid's table model is used.
using ProjectConnectionSource = std::function<QSqlDatabase()>;

void InstallCrownRunCommands(frmKV2& window, ProjectConnectionSource connection = {});

// The run's state for `window` (installed first); the project code sets its
// stored override canopy base height here when a project is loaded.
CrownRunContext& CrownRunOf(frmKV2& window);

}  // namespace kv
