/*
 * Shows a ReportDocument in a QPrintPreviewWidget with a zoom and print toolbar above it. The
 * paginator built from the document sets up a private high-resolution printer, and the preview
 * asks for pages through paintRequested. Paint then hands that printer to the paginator to draw
 * the pages. The document is held by reference, so it must outlive the view.
 */
#include "reports/ReportView.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "reports/ReportPaginator.h"
#include "reports/ReportPrinter.h"

namespace kv {

ReportView::ReportView(const ReportDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      paginator_(std::make_unique<ReportPaginator>(document)),
      previewPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // The printer is set up before the preview widget is created on it, so the preview starts with
    // the paginator's page set-up.
    paginator_->SetUpPrinter(*previewPrinter_);
    preview_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
    preview_->setObjectName("vspPages");
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportView::Paint);

    auto* tools = new QToolBar(this);
    tools->setObjectName("vspTools");
    tools->addAction("Fit Width", preview_, &QPrintPreviewWidget::fitToWidth);
    tools->addAction("Whole Page", preview_, &QPrintPreviewWidget::fitInView);
    tools->addAction("Zoom In", preview_, [this] { preview_->zoomIn(); });
    tools->addAction("Zoom Out", preview_, [this] { preview_->zoomOut(); });
    tools->addSeparator();
    tools->addAction("Print...", this, &ReportView::Print)->setObjectName("actPrint");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(preview_, 1);
    preview_->fitToWidth();
}

ReportView::~ReportView() = default;

int ReportView::PageCount() const { return paginator_->PageCount(); }

void ReportView::Print() { PrintReport(this, document_, true); }

void ReportView::Paint(QPrinter* printer) { paginator_->PaintAll(*printer); }

}  // namespace kv
