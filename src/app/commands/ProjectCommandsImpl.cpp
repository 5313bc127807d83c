/*
 * Connects ProjectFiles to the main window. BridgedProjectDialogs routes its file choosers and
 * questions through the program's dialogs, with no parent window. MainWindowProject carries out
 * each window step of a new project, an open or a save: the settings, the notes, the tree table
 * binding, the caption, the busy pointer and the status line. ProjectCommandsImpl owns these
 * objects and the ProjectFiles built over them. It turns the answer codes and out-parameters of
 * ProjectFiles into optional paths, and after a new project or an open succeeds it shows the
 * project's tree class scenario.
 */
#include "app/commands/ProjectCommandsImpl.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/FuelModelSets.h"
#include "app/StartupEnvironment.h"
#include "app/commands/EnvironmentOnWindow.h"
#include "app/commands/ImportCommandsImpl.h"
#include "app/commands/ProjectSettings.h"
#include "main_window/KvTabWidget.h"
#include "main_window/NotesStore.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/TreeListView.h"
#include "project/Database.h"
#include "project/ProjectFiles.h"
#include "project/StorageError.h"
#include "reports/frmWeightsWarn.h"
#include "startup/UserSettings.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// The project files ask through the program's own dialogs.
class BridgedProjectDialogs : public ProjectDialogs {
public:
    // The dialog has no parent window; a cancelled choice comes back as none through PathOf.
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest& r) override {
        return PathOf(Dialogs().OpenFileName(nullptr, Request(r)));
    }
    std::optional<QString> ChooseFileToSave(const FileDialogRequest& r) override {
        return PathOf(Dialogs().SaveFileName(nullptr, Request(r)));
    }
    bool AskYesNo(const QString& text, const QString& title, MessageIcon icon, QuestionDefault enterAnswer) override {
        return kv::AskYesNo(nullptr, text, icon, enterAnswer, title);
    }
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override {
        kv::ShowMessage(nullptr, text, icon, MessageButtons::Ok, title);
    }

private:
    // Copies the file request's fields onto the program's file chooser request one for one: title
    // to caption, fileName to proposedName.
    static FileChoiceRequest Request(const FileDialogRequest& r) {
        FileChoiceRequest request;
        request.caption = r.title;
        request.filter = r.filter;
        request.folder = r.folder;
        request.proposedName = r.fileName;
        return request;
    }
    // A choice that is not cancelled is passed on as it stands, even an empty path; Chosen drops
    // empty paths later.
    static std::optional<QString> PathOf(const FileChoice& choice) {
        if (choice.Cancelled()) return std::nullopt;
        return choice.path;
    }
};

// What the project files need of the main window: its settings, the tree
// table bound to the grid, the caption, the pointer and the status line.
class MainWindowProject : public ProjectWindow {
public:
    MainWindowProject(frmKV2& window, StartupEnvironment& env, SqlNotesStore& notes)
        : window_(window), env_(env), notes_(notes) {}

    // The environment is read from the window first. A box that should hold a number but holds
    // none raises, so the save stops before any row is written.
    void SaveSettings(QSqlDatabase workCopy) override {
        SaveProjectSettings(window_, workCopy, EnvironmentShown(window_));
    }
    // The environment is shown with the default hooks, so the program's own fuel model set loading
    // applies.
    void LoadSettings(QSqlDatabase workCopy) override {
        SettingsLoading loading;
        loading.showEnvironment = [this](const std::optional<StoredEnvironment>& stored) {
            ShowEnvironment(window_, stored);
        };
        // The scenario list is filled once the project is open.
        LoadProjectSettings(window_, workCopy, loading);
    }
    void KeepNotes() override { notes_.ReadNotes(); }
    // Returns false and writes nothing when no notes were kept. Otherwise it writes the kept notes
    // into the work copy and raises a storage error carrying the failure text when writing fails.
    bool SaveKeptNotes(QSqlDatabase workCopy) override {
        if (!notes_.KeptNotes()) return false;
        // A store whose connection is always this work copy, not the one the kept notes were read
        // from.
        SqlNotesStore into([workCopy] { return workCopy; });
        if (const std::optional<QString> failure = into.WriteNotes(*notes_.KeptNotes()))
            RaiseStorageError(err::DatabaseFailure, "The notes could not be written: " + *failure);
        return true;
    }
    void ForgetPreviousProject() override { window_.ForgetResults(); }
    // The organisation comes from the general settings. A side setting that reads as true selects
    // the Northwest Pacific Coast equations; any other value selects Intermountain.
    void ApplyNewProjectPreferences() override {
        AnalysisAreaIdentity area = window_.AnalysisArea().Read();
        area.organization = GetSetting(settings::General, settings::Org, settings::DefaultOrg);
        const bool pacific = ReadsAsTrue(GetSetting(settings::General, settings::Side, settings::DefaultSide));
        area.equationSet = pacific ? EquationSet::NorthwestPacificCoast : EquationSet::Intermountain;
        window_.AnalysisArea().Show(area);
        window_.Environment().EnterSpotReferenceMoisture(1);
    }
    void ProjectOpened() override {
        // Back to the inputs, with the adjusted base height in force. Each
        // page change is handled and drawn at once; what the user clicked or
        // typed meanwhile (a window manager's close included) waits until the
        // open is over: a save now would write this project into the file of
        // the one before it, and a close would delete this window under it.
        window_.FireResults().UseAdjustedBaseHeight();
        window_.tabMain->setCurrentIndex(0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        window_.tabCrownFire->setCurrentIndex(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        window_.SetCrownCalcState(0);
        // A fire-only project has no crown calculation to wait for: its fire
        // calculation is what is needed.
        if (window_.State().FireOnlyMode) window_.SetFireCalcState(0);
        window_.TreeList().HideUnusedCrownDiaColumn();
    }
    // The copy is opened read-only inside its own scope, so it is closed before the warning dialog
    // opens.
    void ReviewSurfaceDeposition(const QString& projectFile) override {
        bool differs = false;
        {
            Database copy(projectFile, Database::Mode::ReadOnly);
            differs = SurfaceDepositionDiffersFromCut(copy);
        }
        if (!differs) return;
        // The dialog is shown with the normal pointer. The wait pointer is put back only while
        // SetBusy(true) is in force.
        QApplication::restoreOverrideCursor();
        frmWeightsWarn notice(projectFile, &window_);
        Dialogs().RunModal(notice);
        if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    void CommitGridEdit() override { window_.TreeList().CommitEdit(); }
    void ReleaseTreeTable() override { window_.TreeList().ReleaseTreeTable(); }
    void BindTreeTable(QSqlDatabase workCopy) override { window_.TreeList().BindTreeTable(workCopy); }
    void SetCaption(const QString& caption) override { window_.setWindowTitle(caption); }
    QString Caption() const override { return window_.windowTitle(); }
    // Qt stacks override cursors, so only a change of state pushes or pops one. Two calls of
    // SetBusy(true) push a single cursor, and one SetBusy(false) removes it.
    void SetBusy(bool busy) override {
        if (busy && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!busy && busy_) QApplication::restoreOverrideCursor();
        busy_ = busy;
    }
    // The status kind is narrowed to the int16_t the status line takes.
    void ShowStatus(int kind, const QString& text) override { kv::ShowStatus(static_cast<int16_t>(kind), text); }
    void EndProgram() override { env_.services.Quit(); }

private:
    frmKV2& window_;
    StartupEnvironment& env_;
    SqlNotesStore& notes_;
    bool busy_ = false;
};

// Gives the path only when the answer is 0 and the path is not empty. An answer of 0 with an empty
// path gives none, as does any other answer.
std::optional<QString> Chosen(int answer, const QString& path) {
    if (answer != 0 || path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

// dialogs_ and projectWindow_ are declared before files_, so they exist when ProjectFiles takes
// references to them.
ProjectCommandsImpl::ProjectCommandsImpl(frmKV2& window, StartupEnvironment& env, ImportCommandsImpl& scenarios,
                                         SqlNotesStore& notes)
    : window_(window),
      scenarios_(scenarios),
      dialogs_(std::make_unique<BridgedProjectDialogs>()),
      projectWindow_(std::make_unique<MainWindowProject>(window, env, notes)),
      files_(std::make_unique<ProjectFiles>(env.programFolder, *dialogs_, *projectWindow_)) {}

// Defaulted here, where the owned types are complete, as std::unique_ptr requires.
ProjectCommandsImpl::~ProjectCommandsImpl() = default;

std::optional<QString> ProjectCommandsImpl::ChooseNewFileName() {
    QString chosen;
    return Chosen(files_->ChooseNewFileName(chosen), chosen);
}

std::optional<QString> ProjectCommandsImpl::ChooseFileToOpen() {
    QString chosen;
    return Chosen(files_->ChooseFileToOpen(chosen), chosen);
}

std::optional<QString> ProjectCommandsImpl::ChooseSaveAsFile() {
    QString chosen;
    return Chosen(files_->ChooseSaveAsFile(chosen), chosen);
}

// Any answer but AnswerYes counts as a refusal.
bool ProjectCommandsImpl::ConfirmReplaceFile(const QString& path) {
    return files_->ConfirmReplaceFile(path) == AnswerYes;
}

// A project that is really open shows its tree class scenario (its fuel
// model set came with its environment).
bool ProjectCommandsImpl::NewProjectFile(const QString& path) {
    const bool opened = files_->NewProjectFile(path);
    if (opened) scenarios_.ShowProjectScenario();
    return opened;
}

bool ProjectCommandsImpl::OpenProjectFile(const QString& path) {
    const bool opened = files_->OpenProjectFile(path);
    if (opened) scenarios_.ShowProjectScenario();
    return opened;
}

// Saves with no scenario step, since nothing is reloaded onto the window.
bool ProjectCommandsImpl::SaveProjectFile() { return files_->SaveProjectFile(); }
bool ProjectCommandsImpl::SaveProjectFileAs(const QString& path) { return files_->SaveProjectFileAs(path); }
QString ProjectCommandsImpl::CurrentProjectFile() const { return files_->CurrentProjectFile(); }
QSqlDatabase ProjectCommandsImpl::ProjectConnection() const { return files_->ProjectConnection(); }

}  // namespace kv
