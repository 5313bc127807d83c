#include "app/ProgramWiring.h"

#include "app/StartupEnvironment.h"
#include "app/commands/WindowCommands.h"
#include "main_window/frmKV2.h"

namespace kv {

WindowCommands& WireMainWindow(frmKV2& window, StartupEnvironment& env) {
    // A child of the window: it lives as long as the window.
    auto* commands = new WindowCommands(window, env);
    window.SetCommands(commands->Commands());
    return *commands;
}

}  // namespace kv
