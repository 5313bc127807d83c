/*
 * Reads the analysis area and crown factors pages into the types the crown run uses, and writes
 * back to the detailed output, environment and fire results pages. Each function reads the page's
 * view afresh, so it sees whatever the boxes hold when called.
 */
#include "app/commands/CrownRunWindow.h"

#include <QCheckBox>
#include <QLineEdit>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/DetailedOutputView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireResultsView.h"

namespace kv {

AreaAssumptions CrownFactorsOf(const frmKV2& w) {
    const AnalysisAreaIdentity area = w.AnalysisArea().Read();
    const CrownFactors f = w.CrownFactors().Read();
    AreaAssumptions a;
    a.Name = area.name.toStdString();
    // EastWest is 1 only for the Northwest Pacific Coast equation set; every other set gives 0.
    a.EastWest = area.equationSet == EquationSet::NorthwestPacificCoast ? 1 : 0;
    // The minimum top DIB is narrowed to a 16-bit integer by ToInt16.
    a.MinimumTopDIB = ToInt16(f.minimumTopDIB);
    a.CoDominantAdjust = f.coDominantAdjust;
    a.IntermediateAdjust = f.intermediateAdjust;
    a.SuppressedAdjust = f.suppressedAdjust;
    a.CriticalBulkDensity = f.criticalBulkDensity;
    a.CrownProportion = f.crownProportion;
    a.RunningMean = f.runningMean;
    a.RunningMeanCBD = f.runningMeanCBD;
    return a;
}

double DensityAdjustmentOf(const frmKV2& w) { return w.CrownFactors().CbdAdjustment(); }
double BaseHeightAdjustmentOf(const frmKV2& w) { return w.CrownFactors().CbhAdjustment(); }
QString DensityAdjustmentText(const frmKV2& w) { return w.CrownFactors().CbdAdjustmentText(); }
QString BaseHeightAdjustmentText(const frmKV2& w) { return w.CrownFactors().CbhAdjustmentText(); }
bool IncludeSegmentsInDump(const frmKV2& w) { return w.DetailedOutput().IncludesSegments(); }

void ShowDiagnosticDump(frmKV2& w, const QString& text) { w.DetailedOutput().ShowOutput(text); }

// The spotting defaults and the not-computed crowning index are shown before fire-only mode is
// set.
void EnterFireOnlyModeWithSpottingDefaults(frmKV2& w) {
    w.Environment().ShowFireOnlySpottingDefaults();
    w.FireResults().ShowCrowningIndexNotComputed();
    w.SetFireOnlyMode(true);  // which also locks the canopy adjustment factors
}

}  // namespace kv
