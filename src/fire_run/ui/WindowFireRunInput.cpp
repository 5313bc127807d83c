/*
 * Turns the main window's boxes, lists and options into a FireRunRequest for a fire behaviour run.
 * Most boxes are read leniently, by the number their text begins with. A few that the run cannot
 * do without are read strictly and raise a TypeMismatch KavarinError naming the box. Separate
 * helpers gather the canopy, spotting and environment inputs, and the fuel model comes from the
 * selected row of the fuel model list. The trees and the species lookup come from the current
 * boundary unit and the species catalogue.
 */
#include "fire_run/ui/WindowFireRunInput.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/services/ProgramObjects.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/TreeEffectsSource.h"
#include "fire_run/ui/FireRunState.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "common/Numbers.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

// A line edit gives its text and a combo box its current item's text; ValueOf and StrictValueOf
// work on either through these overloads.
std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

// The number a box's text begins with, 0 when none.
template <class Box>
double ValueOf(const Box* box) {
    return LeadingValue(TextOf(box));
}

// The whole text of a box as a number.
double StrictNumber(const std::string& text, const std::string& what) {
    // On failure the message names the box and quotes its text, e.g. 20-Foot Wind Speed (mph):
    // "abc" is not a number.
    if (const auto value = TryStrictValue(text)) return *value;
    RaiseError(err::TypeMismatch, what + ": \"" + text + "\" is not a number");
}

template <class Box>
double StrictValueOf(const Box* box, const char* caption) {
    return StrictNumber(TextOf(box), caption);
}

// "N/C" where the canopy results have no height; "N/A" reads as 0.
CanopyHeight CanopyHeightOf(const QLineEdit* box) {
    // Only the exact text N/C gives no height; any other text goes through the lenient reading.
    if (box->text() == "N/C") return std::nullopt;
    return ValueOf(box);
}

std::optional<double> ChosenValue(const QComboBox* combo) {
    // An empty combo gives no value, which keeps "no list" apart from a chosen value of 0.
    if (combo->count() == 0) return std::nullopt;
    return ValueOf(combo);
}

FireCanopy CanopyOf(const frmKV2& w) {
    FireCanopy c;
    c.manualBaseHeight = ChosenValue(w.cboCBHPlay);
    c.manualCeilingHeight = ChosenValue(w.cboCCHPlay);
    c.baseHeightUsed = CanopyHeightOf(w.txtCBHUsed);
    c.canopyBaseHeight = ValueOf(w.txtCanopyHeight[0]);
    c.ceilingHeight = CanopyHeightOf(w.txtCanopyHeight[1]);
    c.bulkDensityUsed = ValueOf(w.txtCBDUsed);
    c.areaBulkDensity = ValueOf(w.txtAvgCBD);
    c.densityAdjustment = w.CrownFactors().CbdAdjustment();
    c.adjustedBaseHeight = w.optCalcCBH->isChecked();
    c.overrideBaseHeight = w.optOverRideCBH->isChecked();
    c.maxDensityMethod = w.optCBDMethod[0]->isChecked();
    c.densityLayer = w.cboCanopyBaseHeightPlay->currentIndex();
    return c;
}

SpottingInputs SpottingOf(const frmKV2& w) {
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
    // Index 1 is a closed canopy and 0 an open one; any other index, such as -1 with nothing
    // selected, gives no value.
    s.canopyDownwind = downwind == 1   ? std::optional(CanopyDownwind::Closed)
                       : downwind == 0 ? std::optional(CanopyDownwind::Open)
                                       : std::nullopt;
    s.speciesGroup = w.cboSpeciesSpot->currentIndex();
    s.dbh = ValueOf(w.txtDBHSpot);
    s.torchingTrees = ValueOf(w.txtTreesTorch);
    return s;
}

// Hours below 1 are run as 1 hour; others must be a number.
double HoursOf(const QLineEdit* box) {
    const double hours = ValueOf(box);
    // Values below 1 pass as read, without the strict check, so blank text reads 0 and returns 0.
    // From 1 up the whole text must be a number: "24 h" reads 24 and then raises.
    if (hours < 1) return hours;
    return StrictValueOf(box, "Hours Fire Has Been Growing");
}

}  // namespace

std::optional<FuelModel> SelectedFuelModel(const QTreeWidget& fuelModelList) {
    // Only the first selected row is read.
    const QList<QTreeWidgetItem*> selected = fuelModelList.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const QTreeWidgetItem& row = *selected.front();
    // The error caption uses the column's header text, or its index when the header is empty, e.g.
    // Fuel model list, column 7.
    auto number = [&row, &fuelModelList](int column) {
        const QString header = fuelModelList.headerItem()->text(column);
        return StrictNumber(row.text(column).toStdString(),
                            "Fuel model list, column " + (header.isEmpty() ? std::to_string(column)
                                                                           : header.toStdString()));
    };
    FuelModel m;
    m.Description = row.text(0).toStdString();
    // Column 2 supplies both the identifier and the key.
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
    // Column 14 alone is read leniently, so text that starts with no number gives 0 instead of
    // raising.
    m.HeatContentDead = LeadingValue(row.text(14).toStdString());
    m.HeatContentLiveHerb = number(15);
    m.HeatContentLiveWoody = number(16);
    m.HerbType = number(18);
    return m;
}

FireEnvironment FireEnvironmentFrom(const frmKV2& w) {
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

FireRunRequest FireRunRequestFrom(const frmKV2& w) {
    FireRunRequest in;
    in.fireOnlyMode = Program().FireOnlyMode;
    in.superUserMode = Program().SuperUserMode;
    in.canopy = CanopyOf(w);
    // The list always has a method chosen once the window has loaded.
    in.crownFractionMethod = w.cboCFBMethod->currentIndex() == 1 ? CrownFractionMethod::Exponential
                                                                 : CrownFractionMethod::Linear;
    in.previousCriticalIntensity = ValueOf(w.txtCriticalFLI);
    in.environment = FireEnvironmentFrom(w);
    in.spotting = SpottingOf(w);
    in.hours = HoursOf(w.txtHours);
    in.fuelModelListHasModels = w.lstView->topLevelItemCount() > 0;
    in.fuelModel = SelectedFuelModel(*w.lstView);
    in.lastCrownFractionBurned = LastFireRun().LastCrownFractionBurned;

    // The tree effects list is not refilled in fire-only mode.
    if (!in.fireOnlyMode && Shared().CurrentBoundaryUnit)
        in.trees = TreeEffectsTreesOf(*Shared().CurrentBoundaryUnit);
    // Trees stay at FireRunRequest's default in fire-only mode or when there is no current
    // boundary unit; the species lookup is filled in every case.
    in.speciesLookup = TreeEffectsSpeciesOf(SpeciesCatalogue());
    return in;
}

}  // namespace kv
