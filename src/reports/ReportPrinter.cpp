#include "reports/ReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "reports/ReportPaginator.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

QPrinter& ReportPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool PrintReport(QWidget* parent, const ReportDocument& document, bool showDialog) {
    const ReportPaginator paginator(document);
    QPrinter& printer = ReportPrinter();
    paginator.SetUpPrinter(printer);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (Dialogs().RunModal(dialog) != QDialog::Accepted) return false;
        // The dialog may change the paper; the report keeps its own.
        paginator.SetUpPrinter(printer);
    }
    paginator.PaintAll(printer);
    return true;
}

void ShowPrinterSetup(QWidget* parent) {
    QPrintDialog dialog(&ReportPrinter(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    Dialogs().RunModal(dialog);
}

}  // namespace kv
