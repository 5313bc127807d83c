#pragma once
// Helps choose the wind adjustment factor (mid-flame over 20-foot wind) by
// how sheltered the surface fuel is; copies the factor into the main
// window's wind adjustment box.
#include <QDialog>
#include <optional>
#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv {


class frmWindAdjust : public QDialog {
    Q_OBJECT
public:
    // The dialog shows the midflame wind that each factor gives this 20-ft wind.
    explicit frmWindAdjust(double twentyFootWind, QWidget* parent = nullptr);

    // The factor chosen, once "Copy and Close" was clicked.
    std::optional<double> Factor() const { return factor_; }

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

    double twentyFootWind_;
    std::optional<double> factor_;
    QButtonGroup* options_;
};

}  // namespace kv
