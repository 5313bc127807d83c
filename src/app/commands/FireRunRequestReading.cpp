#include "app/commands/FireRunRequestReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/services/ProgramObjects.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/TreeEffectsSource.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

// The number a box's text begins with, 0 when none.
template <class Box>
double ValueOf(const Box* box) {
    return LeadingValue(TextOf(box));
}

double StrictNumber(const std::string& text, const std::string& what) {
    if (const auto value = TryStrictValue(text)) return *value;
    RaiseError(err::TypeMismatch, what + ": \"" + text + "\" is not a number");
}

template <class Box>
double StrictValueOf(const Box* box, const char* caption) {
    return StrictNumber(TextOf(box), caption);
}

// "N/C" where the canopy results have no height; "N/A" reads as 0.
CanopyHeight CanopyHeightOf(const ShownHeight& shown) {
    if (shown.state == ShownHeight::State::NotComputed) return std::nullopt;
    return shown.feet;
}

// The canopy values of the crown fire panel, with those the canopy page and
// the restricted defaults show.
FireCanopy CanopyOf(const frmKV2& w, const CrownFireChoices& panel) {
    FireCanopy c;
    c.manualBaseHeight = panel.manualBaseHeight;
    c.manualCeilingHeight = panel.manualCeilingHeight;
    c.baseHeightUsed = panel.baseHeightUsed;
    c.bulkDensityUsed = panel.bulkDensityUsed;
    c.adjustedBaseHeight = panel.adjustedBaseHeight;
    c.overrideBaseHeight = panel.overrideBaseHeight;
    c.canopyBaseHeight = w.Canopy().ShownBaseHeight().feet;
    c.ceilingHeight = CanopyHeightOf(w.Canopy().ShownCeilingHeight());
    const RestrictedDefaultValues restricted = w.RestrictedDefaults().Read();
    c.areaBulkDensity = restricted.areaDensity;
    c.densityAdjustment = ValueOf(w.cboCBDAdjust);
    c.maxDensityMethod = restricted.maxDensityMethod;
    c.densityLayer = restricted.layerPosition;
    return c;
}

}  // namespace

FireEnvironment FireEnvironmentShown(const frmKV2& w) {
    FireEnvironment e;
    e.referenceOneHourMoisture = ValueOf(w.txt1HrFMReference);
    e.oneHourMoisture = ValueOf(w.txt1HrFM);
    e.tenHourMoisture = ValueOf(w.txt10hrFM);
    e.hundredHourMoisture = ValueOf(w.txt100hrFM);
    e.herbMoisture = ValueOf(w.txtHerbFM);
    e.woodyMoisture = ValueOf(w.txtWoodyFM);
    e.twentyFootWind = StrictValueOf(w.txtWS, "20-Foot Wind Speed (mph)");
    e.windAdjustment = ValueOf(w.cboWindReduce);
    e.midflameWind = ValueOf(w.txtMidFlameWind);
    e.temperature = ValueOf(w.txtTemp);
    e.slope = ValueOf(w.cboSlope[1]);
    e.foliarMoisture = StrictValueOf(w.cboMoistContent, "Foliar Moisture Content (%)");
    return e;
}

SpottingInputs SpottingInputsShown(const frmKV2& w) {
    SpottingInputs s;
    s.calculate = w.chkCalcSpot->isChecked();
    s.referenceOneHourMoisture = ValueOf(w.txt1HrFMSpotIgniteRef);
    s.oneHourMoisture = ValueOf(w.txt1HrFMSpotIgnite);
    s.temperature = ValueOf(w.txtTempSpotIgnite);
    s.shading = ValueOf(w.cboShading);
    s.twentyFootWind = ValueOf(w.txtWSSpotIgnite);
    s.treeHeight = ValueOf(w.txtTreeHeightSpotIgnite);
    s.coverHeight = ValueOf(w.txtCoverHeightSpot);
    const int downwind = w.cboCanopyDownWind->currentIndex();
    s.canopyDownwind = downwind == 1   ? std::optional(CanopyDownwind::Closed)
                       : downwind == 0 ? std::optional(CanopyDownwind::Open)
                                       : std::nullopt;
    s.speciesGroup = w.cboSpeciesSpot->currentIndex();
    s.dbh = ValueOf(w.txtDBHSpot);
    s.torchingTrees = ValueOf(w.txtTreesTorch);
    return s;
}

std::optional<FuelModel> AppliedFuelModel(const frmKV2& w) {
    const QTreeWidget& list = *w.lstView;
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const QTreeWidgetItem& row = *selected.front();
    auto number = [&row, &list](int column) {
        const QString header = list.headerItem()->text(column);
        return StrictNumber(row.text(column).toStdString(),
                            "Fuel model list, column " +
                                (header.isEmpty() ? std::to_string(column) : header.toStdString()));
    };
    FuelModel m;
    m.Description = row.text(0).toStdString();
    m.FuelModelID = m.Key = row.text(2).toStdString();
    m.BulkDensityDepth = number(4);
    m.Loading1Hour = number(5);
    m.Loading10Hour = number(6);
    m.Loading100Hour = number(7);
    m.LoadingLiveHerb = number(8);
    m.LoadingLiveWoody = number(9);
    m.SurfaceToVolume1Hour = number(10);
    m.SurfaceToVolumeLiveHerb = number(11);
    m.SurfaceToVolumeLiveWoody = number(12);
    m.MoistureOfExtinction = number(13);
    m.HeatContentDead = LeadingValue(row.text(14).toStdString());
    m.HeatContentLiveHerb = number(15);
    m.HeatContentLiveWoody = number(16);
    m.HerbType = number(18);
    return m;
}

FireRunRequest FireRunRequestShown(const frmKV2& w, double lastCrownFractionBurned) {
    FireRunRequest in;
    in.fireOnlyMode = Program().FireOnlyMode;
    in.superUserMode = Program().SuperUserMode;
    const CrownFireChoices panel = w.FireResults().Choices();
    in.canopy = CanopyOf(w, panel);
    in.crownFractionMethod = panel.method;
    in.previousCriticalIntensity = panel.previousCriticalIntensity;
    in.environment = FireEnvironmentShown(w);
    in.spotting = SpottingInputsShown(w);
    in.hours = w.FireEffects().HoursForRun();
    in.fuelModelListHasModels = w.lstView->topLevelItemCount() > 0;
    in.fuelModel = AppliedFuelModel(w);
    in.lastCrownFractionBurned = lastCrownFractionBurned;
    // The tree effects list is not refilled in fire-only mode.
    if (!in.fireOnlyMode && Shared().CurrentBoundaryUnit)
        in.trees = TreeEffectsTreesOf(*Shared().CurrentBoundaryUnit);
    in.speciesLookup = TreeEffectsSpeciesOf(SpeciesCatalogue());
    return in;
}

}  // namespace kv
