#include "reports/ReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "project/FileCopy.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPrintSetup.h"
#include "reports/frmPrinterSetup.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

QPrinter& ReportPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// The printer goes where the set-up says, with its paper, orientation and
// margins; what the print dialog changes holds for this print.
bool PrintReport(QWidget* parent, const ReportDocument& document, bool showDialog) {
    const ReportPaginator paginator(document);
    QPrinter& printer = ReportPrinter();
    ApplyPrintSetup(printer, CurrentReportPrintSetup(), document.page.landscape);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (Dialogs().RunModal(dialog) != QDialog::Accepted) return false;
    }
    // A print into a file is drawn whole before it takes the place of an
    // older file, like every file the program writes.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        WriteFileAtomically(printer.outputFileName(),
                            paginator.Pdf(printer.pageLayout(), printer.resolution(), printer.creator(), printer.docName()));
    else
        paginator.PaintAll(printer);
    return true;
}

void ShowPrinterSetup(QWidget* parent) {
    frmPrinterSetup dialog(CurrentReportPrintSetup(), parent);
    if (Dialogs().RunModal(dialog) == QDialog::Accepted) CurrentReportPrintSetup() = dialog.Chosen();
}

}  // namespace kv
