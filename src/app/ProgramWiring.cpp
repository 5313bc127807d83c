#include "app/ProgramWiring.h"

#include "app/StartupEnvironment.h"
#include "app/commands/WindowCommands.h"
#include "fire_run/ui/FireRunCommands.h"
#include "main_window/frmKV2.h"
#include "surface_fire/ui/SurfaceFireDialogs.h"

namespace kv {

WindowCommands& WireMainWindow(frmKV2& window, StartupEnvironment& env) {
    // A child of the window: it lives as long as the window.
    auto* commands = new WindowCommands(window, env);
    window.SetCommands(commands->Commands());
    InstallSurfaceFireDialogs(window, [&window] { RunFireBehavior(window); });
    return *commands;
}

}  // namespace kv
