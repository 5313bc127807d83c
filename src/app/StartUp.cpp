#include "app/StartUp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/CommandLine.h"
#include "app/FixedLists.h"
#include "app/MainWindowSetup.h"
#include "app/StartupEnvironment.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/QuickResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/TreeListView.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "project/ProgramFolder.h"
#include "startup/AdditionalSpecies.h"
#include "startup/SpeciesList.h"
#include "startup/frmEntrance.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// Until an existing species file has been read, a failing step ends
// start-up with "Start up Error "; afterwards failing steps are passed over.
class StepPolicy {
public:
    // False when start-up has to end.
    template <typename Step>
    bool Run(Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            if (passOver_) return true;
            ShowMessage(nullptr, QString("Start up Error ") + error.what(), MessageIcon::None,
                        MessageButtons::Ok, kDefaultMessageTitle);
            return false;
        }
    }
    void PassOverFailures() { passOver_ = true; }

private:
    bool passOver_ = false;
};

// The window opens on the summary of the quick results and the tree list.
void ShowFirstPages(frmKV2& w) {
    w.QuickResults().ShowSummaryPageOnly();
    w.tabMain->setCurrentIndex(0);
    w.tabBU->setCurrentIndex(1);
}

// An ordinary file: a folder, or a hidden file, counts as missing.
bool IsOrdinaryFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void ShowMainWindow(StartupEnvironment& env) {
    env.mainWindow->show();
    env.mainWindow->raise();
}

// The project named on the command line, or a new one when no such file exists.
StartupOutcome OpenFromCommandLine(StartupEnvironment& env, const QString& argument) {
    const QString path = ResolveProjectPath(argument, env.startFolder);
    if (IsOrdinaryFile(path)) {
        env.services.SetCurrentProjectFile(path);
        bool opened = false;
        try {
            opened = env.services.OpenProjectFile();
        } catch (const std::exception& error) {
            ShowMessage(nullptr, QString("The project could not be opened: ") + error.what(),
                        MessageIcon::Critical);
        }
        if (opened) {
            ShowMainWindow(env);
            return StartupOutcome::MainWindowShown;
        }
        // The main window never shows a project that is not open: offer the
        // start dialog instead.
        ShowStartDialog(env.services, MainWindowOf(env));
        return StartupOutcome::StartDialogShown;
    }
    env.services.SetCurrentProjectFile("MasterKV3.Mdb");
    const std::optional<QString> chosen = env.services.ChooseNewFileName();
    if (!chosen) {
        env.services.Quit();
        return StartupOutcome::Ended;
    }
    if (!env.services.ConfirmReplaceFile(*chosen)) {
        ShowStartDialog(env.services, MainWindowOf(env));
        return StartupOutcome::StartDialogShown;
    }
    bool created = false;
    try {
        created = env.services.NewProjectFile();
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString("The new project could not be created: ") + error.what(),
                    MessageIcon::Critical);
    }
    if (!created) {
        ShowStartDialog(env.services, MainWindowOf(env));
        return StartupOutcome::StartDialogShown;
    }
    ShowMainWindow(env);
    return StartupOutcome::MainWindowShown;
}

}  // namespace

StartupOutcome StartUp(StartupEnvironment& env) {
    const bool superUser = ShowMessage(nullptr, "Enable Super User Mode?", MessageIcon::None,
                                       MessageButtons::YesNo, kDefaultMessageTitle) == MessageAnswer::Yes;
    env.services.SetSuperUserMode(superUser);

    StepPolicy policy;
    auto ended = [&env] {
        env.services.Quit();
        return StartupOutcome::Ended;
    };
    if (!env.mainWindow) return ended();
    frmKV2& w = *env.mainWindow;

    if (!policy.Run([&] {
            w.State().CurrentBoundaryUnit = std::make_unique<BoundaryUnit>();
            w.State().SpeciesCatalogue = TreeSpecies();
        }))
        return ended();

    const QString speciesFile = QDir(env.programFolder).filePath(kAdditionalSpeciesFile);
    if (QFile::exists(speciesFile)) {
        policy.PassOverFailures();
        try {
            w.State().SpeciesCatalogue.ImportFile(speciesFile.toStdString());
        } catch (const KavarinError& error) {
            ShowMessage(nullptr, QString::fromStdString(error.Description()), MessageIcon::Critical);
        }
    } else if (!policy.Run([&] {
                   QFile empty(speciesFile);
                   if (!empty.open(QIODevice::WriteOnly))
                       RaiseError(err::FileAccess, ("Cannot create " + speciesFile).toStdString());
               })) {
        return ended();
    }

    // The species picker is rebuilt here and after the preferences and the
    // species editor have changed the choices.
    SetSpeciesListRefresher([window = env.mainWindow, superUser] {
        if (window) window->TreeList().RefillSpeciesPicker(window->State().SpeciesCatalogue, superUser);
    });

    // Each remaining step either ends start-up or is passed over, as the policy says.
    const std::vector<std::function<void()>> steps = {
        [&] { InitializeMainWindow(w, superUser, env); },
        [&] { ShowFirstPages(w); },
        [&] {
            env.services.SetCrownCalcState(0);
            env.services.SetFireCalcState(0);
        },
        [&] { w.SurfaceFuel().SetSuggestionAvailable(false, "Suggest Fuel Models"); },
        [&] { w.SurfaceFuel().EmptyLoadTable(); },
        [&] { FillInputsPageLists(w); },
        [&] { RefreshSpeciesList(); },
        // The crown fire model, and the what-if list that can be read, not chosen.
        [&] { w.RestrictedDefaults().SetUpLists(); },
        [&] { w.Environment().ShowMidflameWind("##0.00"); },
    };
    for (const auto& step : steps)
        if (!policy.Run(step)) return ended();

    const QString argument = FirstArgument(env.arguments);
    env.services.SetOpenedFromCommandLine(!argument.isEmpty());
    if (!argument.isEmpty()) return OpenFromCommandLine(env, argument);
    ShowStartDialog(env.services, MainWindowOf(env));
    return StartupOutcome::StartDialogShown;
}

}  // namespace kv
