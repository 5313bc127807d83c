/*
 * KavarinProgram implements the start-up services that the load sequence and start-up routine call
 * through env_. Start hands env_ and the single-instance lock to LaunchProgram, and LoadMainWindow
 * builds a main window whose destruction quits the application and clears project_. Project-file
 * requests go through Project(), which raises while no window is loaded. A file picked in a
 * dialog, or set directly, is kept in pendingProjectFile_ for the NewProjectFile or
 * OpenProjectFile call that follows.
 */
#include "app/KavarinProgram.h"

#include <QApplication>
#include <QTimer>

#include "app/FileSizeSignal.h"
#include "app/LoadSequence.h"
#include "app/ProgramWiring.h"
#include "app/SingleInstance.h"
#include "app/commands/ProjectCommandsImpl.h"
#include "app/commands/WindowCommands.h"
#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "main_window/frmKV2.h"
#include "project/MasterDatabases.h"
#include "project/ProgramFolder.h"
#include "surface_fire/CustomFuelModelCorrection.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

// env_ receives this object as its services; the lock object is only made here, and the load
// sequence claims it.
KavarinProgram::KavarinProgram(QStringList arguments, QString startFolder) : env_(*this) {
    IgnoreFileSizeSignal();  // before the first file is written
    env_.programFolder = ProgramFolder();
    env_.arguments = std::move(arguments);
    env_.startFolder = std::move(startFolder);
    instance_ = std::make_unique<SingleInstance>(env_.programFolder);
}

KavarinProgram::~KavarinProgram() {
    // The main window goes first: its commands use the program's state. The
    // windows left (a splash still waiting to hand over, the start dialog)
    // would act on a program that is gone.
    delete MainWindow();
    // Only parentless top-level windows are deleted; Qt deletes their children with them.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget()) delete window;
}

bool KavarinProgram::Start() { return LaunchProgram(env_, *instance_); }

frmKV2* KavarinProgram::MainWindow() const { return env_.mainWindow.data(); }

frmKV2* KavarinProgram::LoadMainWindow() {
    auto* window = new frmKV2(state_);
    // With delete-on-close, closing the window destroys it, and its destroyed signal then ends the
    // event loop.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    project_ = &WireMainWindow(*window, env_).Project();
    // project_ lives inside the window, so clearing it makes later Project() calls raise instead
    // of reaching a deleted object.
    QObject::connect(window, &QObject::destroyed, [this] { project_ = nullptr; });
    return window;
}

ProjectCommandsImpl& KavarinProgram::Project() const {
    if (!project_) RaiseError(err::FileAccess, "The main window is not loaded");
    return *project_;
}

void KavarinProgram::SetSuperUserMode(bool on) { state_.SuperUserMode = on; }
void KavarinProgram::SetOpenedFromCommandLine(bool on) { state_.OpenedFromCommandLine = on; }
void KavarinProgram::SetCrownCalcState(int16_t state) {
    // Without a main window the calculation state is not kept anywhere.
    if (frmKV2* window = MainWindow()) window->SetCrownCalcState(state);
}
void KavarinProgram::SetFireCalcState(int16_t state) {
    if (frmKV2* window = MainWindow()) window->SetFireCalcState(state);
}

std::optional<QString> KavarinProgram::ChooseNewFileName() {
    const std::optional<QString> chosen = Project().ChooseNewFileName();
    // A cancelled dialog leaves the pending file unchanged.
    if (chosen) pendingProjectFile_ = *chosen;
    return chosen;
}

std::optional<QString> KavarinProgram::ChooseFileToOpen() {
    const std::optional<QString> chosen = Project().ChooseFileToOpen();
    if (chosen) pendingProjectFile_ = *chosen;
    return chosen;
}

bool KavarinProgram::ConfirmReplaceFile(const QString& path) { return Project().ConfirmReplaceFile(path); }
// Both act on the file last chosen by a dialog or set by SetCurrentProjectFile.
bool KavarinProgram::NewProjectFile() { return Project().NewProjectFile(pendingProjectFile_); }
bool KavarinProgram::OpenProjectFile() { return Project().OpenProjectFile(pendingProjectFile_); }

// A user's set file that cannot be corrected is left as it was; the user is
// told and the program starts all the same.
void KavarinProgram::CorrectCustomFuelModels() {
    try {
        kv::CorrectCustomFuelModels(env_.programFolder.toStdString());
    } catch (const KavarinError& error) {
        ShowMessage(nullptr, QString::fromStdString(error.Description()), MessageIcon::Critical);
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), MessageIcon::Critical);
    }
}

void KavarinProgram::WriteMissingMasters(const QString& programFolder) {
    WriteMissingMasterDatabases(programFolder);
}

void KavarinProgram::WriteTreeClassMaster(const QString& programFolder) {
    WriteMissingLookupMasters(programFolder);
}

// A zero-delay timer posts the quit to the event loop, so the caller finishes its current work
// before the loop ends.
void KavarinProgram::Quit() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }

}  // namespace kv
