#include "app/commands/ReportCommandsImpl.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

#include "app/services/UserDialogs.h"
#include "main_window/frmKV2.h"
#include "main_window/views/DetailedOutputView.h"

namespace kv {

void ReportCommandsImpl::NotAvailableYet(const QString& what) {
    ShowMessage(&window_, what + " is not available yet in this version of Kavarin.", MessageIcon::Information);
}

void ReportCommandsImpl::FuelLoadingInputs() { NotAvailableYet("The fuel loading inputs report"); }
void ReportCommandsImpl::FuelLoadingOutputs() { NotAvailableYet("The fuel loading outputs report"); }
void ReportCommandsImpl::PrintLoadingSummaryGraph() { NotAvailableYet("The loading summary graph"); }
void ReportCommandsImpl::PrintBulkDensityGraph() { NotAvailableYet("The bulk density graph"); }
void ReportCommandsImpl::FireBehaviorSummary() { NotAvailableYet("The fire behavior summary"); }
void ReportCommandsImpl::PrinterSetup() { NotAvailableYet("Printer set-up"); }
void ReportCommandsImpl::ViewTreeSpecies() { NotAvailableYet("The tree species list"); }
void ReportCommandsImpl::ViewTreeClasses() { NotAvailableYet("The tree class scenario list"); }
void ReportCommandsImpl::ViewVerticalGraph() { NotAvailableYet("The vertical graph window"); }

void ReportCommandsImpl::PrintDetailedOutput() {
    QPrinter printer;
    QPrintDialog dialog(&printer, &window_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, window_.DetailedOutput().HasSelection());
    if (Dialogs().RunModal(dialog) != QDialog::Accepted) return;
    window_.DetailedOutput().PrintOn(printer);  // prints the selection when that was chosen
}

}  // namespace kv
