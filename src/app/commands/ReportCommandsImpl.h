#pragma once
// The reports, graph printouts and list windows of the main window: each
// reads what it prints as typed values, runs its report, and ends any
// failure in one message, leaving the program and the project as they were.
#include <QString>
#include <functional>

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
    void Run(const QString& what, const std::function<void()>& report);

    frmKV2& window_;
};

}  // namespace kv
