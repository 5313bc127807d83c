#pragma once
// The main window.
#include <QMainWindow>

namespace kv {

class frmKV2 : public QMainWindow {
    Q_OBJECT
public:
    explicit frmKV2(QWidget* parent = nullptr);
};

}  // namespace kv
