#pragma once
// Everything the fire behaviour run takes, as numbers and choices: the
// canopy values in force, the fire environment, the applied fuel model, the
// program's modes and the trees of the analysis area for the effects list.
#include <optional>
#include <vector>

#include "fire_run/FireEnvironment.h"
#include "fire_run/TreeEffectsList.h"
#include "surface_fire/FuelModel.h"

namespace kv {

enum class CrownFractionMethod {
    Linear = 0,       // "RMRS RP-29": from the spread rate at initiation to that at the crowning index
    Exponential = 1,  // "RMRS RP-4"
};

// A canopy height as the canopy results show it: none while it is not
// computed ("N/C"); 0 where there is no canopy ("N/A").
using CanopyHeight = std::optional<double>;

// The canopy values of the crown fire panel and the canopy results. Heights
// in ft, bulk densities in lb/ft3.
struct FireCanopy {
    // The manual base height chosen (cboCBHPlay); none while its list is empty.
    std::optional<double> manualBaseHeight;
    // The manual ceiling chosen in fire-only mode (cboCCHPlay); none while its
    // list is empty.
    std::optional<double> manualCeilingHeight;
    CanopyHeight baseHeightUsed;      // txtCBHUsed
    double canopyBaseHeight = 0;      // the area's, 0 when not computed or not applicable
    // The area's ceiling; in fire-only mode the manual ceiling.
    CanopyHeight ceilingHeight;
    double bulkDensityUsed = 0;       // txtCBDUsed
    double areaBulkDensity = 0;       // the area's before adjustment, 0 when there is none
    double densityAdjustment = 0;     // cboCBDAdjust
    bool adjustedBaseHeight = true;   // optCalcCBH: the base height used, not the manual one
    bool overrideBaseHeight = false;  // optOverRideCBH
    bool maxDensityMethod = true;     // optCBDMethod(0), "Max Canopy Bulk Density"
    int densityLayer = -1;            // position chosen in cboCanopyBaseHeightPlay, -1 for none
};

struct FireRunRequest {
    bool fireOnlyMode = false;
    bool superUserMode = false;

    FireCanopy canopy;
    CrownFractionMethod crownFractionMethod = CrownFractionMethod::Linear;
    // The critical surface intensity the last run showed (Btu/ft/s, 0 when
    // none); a run that cannot compute it keeps it.
    double previousCriticalIntensity = 0;

    FireEnvironment environment;
    SpottingInputs spotting;
    double hours = 0;  // hours the fire has been growing

    bool fuelModelListHasModels = false;
    // The fuel model applied; none until one is chosen.
    std::optional<FuelModel> fuelModel;

    // The crown fraction burned decided by the previous run.
    double lastCrownFractionBurned = 0;

    // The trees of the analysis area for the tree effects list (not read in
    // fire-only mode) and the species catalogue they are looked up in.
    std::vector<TreeEffectsTree> trees;
    TreeEffectsSpeciesLookup speciesLookup;
};

}  // namespace kv
