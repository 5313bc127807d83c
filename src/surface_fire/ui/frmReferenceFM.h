#pragma once
// Estimates the reference 1-hour dead fuel moisture from temperature and
// relative humidity by the daytime table, for the fire behaviour environment
// (with the 1-, 10- and 100-hour moistures and the temperature on request)
// or for the spotting and ignition inputs (SpotFireAdjust).
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kv {

class frmKV2;

class frmReferenceFM : public QDialog {
    Q_OBJECT
public:
    // The dialog reads the main window's reference moisture of the inputs it serves.
    frmReferenceFM(frmKV2& window, bool spotFireAdjust);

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

    frmKV2& window_;
};

}  // namespace kv
