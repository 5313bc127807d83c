/*
 * Gathers the depth constants for the crown factors page's activity and predominant species, and
 * the analysis area's slope, and hands them with the fire-only flag to the surface fuel page,
 * which computes and shows the depths and totals.
 */
#include "app/commands/CrownSurfaceLoads.h"

#include "common/Numbers.h"
#include "crown_run/FuelbedDepth.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/SurfaceFuelView.h"

namespace kv {

void ComputeFuelbedDepthAndTotals(frmKV2& w, double& suggestedDepth) {
    // The 10-hr depth assumptions and the slope of the analysis area.
    const DepthConstants c = DepthConstantsFor(w.CrownFactors().Activity(), w.CrownFactors().PredominantSpecies());
    const double slope = w.AnalysisArea().Read().slopePercent;
    w.SurfaceFuel().ShowFuelbedDepthsAndTotals(c, slope, w.State().FireOnlyMode, suggestedDepth);
}

}  // namespace kv
