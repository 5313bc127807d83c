#pragma once
// What start-up needs of the rest of the program: the main window, the
// program folder, the command line, and the project, calculation-state and
// file services that other parts of the program provide. The program gives
// its own services; tests give theirs.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "main_window/frmKV2.h"

namespace kv {

class StartupServices {
public:
    virtual ~StartupServices() = default;

    // Creates the main window, loaded and hidden (its own load runs).
    virtual frmKV2* LoadMainWindow() = 0;

    // Program-wide state kept by the main window.
    virtual void SetSuperUserMode(bool on) = 0;
    virtual void SetOpenedFromCommandLine(bool on) = 0;
    virtual void SetCrownCalcState(int16_t state) = 0;
    virtual void SetFireCalcState(int16_t state) = 0;

    // Project files. The current project file is the one the next
    // NewProjectFile or OpenProjectFile works on; the choosers make the
    // chosen path the current one and return it (none when cancelled).
    virtual void SetCurrentProjectFile(const QString& path) = 0;
    virtual std::optional<QString> ChooseNewFileName() = 0;
    virtual std::optional<QString> ChooseFileToOpen() = 0;
    virtual bool ConfirmReplaceFile(const QString& path) = 0;  // true: go ahead
    virtual bool NewProjectFile() = 0;   // false: nothing was created
    virtual bool OpenProjectFile() = 0;  // false: nothing was opened

    // The one-time correction of the user's fuel model set file.
    virtual void CorrectCustomFuelModels() = 0;
    // Writes the master databases that are missing from the program folder.
    virtual void WriteMissingMasters(const QString& programFolder) = 0;
    // Writes MasterTreeClass3.mdb into the program folder when it is missing.
    virtual void WriteTreeClassMaster(const QString& programFolder) = 0;

    // Ends the program.
    virtual void Quit() = 0;
};

struct StartupEnvironment {
    explicit StartupEnvironment(StartupServices& s) : services(s) {}

    QString programFolder;
    QStringList arguments;  // after the program's own name
    QString startFolder;    // the folder the program was started from
    QPointer<frmKV2> mainWindow;  // empty again once the window is gone
    StartupServices& services;
};

}  // namespace kv
