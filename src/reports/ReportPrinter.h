#pragma once
// The printer the reports print on, kept for the whole session so that the
// user's printer set-up holds for every report.
#include "reports/ReportDocument.h"

class QPrinter;
class QWidget;

namespace kv {

QPrinter& ReportPrinter();

// Prints the document as the printer set-up says; with `showDialog` the
// print dialog comes first and may cancel. True when the document was printed.
bool PrintReport(QWidget* parent, const ReportDocument& document, bool showDialog);

// "Printer Setup": the printer or a PDF file, the paper, the orientation
// and the margins that every report printed afterwards uses.
void ShowPrinterSetup(QWidget* parent);

}  // namespace kv
