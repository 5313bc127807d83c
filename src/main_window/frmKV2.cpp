#include "main_window/frmKV2.h"

namespace kv {

frmKV2::frmKV2(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmKV2");
    setWindowTitle("KV3 EXE");
    resize(1024, 720);
}

}  // namespace kv
