#pragma once
// The printer the reports print on, kept for the whole session so that the
// user's printer set-up holds for every report.
#include "reports/ReportDocument.h"

class QPrinter;
class QWidget;

namespace kv {

QPrinter& ReportPrinter();

// Prints the document; with `showDialog` the print dialog comes first and
// may cancel. True when the document was printed.
bool PrintReport(QWidget* parent, const ReportDocument& document, bool showDialog);

// Lets the user choose and set up the printer.
void ShowPrinterSetup(QWidget* parent);

}  // namespace kv
