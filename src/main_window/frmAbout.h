#pragma once
// The About box: the application's title, subtitle and version.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kv {

// The application's major, minor and revision numbers joined by ".".
QString ApplicationVersionText();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* opener);

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace kv
