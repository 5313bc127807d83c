#include "fire_run/ui/WindowFireRunInput.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QTreeWidget>

#include "app/services/ProgramObjects.h"
#include "fire_run/TreeEffectsSource.h"
#include "fire_run/ui/FireRunState.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "common/Numbers.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

FireEnvironmentTexts EnvironmentOf(const frmKV2& w) {
    FireEnvironmentTexts env;
    env.txt1HrFM = TextOf(w.txt1HrFM);
    env.txt10hrFM = TextOf(w.txt10hrFM);
    env.txt100hrFM = TextOf(w.txt100hrFM);
    env.txtHerbFM = TextOf(w.txtHerbFM);
    env.txtWoodyFM = TextOf(w.txtWoodyFM);
    env.txtMidFlameWind = TextOf(w.txtMidFlameWind);
    env.cboSlope_1 = TextOf(w.cboSlope[1]);
    env.txtTemp = TextOf(w.txtTemp);
    env.txtHours = TextOf(w.txtHours);
    env.fuelModelListHasModels = w.lstView->topLevelItemCount() > 0;
    env.selectedFuelModel = SelectedFuelModelRow(*w.lstView);
    return env;
}

}  // namespace

std::optional<FuelModelRowTexts> SelectedFuelModelRow(const QTreeWidget& fuelModelList) {
    const QList<QTreeWidgetItem*> selected = fuelModelList.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    FuelModelRowTexts row;
    for (int column = 0; column < static_cast<int>(row.size()); ++column)
        row[column] = selected.front()->text(column).toStdString();
    return row;
}

FireRunInput FireRunInputFrom(const frmKV2& w) {
    FireRunInput in;
    in.fireOnlyMode = Program().FireOnlyMode;
    in.superUserMode = Program().SuperUserMode;

    in.cboCBHPlayHasItems = w.cboCBHPlay->count() > 0;
    in.cboCBHPlay = TextOf(w.cboCBHPlay);
    in.cboCCHPlayHasItems = w.cboCCHPlay->count() > 0;
    in.cboCCHPlay = TextOf(w.cboCCHPlay);
    in.txtCBHUsed = TextOf(w.txtCBHUsed);
    in.txtCanopyHeight_0 = TextOf(w.txtCanopyHeight[0]);
    in.txtCanopyHeight_1 = TextOf(w.txtCanopyHeight[1]);
    in.txtCBDUsed = TextOf(w.txtCBDUsed);
    in.txtAvgCBD = TextOf(w.txtAvgCBD);
    in.cboCBDAdjust = PlainNumberText(w.CrownFactors().CbdAdjustment());
    in.optCalcCBH = w.optCalcCBH->isChecked();
    in.optOverRideCBH = w.optOverRideCBH->isChecked();
    in.optCBDMethod_0 = w.optCBDMethod[0]->isChecked();
    in.cboCanopyBaseHeightPlayIndex = w.cboCanopyBaseHeightPlay->currentIndex();
    // The list always has a method chosen once the window has loaded.
    in.cboCFBMethodIndex = std::max(0, w.cboCFBMethod->currentIndex());
    in.txtCriticalFLI = TextOf(w.txtCriticalFLI);

    in.environment = EnvironmentOf(w);
    in.txtWS = TextOf(w.txtWS);
    in.cboWindReduce = TextOf(w.cboWindReduce);
    in.cboMoistContent = TextOf(w.cboMoistContent);

    in.chkCalcSpot = w.chkCalcSpot->isChecked();
    in.txt1HrFMSpotIgnite = TextOf(w.txt1HrFMSpotIgnite);
    in.txtTempSpotIgnite = TextOf(w.txtTempSpotIgnite);
    in.cboShading = TextOf(w.cboShading);
    in.txtCoverHeightSpot = TextOf(w.txtCoverHeightSpot);
    in.cboCanopyDownWindIndex = w.cboCanopyDownWind->currentIndex();
    in.txtTreeHeightSpotIgnite = TextOf(w.txtTreeHeightSpotIgnite);
    in.cboSpeciesSpotIndex = w.cboSpeciesSpot->currentIndex();
    in.txtDBHSpot = TextOf(w.txtDBHSpot);
    in.txtTreesTorch = TextOf(w.txtTreesTorch);
    in.txtWSSpotIgnite = TextOf(w.txtWSSpotIgnite);

    in.lastCrownFractionBurned = LastFireRun().LastCrownFractionBurned;

    // The tree effects list is not refilled in fire-only mode.
    if (!in.fireOnlyMode && Shared().CurrentBoundaryUnit)
        in.trees = TreeEffectsTreesOf(*Shared().CurrentBoundaryUnit);
    in.speciesLookup = TreeEffectsSpeciesOf(SpeciesCatalogue());
    return in;
}

}  // namespace kv
