// Kavarin: canopy fuels from a tree list and potential fire behaviour.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/LoadSequence.h"
#include "app/SingleInstance.h"
#include "app/StartupEnvironment.h"
#include "app/services/ProgramFolder.h"
#include "app/services/StatusLine.h"
#include "main_window/frmKV2.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tamarok 3");
    // Start-up shows and closes message boxes while no other window is up.
    QApplication::setQuitOnLastWindowClosed(false);

    kv::StartupEnvironment env;
    env.programFolder = kv::WindowsProgramFolder();
    env.arguments = QApplication::arguments().mid(1);
    env.startFolder = QDir::currentPath();
    env.loadMainWindow = [] {
        auto* window = new kv::frmKV2;
        window->setAttribute(Qt::WA_DeleteOnClose);
        kv::SetStatusWindow(window);
        QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
        return window;
    };
    env.setCurrentProjectFile = [](const QString&) {};
    env.quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };

    kv::SingleInstance instance(env.programFolder);
    if (!kv::LaunchProgram(env, instance)) return 0;
    return QApplication::exec();
}
