#pragma once
// The project file commands of the main window over the project files: the
// dialogs of the program, the window's settings and tree list, and the tree
// class scenario of a project that has really been opened.
#include <memory>

#include "main_window/commands/ProjectCommands.h"
#include "project/ProjectDialogs.h"
#include "project/ProjectWindow.h"

namespace kv {

class ImportCommandsImpl;
class ProjectFiles;
class SqlNotesStore;
class frmKV2;
struct StartupEnvironment;

class ProjectCommandsImpl : public ProjectCommands {
public:
    // A project that is really opened shows its tree class scenario through
    // `scenarios`; `notes` keeps the project's notes for a work copy made anew.
    ProjectCommandsImpl(frmKV2& window, StartupEnvironment& env, ImportCommandsImpl& scenarios, SqlNotesStore& notes);
    ~ProjectCommandsImpl() override;

    std::optional<QString> ChooseNewFileName() override;
    std::optional<QString> ChooseFileToOpen() override;
    std::optional<QString> ChooseSaveAsFile() override;
    bool ConfirmReplaceFile(const QString& path) override;
    bool NewProjectFile(const QString& path) override;
    bool OpenProjectFile(const QString& path) override;
    bool SaveProjectFile() override;
    bool SaveProjectFileAs(const QString& path) override;
    QString CurrentProjectFile() const override;

    // The work copy of the open project.
    QSqlDatabase ProjectConnection() const;

private:
    frmKV2& window_;
    ImportCommandsImpl& scenarios_;
    std::unique_ptr<ProjectDialogs> dialogs_;
    std::unique_ptr<ProjectWindow> projectWindow_;
    std::unique_ptr<ProjectFiles> files_;
};

}  // namespace kv
