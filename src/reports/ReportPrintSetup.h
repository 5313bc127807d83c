#pragma once
// What "Printer Setup" chose for the printed reports of the session: the
// printer or a PDF file, the paper, the orientation and the margins. Every
// report printed afterwards goes there, its pages fitted within the margins.
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <vector>

class QPrinter;

namespace kv {

struct ReportPrintSetup {
    enum class Orientation {
        AsReport,  // each report on the orientation it is laid out in
        Portrait,
        Landscape,
    };

    QString printerName;  // empty: a PDF file
    QString pdfFile;      // where a PDF print goes
    QPageSize::PageSizeId paper = QPageSize::Letter;
    Orientation orientation = Orientation::AsReport;
    QMarginsF marginsInches;

    bool ToPdf() const { return printerName.isEmpty(); }
};

// The set-up a session starts with: the system's default printer, or a PDF
// file in the Reports folder when there is none; Letter, each report's own
// orientation, no margins beyond the report's own.
ReportPrintSetup DefaultReportPrintSetup();

// The session's set-up: the default until "Printer Setup" chooses another.
ReportPrintSetup& CurrentReportPrintSetup();

// The paper sizes offered, Letter first.
const std::vector<QPageSize::PageSizeId>& OfferedPaperSizes();

// Why the set-up cannot be used (naming the value), or empty when it can.
QString ProblemWith(const ReportPrintSetup& setup);

// The printer set as the set-up says, for a report laid out in landscape
// or not.
void ApplyPrintSetup(QPrinter& printer, const ReportPrintSetup& setup, bool reportLandscape);

}  // namespace kv
