#include "app/ProgramWiring.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <memory>

#include "app/FuelModelSets.h"
#include "app/StartupEnvironment.h"
#include "app/services/FileHelpers.h"
#include "app/services/ProgramObjects.h"
#include "app/services/StatusLine.h"
#include "app/services/TreeGridLayout.h"
#include "app/services/UserDialogs.h"
#include "app/services/UserSettings.h"
#include "app/services/frmPrefer.h"
#include "crown_run/ui/CrownRunCommands.h"
#include "fire_run/ui/FireRunCommands.h"
#include "import/ui/ImportCommands.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "model/TreeSpecies.h"
#include "project/ProjectFiles.h"
#include "project/ui/SettingsTransfer.h"
#include "surface_fire/ui/SurfaceFireDialogs.h"

namespace kv {
namespace {

// The project files ask through the program's own dialogs.
class BridgedProjectDialogs : public ProjectDialogs {
public:
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest& r) override {
        return PathOf(Dialogs().OpenFileName(nullptr, Request(r)));
    }
    std::optional<QString> ChooseFileToSave(const FileDialogRequest& r) override {
        return PathOf(Dialogs().SaveFileName(nullptr, Request(r)));
    }
    bool AskYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        return kv::ShowMessage(nullptr, text, icon, MessageButtons::YesNo, title) == MessageAnswer::Yes;
    }
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override {
        kv::ShowMessage(nullptr, text, icon, MessageButtons::Ok, title);
    }

private:
    static FileChoiceRequest Request(const FileDialogRequest& r) {
        FileChoiceRequest request;
        request.caption = r.title;
        request.filter = r.filter;
        request.folder = r.folder;
        request.proposedName = r.fileName;
        return request;
    }
    static std::optional<QString> PathOf(const FileChoice& choice) {
        if (choice.Cancelled()) return std::nullopt;
        return choice.path;
    }
};

// What the project files need of the main window: the tree table bound to
// the grid, the caption, the pointer and the status line.
class MainWindowProject : public ProjectWindow {
public:
    MainWindowProject(frmKV2& window, StartupEnvironment& env) : window_(window), env_(env) {}

    void SaveSettings(QSqlDatabase workCopy) override { SaveProjectSettings(window_, workCopy); }
    void LoadSettings(QSqlDatabase workCopy) override {
        SettingsLoading loading;
        loading.fuelModels.loadSet = [this](const QString& name) { LoadProjectFuelModelSet(window_, name); };
        loading.fuelModels.applyModel = [this](QTreeWidgetItem* item) { window_.lstView->setCurrentItem(item); };
        // The scenario list is filled once the project is open.
        LoadProjectSettings(window_, workCopy, loading);
    }

    void ApplyNewProjectPreferences() override {
        window_.txtOrg->setText(GetSetting(settings::General, settings::Org, settings::DefaultOrg));
        const bool pacific = ReadsAsTrue(GetSetting(settings::General, settings::Side, settings::DefaultSide));
        if (window_.cboEastWest->count() > 1) window_.cboEastWest->setCurrentIndex(pacific ? 1 : 0);
    }
    void ProjectOpened() override {
        window_.SetCrownCalcState(0);
        HideCrownDiaColumnWhenUnused();
    }
    void CommitGridEdit() override {
        if (model_) model_->submit();
    }
    ~MainWindowProject() override { delete model_; }

    void ReleaseTreeTable() override {
        if (window_.grdinput) window_.grdinput->setModel(nullptr);
        delete model_;
        model_ = nullptr;
    }
    void BindTreeTable(QSqlDatabase workCopy) override {
        // The crown diameter and tree class columns keep the visibility that
        // their own rules gave them.
        QTableView* grid = window_.grdinput;
        const bool crownDiaHidden = grid->isColumnHidden(grid::CrownDia);
        const bool treeClassHidden = grid->isColumnHidden(grid::TreeClass);
        const bool bound = model_ != nullptr;
        ReleaseTreeTable();
        model_ = new TreeGridModel(nullptr, workCopy);
        model_->select();
        grid->setModel(model_);
        ApplyTreeGridColumns(grid);
        if (bound) {
            grid->setColumnHidden(grid::CrownDia, crownDiaHidden);
            grid->setColumnHidden(grid::TreeClass, treeClassHidden);
        } else {
            HideCrownDiaColumnWhenUnused();
        }
    }
    void SetCaption(const QString& caption) override { window_.setWindowTitle(caption); }
    QString Caption() const override { return window_.windowTitle(); }
    void SetBusy(bool busy) override {
        if (busy && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!busy && busy_) QApplication::restoreOverrideCursor();
        busy_ = busy;
    }
    void ShowStatus(int kind, const QString& text) override { kv::ShowStatus(static_cast<int16_t>(kind), text); }
    void EndProgram() override {
        if (env_.quit) env_.quit();
    }

    void HideCrownDiaColumnWhenUnused() {
        if (model_) HideUnusedCrownDiaColumn(window_.grdinput, SpeciesCatalogue());
    }
    int TreeRowCount() const { return model_ ? model_->rowCount() : -1; }

private:
    frmKV2& window_;
    StartupEnvironment& env_;
    TreeGridModel* model_ = nullptr;
    bool busy_ = false;
};

std::optional<QString> Chosen(int answer, const QString& path) {
    if (answer != 0 || path.isEmpty()) return std::nullopt;
    return path;
}

void ShowPreferences(frmKV2& window) {
    PreferencesContext context;
    context.catalogue = &SpeciesCatalogue();
    context.superUserMode = Program().SuperUserMode;
    for (int i = 0; i < window.cboFuelModelSet->count(); ++i)
        context.fuelModelSetNames << window.cboFuelModelSet->itemText(i);
    context.allowVersion2Files = &Shared().AllowVersion2Files;
    context.reloadFuelModelSets = [&window] { ReloadFuelModelSets(window); };
    frmPrefer dialog(context, &window);
    Dialogs().RunModal(dialog);
}

void ManageFuelModels(frmKV2& window) {
    if (RunFuelModelProgram(&window)) ReloadFuelModelSets(window);
}

}  // namespace

void WireMainWindow(frmKV2& window, StartupEnvironment& env) {
    static BridgedProjectDialogs projectDialogs;
    auto* windowProject = new MainWindowProject(window, env);
    auto* project = new ProjectFiles(env.programFolder, projectDialogs, *windowProject);
    // Both live as long as the main window.
    // The tree table goes before the project's connection to the work copy.
    QObject::connect(&window, &QObject::destroyed, [windowProject, project] {
        delete windowProject;
        delete project;
    });
    auto pending = std::make_shared<QString>();

    MainWindowHooks& h = window.hooks;
    h.ChooseNewFileName = [project] {
        QString chosen;
        return Chosen(project->ChooseNewFileName(chosen), chosen);
    };
    h.ChooseFileToOpen = [project] {
        QString chosen;
        return Chosen(project->ChooseFileToOpen(chosen), chosen);
    };
    h.ChooseSaveAsFile = [project] {
        QString chosen;
        return Chosen(project->ChooseSaveAsFile(chosen), chosen);
    };
    h.ConfirmReplaceFile = [project](const QString& path) { return project->ConfirmReplaceFile(path) == AnswerYes; };
    // A project that is really open shows its tree class scenario (its fuel
    // model set came with its environment).
    auto showOpenedProject = [&window] { ShowProjectScenario(SessionOf(window)); };
    h.NewProjectFile = [project, showOpenedProject](const QString& path) {
        const bool opened = project->NewProjectFile(path);
        if (opened) showOpenedProject();
        return opened;
    };
    h.OpenProjectFile = [project, showOpenedProject](const QString& path) {
        const bool opened = project->OpenProjectFile(path);
        if (opened) showOpenedProject();
        return opened;
    };
    h.SaveProjectFile = [project] { return project->SaveProjectFile(); };
    h.SaveProjectFileAs = [project](const QString& path) { return project->SaveProjectFileAs(path); };
    h.CurrentProjectFile = [project] { return project->CurrentProjectFile(); };
    h.CommitGrid = [windowProject] { windowProject->CommitGridEdit(); };
    h.HideUnusedCrownDiaColumn = [windowProject] { windowProject->HideCrownDiaColumnWhenUnused(); };
    h.TreeRowCount = [windowProject] { return windowProject->TreeRowCount(); };
    h.ShowPreferences = [&window] { ShowPreferences(window); };
    if (!h.ManageFuelModels) h.ManageFuelModels = [&window] { ManageFuelModels(window); };

    // The calculations and the assistants work on the open project's work copy.
    InstallCrownRunCommands(window, [project] { return project->ProjectConnection(); });
    InstallFireRunCommands(window);
    InstallSurfaceFireDialogs(window, [&window] { RunFireBehavior(window); });
    InstallImportCommands(window);

    env.setSuperUserMode = [](bool on) { Program().SuperUserMode = on; };
    env.setOpenedFromCommandLine = [](bool on) { Program().OpenedFromCommandLine = on; };
    env.setCurrentProjectFile = [pending](const QString& path) { *pending = path; };
    env.setCrownCalcState = [&window](int16_t state) { window.SetCrownCalcState(state); };
    env.setFireCalcState = [&window](int16_t state) { window.SetFireCalcState(state); };
    env.chooseNewFileName = [h = &window.hooks, pending]() -> std::optional<QString> {
        const std::optional<QString> chosen = h->ChooseNewFileName();
        if (chosen) *pending = *chosen;
        return chosen;
    };
    env.chooseFileToOpen = [h = &window.hooks, pending]() -> std::optional<QString> {
        const std::optional<QString> chosen = h->ChooseFileToOpen();
        if (chosen) *pending = *chosen;
        return chosen;
    };
    env.confirmReplaceFile = [h = &window.hooks](const QString& path) { return h->ConfirmReplaceFile(path); };
    env.newProjectFile = [h = &window.hooks, pending] { return h->NewProjectFile(*pending); };
    env.openProjectFile = [h = &window.hooks, pending] { return h->OpenProjectFile(*pending); };
}

}  // namespace kv
