/*
 * Builds the report on the shared report surface in a fixed order. A full report starts with the
 * surface load table. The fuel model table always follows, then one crown fuels table whose first
 * five rows and remaining rows are filled by two separate steps. A full report then puts the tree
 * effects on a new page. Fire-only mode drops the load and tree sections and uses the surface-only
 * title both here and for the preview.
 */
#include "reports/FireBehaviorSummary.h"

#include "fire_run/FireRunResult.h"
#include "reports/FireSummaryInputs.h"
#include "reports/FireSummarySections.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv {
namespace {

void Paragraph(QString text) { PrintReportParagraph(text); }

}  // namespace

void ComposeFireBehaviorSummary(const FireRunRequest& request, const FireRunResult& result,
                                const FireSummaryInputs& shown, QWidget* parent) {
    const bool fullReport = !request.fireOnlyMode;
    PrepareReportPage(false, parent);
    SetReportHeaderFooter(fullReport ? kFireSummaryTitle : kFireSummarySurfaceOnlyTitle, shown.site);
    if (fullReport) {
        Paragraph("Fuel Loading (tons per acre)");
        Paragraph("");
        PrintSurfaceLoadTable(shown);
        Paragraph(" ");
    }
    PrintFuelModelTable(request, shown);
    Paragraph(" ");
    ReportSurface& surface = Reports().surface;
    ReportTable& table = surface.StartTable();
    // The base height text returned from rows 1 to 5 decides, in the later rows, whether the
    // critical values print as not calculated.
    const QString baseHeight = StartCrownFuelsTable(table, request, shown);
    FillFireBehaviorRows(table, request, result, shown, baseHeight);
    surface.EndTable();
    if (fullReport) {
        surface.NewPage();
        for (const char* line : {" ", "Tree Effects: ", " "}) Paragraph(line);
        PrintTreeEffectsTable(shown);
    }
}

void ReportFireBehaviorSummary(const FireRunRequest& request, const FireRunResult& result,
                               const FireSummaryInputs& shown, QWidget* parent) {
    ComposeFireBehaviorSummary(request, result, shown, parent);
    EndReportAndPreview(parent, request.fireOnlyMode ? kFireSummarySurfaceOnlyTitle : kFireSummaryTitle);
}

}  // namespace kv
