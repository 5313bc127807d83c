#include "app/commands/CrownSurfaceLoads.h"

#include <QComboBox>

#include "common/Numbers.h"
#include "crown_run/FuelbedDepth.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/SurfaceFuelView.h"

namespace kv {

void ComputeFuelbedDepthAndTotals(frmKV2& w, double& suggestedDepth) {
    // The 10-hr depth assumptions and the slope of the analysis area.
    const DepthConstants c = DepthConstantsFor(w.cboActivity->currentIndex(), w.cboPreDomSpecies->currentIndex());
    const double slope = LeadingValue(w.cboSlope[0]->currentText().toStdString());
    w.SurfaceFuel().ShowFuelbedDepthsAndTotals(c, slope, Program().FireOnlyMode, suggestedDepth);
}

}  // namespace kv
