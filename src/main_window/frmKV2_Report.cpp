// The "Report" page: the detailed output of the crown calculation.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace controls;

QWidget* frmKV2::BuildReportPage() {
    auto* page = new QWidget;
    page->setObjectName("pageReport");
    rtOut = new QTextEdit;
    rtOut->setObjectName("rtOut");
    // No wrapping and a monospace family keep the report's columns lined up; long lines scroll
    // sideways instead.
    rtOut->setLineWrapMode(QTextEdit::NoWrap);
    rtOut->setFontFamily("Monospace");
    chkSeg = Check("chkSeg", "Include Segment Output");
    cmdPrintTest = Button("cmdPrintTest", "Print");
    auto* row = new QHBoxLayout;
    row->addWidget(chkSeg);
    // The stretch keeps the check box at the left edge and Print at the right.
    row->addStretch();
    row->addWidget(cmdPrintTest);
    auto* layout = new QVBoxLayout(page);
    // Stretch 1 gives the text box all the height the button row leaves.
    layout->addWidget(rtOut, 1);
    layout->addLayout(row);
    return page;
}

}  // namespace kv
