#pragma once
// The report surface's own preview: the pages of a finished document with
// zoom, paging and printing.
#include <QWidget>
#include <memory>

#include "reports/ReportDocument.h"

class QPrintPreviewWidget;
class QPrinter;

namespace kv {

class ReportPaginator;

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(const ReportDocument& document, QWidget* parent = nullptr);
    ~ReportView() override;

    int PageCount() const;
    QPrintPreviewWidget* Preview() const { return preview_; }
    // Prints the shown document after the print dialog.
    void Print();

private:
    void Paint(QPrinter* printer);

    const ReportDocument& document_;
    std::unique_ptr<ReportPaginator> paginator_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* preview_ = nullptr;
};

}  // namespace kv
