#pragma once
// The reports, graph printouts and list windows of the main window.
namespace kv {

class ReportCommands {
public:
    virtual ~ReportCommands() = default;

    virtual void FuelLoadingInputs() = 0;
    virtual void FuelLoadingOutputs() = 0;
    virtual void PrintLoadingSummaryGraph() = 0;
    virtual void PrintBulkDensityGraph() = 0;
    virtual void FireBehaviorSummary() = 0;
    virtual void PrinterSetup() = 0;
    virtual void ViewTreeSpecies() = 0;
    virtual void ViewTreeClasses() = 0;
    // The large canopy profile window of the plot chosen on the canopy page.
    virtual void ViewVerticalGraph() = 0;
    // The detailed output of the "Report" page, printed.
    virtual void PrintDetailedOutput() = 0;
};

}  // namespace kv
