// Kavarin: canopy fuels from a tree list and potential fire behaviour.
#include <QApplication>
#include <QDir>

#include "app/KavarinProgram.h"
#include "app/WindowTrace.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tamarok 3");
    // Start-up shows and closes message boxes while no other window is up;
    // the program ends with its main window.
    QApplication::setQuitOnLastWindowClosed(false);
    kv::InstallWindowTrace();

    kv::KavarinProgram program(QApplication::arguments().mid(1), QDir::currentPath());
    if (!program.Start()) return 0;
    return QApplication::exec();
}
