#pragma once
// Estimates the reference 1-hour dead fuel moisture from temperature and
// relative humidity by the daytime table, for the fire behaviour environment
// (with the 1-, 10- and 100-hour moistures and the temperature on request)
// or for the spotting and ignition inputs (SpotFireAdjust).
#include <QDialog>
#include <optional>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kv {


class frmReferenceFM : public QDialog {
    Q_OBJECT
public:
    // Starts from the reference moisture shown by the inputs it serves.
    frmReferenceFM(bool spotFireAdjust, const QString& reference, QWidget* parent = nullptr);

    struct Result {
        double reference = 0;
        // With the copy option, for the fire behaviour environment.
        std::optional<double> oneHour;
        std::optional<double> tenHour;
        std::optional<double> hundredHour;
        std::optional<double> temperature;
    };
    // What "Copy and Close" gives back.
    std::optional<Result> Copied() const { return copied_; }

    // Looks the whole temperature and humidity up and writes the result boxes.
    void CalcRFM(double Temp, double Hum);

    const bool SpotFireAdjust;
    QComboBox* cboTemp;
    QComboBox* cboHum;
    QLineEdit* txtResults;
    QGroupBox* Frame3;
    std::array<QLineEdit*, 3> txtFM{};
    QCheckBox* chkCopy;
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InputsChanged();
    void CopyAndClose();

    std::optional<Result> copied_;
};

}  // namespace kv
