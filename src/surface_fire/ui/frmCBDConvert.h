#pragma once
// "Assign a Critical Bulk Density": a fixed table of canopy bulk densities in
// kg/m3, lbs/ft3 and lbs/ac-ft; copies the lbs/ft3 value of the chosen row
// into the main window's bulk density box marked "X" in its tag.
#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class frmKV2;

class frmCBDConvert : public QDialog {
    Q_OBJECT
public:
    explicit frmCBDConvert(frmKV2& window);

    // Appends one row, formatted as the table shows it.
    void AddToList(double Metric, double English, double lbs);

    QTreeWidget* lstValues;
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Close"

    void reject() override;

private:
    void CopyAndClose(QTreeWidgetItem* row);
    void RemoveMarks();

    frmKV2& window_;
};

}  // namespace kv
