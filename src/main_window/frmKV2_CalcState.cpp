// The calculation state is carried by the commands themselves: the enabled
// state and tooltip of three toolbar keys and of the calculate, report and
// graph menus.
#include <QAction>

#include "app/services/StatusLine.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {
constexpr int16_t kResultsCurrent = -1;
constexpr int kSurfaceFuelModelTab = 1;
}  // namespace

bool frmKV2::CrownCalculationNeeded() const { return barMain->button("CalcCrown")->isEnabled(); }

void frmKV2::SetCrownCalcState(int16_t state) {
    QAction* calcCrown = barMain->button("CalcCrown");
    QAction* calcFire = barMain->button("CalcFire");
    QAction* log = barMain->button("Log");
    if (state == kResultsCurrent) {
        calcCrown->setEnabled(false);
        calcCrown->setToolTip("Calculate Not Needed");
        for (QAction* menu : {mnuKavarinReportsOutputs, mnuKavarinReportsInput, mnuLoadingGraph,
                              mnuBulkDensityGraph})
            menu->setEnabled(true);
        mnuCalculateCrown->setEnabled(false);
        calcFire->setEnabled(true);
        log->setEnabled(false);
        calcFire->setToolTip("Calculate Fire Behavior");
        mnuFireBehaviorReports->setEnabled(false);
        // The menu stays enabled so the user can always rerun the crown calculation.
        for (QAction* menu : {mnuKavarinReportsOutputs, mnuKavarinReportsInput, mnuCalculateFire,
                              mnuCalculateCrown})
            menu->setEnabled(true);
    } else {
        tabCrownFire->setCurrentIndex(kSurfaceFuelModelTab);
        if (!Program().FireOnlyMode) calcCrown->setEnabled(true);
        calcCrown->setToolTip("Calculate Kavarin");
        for (QAction* menu : {mnuKavarinReportsOutputs, mnuKavarinReportsInput,
                              mnuFireBehaviorReports})
            menu->setEnabled(false);
        calcFire->setEnabled(false);
        if (Program().FireRunLogOpen) log->setEnabled(false);
        for (QAction* menu : {mnuBulkDensityGraph, mnuLoadingGraph, mnuCalculateFire})
            menu->setEnabled(false);
        calcFire->setToolTip("Calculate Kavarin First");
    }
    barMain->update();
    ShowStatus(2, QString());
}

void frmKV2::SetFireCalcState(int16_t state) {
    QAction* calcFire = barMain->button("CalcFire");
    QAction* log = barMain->button("Log");
    if (state == kResultsCurrent) {
        calcFire->setEnabled(false);
        calcFire->setToolTip("Calculate Not Needed");
        // The one place where logging becomes possible: one set of results, logged once.
        if (Program().FireRunLogOpen) log->setEnabled(true);
        mnuCalculateFire->setEnabled(false);
        mnuFireBehaviorReports->setEnabled(true);
    } else {
        calcFire->setEnabled(true);
        calcFire->setToolTip("Calculate Fire Behavior");
        log->setEnabled(false);
        mnuCalculateFire->setEnabled(true);
        mnuFireBehaviorReports->setEnabled(false);
    }
}

}  // namespace kv
