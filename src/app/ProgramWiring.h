#pragma once
// Puts the program together: the main window's commands are connected to
// the project files, the preferences and the shared services, and start-up
// gets the same project commands.
class QWidget;

namespace kv {

class frmKV2;
struct StartupEnvironment;

// Connects a freshly loaded main window and fills the project and
// calculation-state parts of `env`. Both must live until the program ends.
void WireMainWindow(frmKV2& window, StartupEnvironment& env);

}  // namespace kv
