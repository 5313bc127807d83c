#pragma once
// "Assign a Critical Bulk Density": a fixed table of canopy bulk densities in
// kg/m3, lbs/ft3 and lbs/ac-ft; copies the lbs/ft3 value of the chosen row
// into the main window's bulk density box marked "X" in its tag.
#include <QDialog>
#include <optional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {


class frmCBDConvert : public QDialog {
    Q_OBJECT
public:
    explicit frmCBDConvert(QWidget* parent = nullptr);

    // The density chosen (lb/ft3, as the table shows it), once copied.
    std::optional<double> Chosen() const { return chosen_; }

    // Appends one row, formatted as the table shows it.
    void AddToList(double Metric, double English, double lbs);

    QTreeWidget* lstValues;
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Close"

private:
    void CopyAndClose(QTreeWidgetItem* row);

    std::optional<double> chosen_;
};

}  // namespace kv
