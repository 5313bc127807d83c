// Kavarin: canopy fuels from a tree list and potential fire behaviour.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/LoadSequence.h"
#include "app/ProgramWiring.h"
#include "app/SingleInstance.h"
#include "app/StartupEnvironment.h"
#include "app/WindowTrace.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "main_window/frmKV2.h"
#include "import/LookupDatabases.h"
#include "project/MasterDatabases.h"
#include "project/ProgramFolder.h"
#include "surface_fire/CustomFuelModelCorrection.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tamarok 3");
    // Start-up shows and closes message boxes while no other window is up;
    // the program ends with its main window.
    QApplication::setQuitOnLastWindowClosed(false);
    kv::InstallWindowTrace();

    kv::StartupEnvironment env;
    env.programFolder = kv::ProgramFolder();
    env.arguments = QApplication::arguments().mid(1);
    env.startFolder = QDir::currentPath();
    // A user's set file that cannot be corrected is left as it was; the user
    // is told and the program starts all the same.
    env.correctCustomFuelModels = [&env] {
        try {
            kv::CorrectCustomFuelModels(env.programFolder.toStdString());
        } catch (const kv::KavarinError& error) {
            kv::ShowMessage(nullptr, QString::fromStdString(error.Description()), kv::MessageIcon::Critical);
        } catch (const std::exception& error) {
            kv::ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), kv::MessageIcon::Critical);
        }
    };
    env.writeMissingMasters = [](const QString& folder) { kv::WriteMissingMasterDatabases(folder); };
    env.writeTreeClassMaster = [](const QString& folder) { kv::WriteMissingLookupMasters(folder); };
    env.quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    env.loadMainWindow = [&env] {
        auto* window = new kv::frmKV2;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
        kv::WireMainWindow(*window, env);
        return window;
    };

    kv::SingleInstance instance(env.programFolder);
    if (!kv::LaunchProgram(env, instance)) return 0;
    return QApplication::exec();
}
