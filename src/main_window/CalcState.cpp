/*
 * Turns the crown and fire calculation states into the enabled state and tooltips of shared
 * QActions, then emits a signal with the new state. The two setters touch some of the same
 * actions, so the later call decides. When the crown results become current, the fire key is
 * enabled so the fire calculation can run. When the crown results go stale, the fire key and its
 * reports and graphs are disabled. The log key depends on the run log flag, which is read through
 * a ProgramState reference that must outlive this object.
 */
#include "main_window/CalcState.h"

#include <QAction>

#include "main_window/ProgramState.h"

namespace kv {

CalcState::CalcState(Commands commands, const ProgramState& program, QObject* parent)
    : QObject(parent), c_(std::move(commands)), program_(program) {
    setObjectName("CalcState");
}

bool CalcState::CrownCalculationNeeded() const { return c_.calcCrownKey->isEnabled(); }
bool CalcState::FireCalculationNeeded() const { return c_.calcFireKey->isEnabled(); }

// Any value other than kResultsCurrent (-1) counts as stale, so 0 and positive values behave
// alike.
void CalcState::SetCrownCalcState(int16_t state) {
    if (state == kResultsCurrent) {
        c_.calcCrownKey->setEnabled(false);
        c_.calcCrownKey->setToolTip("Calculate Not Needed");
        c_.calcFireKey->setEnabled(true);
        c_.logKey->setEnabled(false);
        c_.calcFireKey->setToolTip("Calculate Fire Behavior");
        c_.fireBehaviorReports->setEnabled(false);
        // The menu stays enabled so the user can always rerun the crown calculation.
        for (QAction* menu : {c_.reportsOutputs, c_.reportsInput, c_.loadingGraph, c_.bulkDensityGraph,
                              c_.calculateFire, c_.calculateCrown})
            menu->setEnabled(true);
    } else {
        if (c_.showSurfaceFuelModelTab) c_.showSurfaceFuelModelTab();
        // In fire-only mode the crown key keeps its earlier state, and so does
        // CrownCalculationNeeded.
        if (!program_.FireOnlyMode) c_.calcCrownKey->setEnabled(true);
        c_.calcCrownKey->setToolTip("Calculate Kavarin");
        for (QAction* menu : {c_.reportsOutputs, c_.reportsInput, c_.fireBehaviorReports})
            menu->setEnabled(false);
        c_.calcFireKey->setEnabled(false);
        if (program_.RunLog.FireRunLogOpen) c_.logKey->setEnabled(false);
        for (QAction* menu : {c_.bulkDensityGraph, c_.loadingGraph, c_.calculateFire})
            menu->setEnabled(false);
        c_.calcFireKey->setToolTip("Calculate Kavarin First");
    }
    // The status is cleared in both branches, before any listener hears the new state.
    if (c_.clearStatus) c_.clearStatus();
    emit crownStateSet(state);
}

// Enables both crown commands whatever the FireOnlyMode is, and emits no signal.
void CalcState::EnableCrownCalculation() {
    c_.calcCrownKey->setEnabled(true);
    c_.calculateCrown->setEnabled(true);
}

void CalcState::SetFireCalcState(int16_t state) {
    if (state == kResultsCurrent) {
        c_.calcFireKey->setEnabled(false);
        c_.calcFireKey->setToolTip("Calculate Not Needed");
        // The one place where logging becomes possible: one set of results, logged once.
        if (program_.RunLog.FireRunLogOpen) c_.logKey->setEnabled(true);
        c_.calculateFire->setEnabled(false);
        c_.fireBehaviorReports->setEnabled(true);
    } else {
        c_.calcFireKey->setEnabled(true);
        c_.calcFireKey->setToolTip("Calculate Fire Behavior");
        // Stale fire results always disable the log key, whether or not a run log is open.
        c_.logKey->setEnabled(false);
        c_.calculateFire->setEnabled(true);
        c_.fireBehaviorReports->setEnabled(false);
    }
    emit fireStateSet(state);
}

}  // namespace kv
