/*
 * Owns each command object of the main window, each made in its constructor and kept as long as
 * the window, which is this object's parent. Commands hands them out together as references, so
 * they must not be used after this object is gone.
 */
#pragma once
// Every command of the main window, built over the program's subsystems and
// living as long as the window.
#include <memory>

#include <QObject>

#include "main_window/commands/MainWindowCommands.h"

namespace kv {

class CrownRunCommandsImpl;
class FireRunCommandsImpl;
class SurfaceFireAssistantsImpl;
class ImportCommandsImpl;
class ProgramCommandsImpl;
class ProjectCommandsImpl;
class ReportCommandsImpl;
class SqlNotesStore;
class frmKV2;
struct StartupEnvironment;

class WindowCommands : public QObject {
public:
    WindowCommands(frmKV2& window, StartupEnvironment& env);
    ~WindowCommands() override;

    MainWindowCommands Commands();
    ProjectCommandsImpl& Project() { return *project_; }

private:
    std::unique_ptr<ProjectCommandsImpl> project_;
    std::unique_ptr<CrownRunCommandsImpl> crownRun_;
    std::unique_ptr<FireRunCommandsImpl> fireRun_;
    std::unique_ptr<SurfaceFireAssistantsImpl> surfaceFire_;
    std::unique_ptr<ReportCommandsImpl> reports_;
    std::unique_ptr<ImportCommandsImpl> import_;
    std::unique_ptr<ProgramCommandsImpl> program_;
    // Declared last, so it would go first by default; the destructor resets it after project_,
    // since the notes store's connection lambda reads project_.
    std::unique_ptr<SqlNotesStore> notes_;
};

}  // namespace kv
