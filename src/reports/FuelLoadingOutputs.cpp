/*
 * Composes the Fuel Loading Outputs report by calling the section printers in report order after
 * the page, equation set name and header are set. ReportFuelLoadingOutputs then ends that document
 * and previews it.
 */
#include "reports/FuelLoadingOutputs.h"

#include "model/BoundaryUnit.h"
#include "reports/AssumptionsBlock.h"
#include "reports/NotesBox.h"
#include "reports/ReportAreaSettings.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"

namespace kv {

void ComposeFuelLoadingOutputs(const BoundaryUnit& unit, const ReportAreaSettings& area, QWidget* parent) {
    PrepareReportPage(false, parent);
    Reports().EquationSetName = EquationSetNameFor(unit);
    SetReportHeaderFooter(kOutputsReportTitle, area.site);
    // The minimum top DIB prints with no decimals.
    PrintAnalysisAreaAssumptions(unit, area, report::Fixed(unit.MinimumTopDIB, 1, 0));
    PrintOutputsPlotsTable(unit);
    // A paragraph of 103 spaces separates the plots table from the averages.
    QString spacing(103, ' ');
    PrintReportParagraph(spacing);
    PrintAreaAverages(unit);
    PrintLoadingTable(unit);
    PrintAreaStatistics(unit);
    PrintCanopyBaseHeightNote(unit);
    PrintNotesBox(area.notes);
}

void ReportFuelLoadingOutputs(const BoundaryUnit& unit, const ReportAreaSettings& area, QWidget* parent) {
    ComposeFuelLoadingOutputs(unit, area, parent);
    EndReportAndPreview(parent, kOutputsReportTitle);
}

}  // namespace kv
