#include "app/commands/WindowCommands.h"

#include "app/StartupEnvironment.h"
#include "app/commands/CrownRunCommandsImpl.h"
#include "app/commands/FireRunCommandsImpl.h"
#include "app/commands/ImportCommandsImpl.h"
#include "app/commands/ProgramCommandsImpl.h"
#include "app/commands/ProjectCommandsImpl.h"
#include "app/commands/ReportCommandsImpl.h"
#include "app/commands/SurfaceFireAssistantsImpl.h"
#include "main_window/NotesStore.h"
#include "main_window/frmKV2.h"
#include "model/TreeSpecies.h"
#include "project/ProgramFolder.h"

namespace kv {

WindowCommands::WindowCommands(frmKV2& window, StartupEnvironment& env) : QObject(&window) {
    setObjectName("WindowCommands");
    import_ = std::make_unique<ImportCommandsImpl>(window);
    // The calculations and the notes work on the open project's work copy;
    // the project keeps the notes for a work copy made anew.
    notes_ = std::make_unique<SqlNotesStore>(
        [this] { return project_ ? project_->ProjectConnection() : QSqlDatabase(); });
    project_ = std::make_unique<ProjectCommandsImpl>(window, env, *import_, *notes_);
    auto workCopy = [project = project_.get()] { return project->ProjectConnection(); };
    crownRun_ = std::make_unique<CrownRunCommandsImpl>(
        window, workCopy, window.State().CurrentBoundaryUnit,
        [&window]() -> TreeSpecies& { return window.State().SpeciesCatalogue; },
        ProgramFile("Reports"));
    fireRun_ = std::make_unique<FireRunCommandsImpl>(window, *project_);
    surfaceFire_ = std::make_unique<SurfaceFireAssistantsImpl>(window, *fireRun_);
    reports_ = std::make_unique<ReportCommandsImpl>(window);
    program_ = std::make_unique<ProgramCommandsImpl>(window, env.programFolder, env.allowVersion2Files);
}

// The commands that use the work copy go before the project, and the notes
// the project keeps after it.
WindowCommands::~WindowCommands() {
    crownRun_.reset();
    project_.reset();
    notes_.reset();
}

MainWindowCommands WindowCommands::Commands() {
    return {*project_, *crownRun_, *fireRun_, *surfaceFire_, *reports_, *import_, *program_, *notes_};
}

}  // namespace kv
