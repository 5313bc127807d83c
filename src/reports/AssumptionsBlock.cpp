/*
 * Prints the analysis area's assumptions as fifteen paragraphs, one per entry of a fixed array.
 * Each paragraph joins labels and tabs with values formatted to fixed integer and decimal widths.
 * Most values come from the BoundaryUnit, and the slope and the two canopy adjustments come from
 * the report's area settings. The equation set's name is read from the reports module, not from
 * EquationSetNameFor.
 */
#include "reports/AssumptionsBlock.h"

#include "model/BoundaryUnit.h"
#include "reports/ReportAreaSettings.h"
#include "reports/ReportModule.h"
#include "reports/ReportNumbers.h"

namespace kv {

using report::Fixed;
using report::Left;

// Only an EastWest of exactly 1 selects the Pacific coast set; 0, 2 or any other value gives
// Intermountain.
QString EquationSetNameFor(const BoundaryUnit& unit) {
    return unit.EastWest == 1 ? "Northwest Pacific Coast" : "Intermountain";
}

void PrintAnalysisAreaAssumptions(const BoundaryUnit& unit, const ReportAreaSettings& area,
                                  const QString& tipText) {
    const QString tab = "\t";
    const QString fourTabs = "\t\t\t\t";
    // The adjustment lists show their multipliers with three decimals.
    const QString cbdAdjust = QString::number(area.canopyBulkDensityAdjustment, 'f', 3);
    const QString cbhAdjust = QString::number(area.canopyBaseHeightAdjustment, 'f', 3);
    const QString lines[] = {
        "Analysis Area Assumptions:",
        " ",
        "  Structural Stage Adjustments:" + tab + "Dominant:" + tab + Fixed(unit.DominantBiomassAdjust, 1, 1) +
            tab + "Co-Dominant:" + tab + Fixed(unit.CoDominantBiomassAdjust, 1, 1),
        fourTabs + "Intermediate:" + tab + Fixed(unit.IntermediateBiomassAdjust, 1, 1) + tab + "Suppressed:" +
            tab + Fixed(unit.SuppressedBiomassAdjust, 1, 1),
        "",
        "  Crown Fire Assumptions:" + tab + tab + "Running Mean Window CBH (ft):   " +
            Fixed(unit.RunningAverageMeanWindow, 3, 0) + tab + "  Running Mean Window CBD (ft):   " +
            Fixed(unit.RunningAveragemeanwindowCBD, 3, 0),
        fourTabs + "1 Hour Contribution to Crown Fire: " + tab + "   " +
            Fixed(unit.Proportion1hourFuelsCrowningContribution, 0, 2),
        fourTabs + "Critical Canopy Bulk Density (lbs/ft3): " + tab + "   " + Fixed(unit.CriticalBulkDensity, 0, 5),
        fourTabs + "Canopy Bulk Density Adjustment: " + tab + "   " + cbdAdjust,
        fourTabs + "Canopy Base Height Adjustment: " + tab + "   " + cbhAdjust,
        "",
        "  Other:" + fourTabs + "Slope (%): " + Fixed(area.slopePercent, 3, 0),
        fourTabs + "Equation Set:" + tab + Left(Reports().EquationSetName, 25),
        fourTabs + "Merchantable Tip Dia (in): " + tab + tipText,
        " ",
    };
    // One call per array entry, in order; the empty and single-space entries keep the block's
    // spacing as paragraphs of their own.
    for (QString line : lines) PrintReportParagraph(line);
}

}  // namespace kv
