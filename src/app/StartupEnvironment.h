#pragma once
// What start-up needs of the rest of the program: the main window, the
// program folder, the command line, and the project and calculation-state
// commands that other parts of the program provide. main() fills it from the
// real program; tests fill it with their own answers.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>


namespace kv {

struct StartupEnvironment {
    QString programFolder;
    QStringList arguments;  // after the program's own name
    QString startFolder;    // the folder the program was started from

    // Creates the main window, loaded and hidden (its own load runs).
    std::function<QWidget*()> loadMainWindow;
    QPointer<QWidget> mainWindow;  // empty again once the window is gone

    // Program-wide state kept by the main window.
    std::function<void(bool)> setSuperUserMode;
    std::function<void(bool)> setOpenedFromCommandLine;
    std::function<void(const QString&)> setCurrentProjectFile;
    std::function<void(int16_t)> setCrownCalcState;
    std::function<void(int16_t)> setFireCalcState;
    std::function<void()> hideCrownDiaColumn;

    // Project files. The choosers return the chosen path (none when
    // cancelled) and make it the current project file.
    std::function<std::optional<QString>()> chooseNewFileName;
    std::function<std::optional<QString>()> chooseFileToOpen;
    std::function<bool(const QString&)> confirmReplaceFile;  // true: go ahead
    std::function<bool()> newProjectFile;   // false: nothing was created
    std::function<bool()> openProjectFile;  // opens the current project file

    // The one-time correction of the user's fuel model set file.
    std::function<void()> correctCustomFuelModels;
    // Writes the master databases that are missing from the program folder.
    std::function<void(const QString& programFolder)> writeMissingMasters;
    // Writes MasterTreeClass3.mdb into the program folder when it is missing.
    std::function<void(const QString& programFolder)> writeTreeClassMaster;

    // Ends the program.
    std::function<void()> quit;
};

}  // namespace kv
