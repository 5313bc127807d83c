#pragma once
// Puts the program together: the main window's commands are built over the
// project files, the calculations, the reports and the shared services.
namespace kv {

class WindowCommands;
class frmKV2;
struct StartupEnvironment;

// Builds and gives the commands of a freshly loaded main window; they live
// as long as the window.
WindowCommands& WireMainWindow(frmKV2& window, StartupEnvironment& env);

}  // namespace kv
