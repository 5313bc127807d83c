/*
 * Builds the fire run's request from what the main window shows. The environment and spotting
 * values come from the environment page, the fuel model from the surface fuel page, and the modes,
 * the boundary unit's trees and the species catalogue from the program state. The canopy values
 * are gathered from four places: the crown fire panel, the canopy page, the restricted defaults
 * and the crown factors. The readers only copy what the views return, so any error a view raises
 * passes on to the caller unchanged.
 */
#include "app/commands/FireRunRequestReading.h"


#include "common/Numbers.h"
#include "fire_run/TreeEffectsSource.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {

// "N/C" where the canopy results have no height; "N/A" reads as 0.
CanopyHeight CanopyHeightOf(const ShownHeight& shown) {
    // Any state but NotComputed passes the feet value as it stands.
    if (shown.state == ShownHeight::State::NotComputed) return std::nullopt;
    return shown.feet;
}

// The canopy values of the crown fire panel, with those the canopy page and
// the restricted defaults show.
FireCanopy CanopyOf(const frmKV2& w, const CrownFireChoices& panel) {
    // The panel's manual heights, used values and override are copied unchanged; the rest come
    // from the other pages.
    FireCanopy c;
    c.manualBaseHeight = panel.manualBaseHeight;
    c.manualCeilingHeight = panel.manualCeilingHeight;
    c.baseHeightUsed = panel.baseHeightUsed;
    c.bulkDensityUsed = panel.bulkDensityUsed;
    c.adjustedBaseHeight = panel.adjustedBaseHeight;
    c.overrideBaseHeight = panel.overrideBaseHeight;
    // The base height is always taken as its feet value, unlike the ceiling height, which can be
    // none.
    c.canopyBaseHeight = w.Canopy().ShownBaseHeight().feet;
    c.ceilingHeight = CanopyHeightOf(w.Canopy().ShownCeilingHeight());
    // Read once, so the area density, the maximum density method and the layer all come from one
    // reading of the restricted defaults.
    const RestrictedDefaultValues restricted = w.RestrictedDefaults().Read();
    c.areaBulkDensity = restricted.areaDensity;
    // The number the factor's text begins with, 0 when none.
    c.densityAdjustment = LeadingValue(w.CrownFactors().CbdAdjustmentText().toStdString());
    c.maxDensityMethod = restricted.maxDensityMethod;
    c.densityLayer = restricted.layerPosition;
    return c;
}

}  // namespace

// Thin forwards to the views, so the range checks, the fire size update and the run all read the
// same values.
FireEnvironment FireEnvironmentShown(const frmKV2& w) { return w.Environment().Environment(); }

SpottingInputs SpottingInputsShown(const frmKV2& w) { return w.Environment().Spotting(); }

std::optional<FuelModel> AppliedFuelModel(const frmKV2& w) { return w.SurfaceFuel().AppliedModel(); }

// Fills every field of the request from the window except the last crown fraction burned, which
// the caller keeps between runs.
FireRunRequest FireRunRequestShown(const frmKV2& w, double lastCrownFractionBurned) {
    FireRunRequest in;
    in.fireOnlyMode = w.State().FireOnlyMode;
    in.superUserMode = w.State().SuperUserMode;
    // Read once, so the canopy values and the crown fraction method come from one state of the
    // panel.
    const CrownFireChoices panel = w.FireResults().Choices();
    in.canopy = CanopyOf(w, panel);
    in.crownFractionMethod = panel.method;
    in.previousCriticalIntensity = panel.previousCriticalIntensity;
    in.environment = FireEnvironmentShown(w);
    in.spotting = SpottingInputsShown(w);
    in.hours = w.FireEffects().HoursForRun();
    in.fuelModelListHasModels = w.SurfaceFuel().HasModels();
    in.fuelModel = AppliedFuelModel(w);
    in.lastCrownFractionBurned = lastCrownFractionBurned;
    // The tree effects list is not refilled in fire-only mode.
    if (!in.fireOnlyMode && w.State().CurrentBoundaryUnit)
        in.trees = TreeEffectsTreesOf(*w.State().CurrentBoundaryUnit);
    // Filled in every mode, even when no trees are read.
    in.speciesLookup = TreeEffectsSpeciesOf(w.State().SpeciesCatalogue);
    return in;
}

}  // namespace kv
