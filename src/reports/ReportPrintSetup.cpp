/*
 * Keeps the session's one print set-up, says what in it cannot be used, and turns it into a
 * QPrinter's output, paper, orientation and margins. CurrentReportPrintSetup holds the shared
 * state, and ApplyPrintSetup is the step that carries it to a printer.
 */
#include "reports/ReportPrintSetup.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "project/ProgramFolder.h"

namespace kv {

namespace {

QPageLayout::Orientation OrientationFor(const ReportPrintSetup& setup, bool reportLandscape) {
    switch (setup.orientation) {
        case ReportPrintSetup::Orientation::Portrait: return QPageLayout::Portrait;
        case ReportPrintSetup::Orientation::Landscape: return QPageLayout::Landscape;
        case ReportPrintSetup::Orientation::AsReport: break;
    }
    // AsReport takes the orientation the report itself was laid out in.
    return reportLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

ReportPrintSetup DefaultReportPrintSetup() {
    ReportPrintSetup setup;
    setup.printerName = QPrinterInfo::defaultPrinterName();
    setup.pdfFile = QDir(ProgramFile("Reports")).filePath("Printed Report.pdf");
    return setup;
}

ReportPrintSetup& CurrentReportPrintSetup() {
    // The set-up is built on the first call only; later calls return the same object, so changes
    // last for the session.
    static ReportPrintSetup setup = DefaultReportPrintSetup();
    return setup;
}

const std::vector<QPageSize::PageSizeId>& OfferedPaperSizes() {
    static const std::vector<QPageSize::PageSizeId> sizes = {
        QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::Executive,
        QPageSize::A3,     QPageSize::A4,    QPageSize::A5,      QPageSize::B5};
    return sizes;
}

QString ProblemWith(const ReportPrintSetup& setup) {
    if (setup.ToPdf()) {
        // A name of blanks alone counts as no name.
        if (setup.pdfFile.trimmed().isEmpty()) return "PDF file: give the name of the file to print into";
        const QFileInfo folder(QFileInfo(setup.pdfFile).absolutePath());
        // A relative name resolves against the current directory, so it is that folder that must
        // exist.
        if (!folder.isDir()) return "PDF file: the folder " + folder.filePath() + " does not exist";
    }
    const QMarginsF& m = setup.marginsInches;
    if (m.left() < 0 || m.right() < 0 || m.top() < 0 || m.bottom() < 0) return "Margins: a margin below 0";
    // What is left for the page in the narrower orientation.
    const QSizeF paper = QPageSize(setup.paper).size(QPageSize::Inch);
    // The shorter side is checked because the orientation may turn the paper. For example, on
    // Letter (8.5 x 11 in) a left and right margin of 4.25 in each leaves nothing and is refused.
    const double side = std::min(paper.width(), paper.height());
    if (m.left() + m.right() >= side || m.top() + m.bottom() >= side)
        return "Margins: they leave no room on the paper for the report";
    return QString();
}

void ApplyPrintSetup(QPrinter& printer, const ReportPrintSetup& setup, bool reportLandscape) {
    if (setup.ToPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup.pdfFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(setup.printerName);
    }
    // Unlike SetUpPrinter, the origin stays inside the margins, and PaintAll fits each page within
    // them.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(setup.paper), OrientationFor(setup, reportLandscape),
                                      setup.marginsInches, QPageLayout::Inch));
}

}  // namespace kv
