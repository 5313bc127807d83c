#pragma once
// The reports, graph printouts and list windows of the main window.
#include <QString>

#include "main_window/commands/ReportCommands.h"

namespace kv {

class frmKV2;

class ReportCommandsImpl : public ReportCommands {
public:
    explicit ReportCommandsImpl(frmKV2& window) : window_(window) {}

    void FuelLoadingInputs() override;
    void FuelLoadingOutputs() override;
    void PrintLoadingSummaryGraph() override;
    void PrintBulkDensityGraph() override;
    void FireBehaviorSummary() override;
    void PrinterSetup() override;
    void ViewTreeSpecies() override;
    void ViewTreeClasses() override;
    void ViewVerticalGraph() override;
    void PrintDetailedOutput() override;

private:
    void NotAvailableYet(const QString& what);

    frmKV2& window_;
};

}  // namespace kv
