#include <QApplication>

#include "main_window/frmKV2.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tamarok 3");
    kv::frmKV2 window;
    window.show();
    return QApplication::exec();
}
