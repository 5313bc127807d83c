#pragma once
// What start-up needs of the rest of the program: the main window, the
// program folder, the command line, and the project, calculation-state and
// file services that other parts of the program provide. The program gives
// its own services; tests give theirs.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "main_window/frmKV2.h"
#include "startup/StartDialogServices.h"

namespace kv {

class StartupServices : public StartDialogServices {
public:

    // Creates the main window, loaded and hidden (its own load runs).
    virtual frmKV2* LoadMainWindow() = 0;

    // Program-wide state kept by the main window.
    virtual void SetSuperUserMode(bool on) = 0;
    virtual void SetOpenedFromCommandLine(bool on) = 0;
    virtual void SetCrownCalcState(int16_t state) = 0;
    virtual void SetFireCalcState(int16_t state) = 0;

    // The project files of the start dialog, and the end of the program,
    // come from StartDialogServices.

    // The one-time correction of the user's fuel model set file.
    virtual void CorrectCustomFuelModels() = 0;
    // Writes the master databases that are missing from the program folder.
    virtual void WriteMissingMasters(const QString& programFolder) = 0;
    // Writes MasterTreeClass3.mdb into the program folder when it is missing.
    virtual void WriteTreeClassMaster(const QString& programFolder) = 0;
};

struct StartupEnvironment {
    explicit StartupEnvironment(StartupServices& s) : services(s) {}

    QString programFolder;
    QStringList arguments;  // after the program's own name
    QString startFolder;    // the folder the program was started from
    QPointer<frmKV2> mainWindow;  // empty again once the window is gone
    StartupServices& services;

    // Fixed by the load sequence: the Data folder (made the current folder)
    // and the work copy's path.
    QString dataFolderPath;
    QString workCopyPath;
    // 1: the open dialog offers version-2 project files (set at every start;
    // the preferences change it).
    int16_t allowVersion2Files = 1;
};

// The main window as the start dialog sees it: the one loaded when asked.
inline std::function<QWidget*()> MainWindowOf(const StartupEnvironment& env) {
    return [&env]() -> QWidget* { return env.mainWindow.data(); };
}

}  // namespace kv
