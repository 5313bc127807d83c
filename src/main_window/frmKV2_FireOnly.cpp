// Fire-only mode (the canopy values entered by hand, no tree list) and
// tree-list mode (the canopy values from the crown calculation).
#include <QAction>
#include <QGroupBox>

#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"

namespace kv {

namespace {

void SwitchToFireOnly(frmKV2& w, const FireOnlyCanopy& canopy) {
    w.tabMain->setCurrentIndex(2);
    w.tabMain->setTabEnabled(1, false);
    w.tabCrownFire->setTabEnabled(0, false);
    w.CrownFactors().EnableCanopyAdjustments(false);

    // Only the dead-and-down row takes typing without a tree list.
    w.SurfaceFuel().ShowFireOnlyMode(true);
    w.FireEffects().ClearTreeEffects();
    w.FireResults().ShowFireOnlyMode(canopy.baseHeightPosition, canopy.bulkDensity, canopy.ceilingHeightPosition);

    if (QAction* calcCrown = w.barMain->button("CalcCrown")) calcCrown->setEnabled(false);
    w.mnuCalculateCrown->setEnabled(false);
    w.mnuValidate->setEnabled(false);
}

void SwitchToTreeList(frmKV2& w) {
    w.CrownFactors().EnableCanopyAdjustments(true);
    w.tabMain->setTabEnabled(1, true);
    w.tabCrownFire->setTabEnabled(0, true);

    w.SurfaceFuel().ShowFireOnlyMode(false);

    w.FireResults().ShowTreeListMode();
    w.mnuCalculateCrown->setEnabled(true);
    w.mnuValidate->setEnabled(true);
    w.mnuImport->setEnabled(true);
}

}  // namespace

void frmKV2::SetFireOnlyMode(bool fireOnly, const FireOnlyCanopy& canopy) {
    state_.FireOnlyMode = fireOnly;
    if (fireOnly) SwitchToFireOnly(*this, canopy);
    else SwitchToTreeList(*this);
}

}  // namespace kv
