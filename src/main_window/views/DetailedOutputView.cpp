#include "main_window/views/DetailedOutputView.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

DetailedOutputView::DetailedOutputView(QWidget* parent) : QWidget(parent) {
    setObjectName("pageReport");
    // A plain text box: the output of a large stand runs to millions of
    // lines, which a rich text box lays out all at once and a plain one as
    // they come into view.
    rtOut_ = new QPlainTextEdit;
    rtOut_->setObjectName("rtOut");
    rtOut_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtOut_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    chkSeg_ = Check("chkSeg", "Include Segment Output");
    cmdPrintTest_ = Button("cmdPrintTest", "Print");
    auto* row = new QHBoxLayout;
    row->addWidget(chkSeg_);
    row->addStretch();
    row->addWidget(cmdPrintTest_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtOut_, 1);
    layout->addLayout(row);
    connect(chkSeg_, &QCheckBox::clicked, this, &DetailedOutputView::segmentsChoiceClicked);
    connect(cmdPrintTest_, &QPushButton::clicked, this, &DetailedOutputView::printRequested);
}

void DetailedOutputView::ShowOutput(const QString& text) { rtOut_->setPlainText(text); }
QString DetailedOutputView::Output() const { return rtOut_->toPlainText(); }
bool DetailedOutputView::IncludesSegments() const { return chkSeg_->isChecked(); }
bool DetailedOutputView::HasSelection() const { return rtOut_->textCursor().hasSelection(); }
void DetailedOutputView::PrintOn(QPrinter& printer) const { rtOut_->print(&printer); }

}  // namespace kv
