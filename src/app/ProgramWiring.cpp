#include "app/ProgramWiring.h"

#include <memory>

#include "app/StartupEnvironment.h"
#include "app/commands/ProjectCommandsImpl.h"
#include "app/commands/WindowCommands.h"
#include "app/services/ProgramObjects.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "surface_fire/ui/SurfaceFireDialogs.h"
#include "fire_run/ui/FireRunCommands.h"

namespace kv {

void WireMainWindow(frmKV2& window, StartupEnvironment& env) {
    // Lives as long as the window (its child).
    auto* commands = new WindowCommands(window, env);
    window.SetCommands(commands->Commands());
    ProjectCommandsImpl* project = &commands->Project();
    InstallSurfaceFireDialogs(window, [&window] { RunFireBehavior(window); });

    auto pending = std::make_shared<QString>();
    env.setSuperUserMode = [](bool on) { Program().SuperUserMode = on; };
    env.setOpenedFromCommandLine = [](bool on) { Program().OpenedFromCommandLine = on; };
    env.setCurrentProjectFile = [pending](const QString& path) { *pending = path; };
    env.setCrownCalcState = [&window](int16_t state) { window.SetCrownCalcState(state); };
    env.setFireCalcState = [&window](int16_t state) { window.SetFireCalcState(state); };
    env.chooseNewFileName = [project, pending]() -> std::optional<QString> {
        const std::optional<QString> chosen = project->ChooseNewFileName();
        if (chosen) *pending = *chosen;
        return chosen;
    };
    env.chooseFileToOpen = [project, pending]() -> std::optional<QString> {
        const std::optional<QString> chosen = project->ChooseFileToOpen();
        if (chosen) *pending = *chosen;
        return chosen;
    };
    env.confirmReplaceFile = [project](const QString& path) { return project->ConfirmReplaceFile(path); };
    env.newProjectFile = [project, pending] { return project->NewProjectFile(*pending); };
    env.openProjectFile = [project, pending] { return project->OpenProjectFile(*pending); };
}

}  // namespace kv
