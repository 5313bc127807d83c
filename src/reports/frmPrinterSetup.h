#pragma once
// "Printer Setup": where the printed reports go (a printer or a PDF file),
// on what paper, in which orientation and within which margins.
#include <QDialog>

#include "reports/ReportPrintSetup.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class frmPrinterSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinterSetup(const ReportPrintSetup& current, QWidget* parent = nullptr);

    // The set-up as the dialog shows it.
    ReportPrintSetup Chosen() const;

private:
    void Show(const ReportPrintSetup& setup);
    void PrinterChosen();
    void Browse();
    void Accept();

    QComboBox* cboPrinter_ = nullptr;
    QLineEdit* txtPdfFile_ = nullptr;
    QPushButton* cmdBrowse_ = nullptr;
    QComboBox* cboPaper_ = nullptr;
    QRadioButton* optAsReport_ = nullptr;
    QRadioButton* optPortrait_ = nullptr;
    QRadioButton* optLandscape_ = nullptr;
    QDoubleSpinBox* margins_[4] = {};  // left, right, top, bottom
};

}  // namespace kv
