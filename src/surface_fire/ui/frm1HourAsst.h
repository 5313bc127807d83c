#pragma once
// Turns the reference 1-hour fuel moisture into a site-specific one by the
// daytime correction table (month, exposure, time, site, aspect, slope), for
// the fire behaviour environment (with the 10- and 100-hour moistures on
// request) or for the spotting and ignition inputs (SpotFireAdjust).
#include <QDialog>
#include <optional>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kv {


class frm1HourAsst : public QDialog {
    Q_OBJECT
public:
    // Starts from the reference moisture shown by the inputs it serves.
    frm1HourAsst(bool spotFireAdjust, const QString& reference, QWidget* parent = nullptr);

    struct Result {
        double oneHour = 0;
        // With the copy option, for the fire behaviour environment.
        std::optional<double> tenHour;
        std::optional<double> hundredHour;
    };
    // What "Copy and Close" gives back.
    std::optional<Result> Copied() const { return copied_; }

    const bool SpotFireAdjust;
    // Month, Exposure, Time, Site, Aspect, Slope.
    std::array<QComboBox*, 6> cboVars{};
    QLineEdit* txtRefFM;
    QLineEdit* txtAdustFactor;
    QLineEdit* txtResults;
    QGroupBox* frmAdd;
    std::array<QLineEdit*, 2> txtFM{};
    QCheckBox* chkCopy;
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Cancel"

private:
    void Recompute();
    void CopyAndClose();
    void Cancel();

    std::optional<Result> copied_;
};

}  // namespace kv
