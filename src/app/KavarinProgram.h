#pragma once
// The program as main() starts it: the splash with its load sequence, the
// main window built and connected to every subsystem, and the start-up
// routine once the splash hands over. The acceptance tests start it the
// same way.
#include <memory>

#include <QString>
#include <QStringList>

#include "app/StartupEnvironment.h"

namespace kv {

class SingleInstance;
class frmKV2;

class KavarinProgram {
public:
    // `arguments` after the program's own name; `startFolder` is the folder
    // the program was started from. The program folder is ProgramFolder().
    KavarinProgram(QStringList arguments, QString startFolder);
    ~KavarinProgram();

    // Shows the splash and loads the main window hidden. False when the
    // program is to end at once (another instance runs).
    bool Start();

    // The main window once loaded; nullptr before, and after it has closed.
    frmKV2* MainWindow() const;

private:
    StartupEnvironment env_;
    std::unique_ptr<SingleInstance> instance_;
};

}  // namespace kv
