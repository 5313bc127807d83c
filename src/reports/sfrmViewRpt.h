#pragma once
// The report preview window: the finished document on the report surface,
// "Save Report..." (RTF or PDF) and "Close".
#include <QDialog>

#include "reports/ReportDocument.h"

class QPushButton;

namespace kv {

class ReportView;

class sfrmViewRpt : public QDialog {
    Q_OBJECT
public:
    explicit sfrmViewRpt(const ReportDocument& document, QWidget* parent = nullptr);

    // The import error report hides "Save Report...".
    void SetSaveOffered(bool offered);
    ReportView* View() const { return view_; }

    // Asks for a file in the folder Reports and writes the report there:
    // RTF from the kept copy, PDF drawn from the document.
    void cmdSave_Click();

private:
    const ReportDocument& document_;
    ReportView* view_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace kv
