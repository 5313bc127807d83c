#pragma once
// Helps choose the wind adjustment factor (mid-flame over 20-foot wind) by
// how sheltered the surface fuel is; copies the factor into the main
// window's wind adjustment box.
#include <QDialog>
#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv {

class frmKV2;

class frmWindAdjust : public QDialog {
    Q_OBJECT
public:
    explicit frmWindAdjust(frmKV2& window);

    // No option chosen, "None" in both boxes, copying unavailable.
    void ClearSelect();

    QTabWidget* VideoSoftIndexTab1;
    std::array<QRadioButton*, 4> OpUnshelteredFM{};
    QRadioButton* optParitalSheltered;
    std::array<QRadioButton*, 2> optFullySheltered{};
    QLineEdit* txtFactor;
    QLineEdit* txtWS;
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Cancel"

private:
    void Choose(double factor);
    void CopyAndClose();

    frmKV2& window_;
    QButtonGroup* options_;
};

}  // namespace kv
