#pragma once
// The start dialog: start a new inventory, open an existing one, or leave
// the program.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv {

class StartDialogServices;

class frmEntrance : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` gives the main window to hand over to (none: nothing shows).
    frmEntrance(StartDialogServices& services, std::function<QWidget*()> mainWindow, QWidget* parent = nullptr);

    // Runs the selected action; true when the main window took over.
    bool Continue();
    // Leaves the program.
    void Exit();

    QLabel* Image1;
    QLabel* Label1;
    QTabWidget* tabEntrance;
    QRadioButton* optNew_0;
    QRadioButton* optExisting_0;
    QPushButton* cmdContinue;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool StartNewInventory();
    bool OpenExistingInventory();
    void HandOverToMainWindow();

    StartDialogServices& services_;
    std::function<QWidget*()> mainWindow_;
    bool leaving_ = false;
};

// Shows the start dialog, not modal; it deletes itself when it closes.
frmEntrance* ShowStartDialog(StartDialogServices& services, std::function<QWidget*()> mainWindow);

}  // namespace kv
