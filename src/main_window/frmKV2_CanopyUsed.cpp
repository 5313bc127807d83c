// The canopy bulk density and base height that the crown fire model uses,
// worked out from the restricted defaults, the density adjustment factor and
// the area's canopy base height; and the results of the crown and fire
// calculations let go when the project changes.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/frmKV2.h"
#include "fire_run/FireRunState.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/DetailedOutputView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/QuickResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "window_conventions/StatusLine.h"

namespace kv {

void frmKV2::SetCBD() {
    std::optional<double> adjustment;
    try {
        adjustment = crownFactors_->CbdAdjustment();
    } catch (const KavarinError& error) {
        // The factor box takes typed text: one that is no number changes nothing.
        ShowStatus(1, QString::fromStdString(error.Description()));
        return;
    }
    const RestrictedDefaultValues r = restrictedDefaults_->Read();
    const CanopyUsed used = CanopyUsedOf(r.maxDensityMethod, r.areaDensity, *adjustment,
                                         canopy_->ShownBaseHeight().ShownFeet(), r.layerDensity, r.layerPosition);
    fireResults_->ShowCanopyUsed(used.bulkDensity, used.baseHeight);
}

void frmKV2::ShowBulkDensityGraphPlot(const QString& plotNum) {
    mnuBulkDensityGraph->setText(plotNum.isEmpty() ? QString("Print Bulk Density Graph")
                                                   : "Print Bulk Density Graph for Plot: " + plotNum);
}

void frmKV2::ForgetResults() {
    state_.CurrentBoundaryUnit.reset();
    LastFireRun() = FireRunState{};
    quickResults_->ClearResults();
    canopy_->ClearResults();
    restrictedDefaults_->ClearResults();
    detailedOutput_->ShowOutput(QString());
    fireResults_->ClearResults();
    fireEffects_->ClearResults();
    surfaceFuel_->ClearCrownAndTotalRows();
    ShowBulkDensityGraphPlot(QString());
    SetCrownCalcState(0);
}

}  // namespace kv
