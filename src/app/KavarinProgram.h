#pragma once
// The program as main() starts it: the splash with its load sequence, the
// main window built and connected to every subsystem, and the start-up
// routine once the splash hands over. The acceptance tests start it the
// same way.
#include <memory>
#include <optional>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "app/StartupEnvironment.h"
#include "main_window/ProgramState.h"

namespace kv {

class ProjectCommandsImpl;
class SingleInstance;
class frmKV2;

class KavarinProgram : private StartupServices {
public:
    // `arguments` after the program's own name; `startFolder` is the folder
    // the program was started from. The program folder is ProgramFolder().
    KavarinProgram(QStringList arguments, QString startFolder);
    ~KavarinProgram() override;

    // Shows the splash and loads the main window hidden. False when the
    // program is to end at once (another instance runs).
    bool Start();

    // The main window once loaded; nullptr before, and after it has closed.
    frmKV2* MainWindow() const;

private:
    frmKV2* LoadMainWindow() override;
    void SetSuperUserMode(bool on) override;
    void SetOpenedFromCommandLine(bool on) override;
    void SetCrownCalcState(int16_t state) override;
    void SetFireCalcState(int16_t state) override;
    void SetCurrentProjectFile(const QString& path) override { pendingProjectFile_ = path; }
    std::optional<QString> ChooseNewFileName() override;
    std::optional<QString> ChooseFileToOpen() override;
    bool ConfirmReplaceFile(const QString& path) override;
    bool NewProjectFile() override;
    bool OpenProjectFile() override;
    void CorrectCustomFuelModels() override;
    void WriteMissingMasters(const QString& programFolder) override;
    void WriteTreeClassMaster(const QString& programFolder) override;
    void Quit() override;

    // The project files of the loaded main window; raises before it is loaded.
    ProjectCommandsImpl& Project() const;

    ProgramState state_;
    StartupEnvironment env_;
    std::unique_ptr<SingleInstance> instance_;
    ProjectCommandsImpl* project_ = nullptr;  // owned by the main window
    QString pendingProjectFile_;
};

}  // namespace kv
