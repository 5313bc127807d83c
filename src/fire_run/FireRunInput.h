#pragma once
// Everything the fire behaviour run reads from the main window, as the texts
// and choices the window holds. Members are named after the controls.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fire_run/TreeEffectsList.h"

namespace kv {

// The texts of the selected row of the fuel model list, by sub-item number:
// 4 depth, 5-9 loads, 10-12 SA/V, 13 extinction moisture (%), 14-16 heat
// contents, 18 herb type.
using FuelModelRowTexts = std::array<std::string, 19>;

// The environment boxes that the surface spread runs read.
struct FireEnvironmentTexts {
    std::string txt1HrFM;
    std::string txt10hrFM;
    std::string txt100hrFM;
    std::string txtHerbFM;
    std::string txtWoodyFM;
    std::string txtMidFlameWind;
    std::string cboSlope_1;
    std::string txtTemp;
    std::string txtHours;
    bool fuelModelListHasModels = false;
    std::optional<FuelModelRowTexts> selectedFuelModel;  // none until one is chosen
};

struct FireRunInput {
    bool fireOnlyMode = false;
    bool superUserMode = false;

    // Canopy values.
    bool cboCBHPlayHasItems = false;
    std::string cboCBHPlay;
    bool cboCCHPlayHasItems = false;
    std::string cboCCHPlay;
    std::string txtCBHUsed;
    std::string txtCanopyHeight_0;
    std::string txtCanopyHeight_1;  // in fire-only mode the ceiling chosen in cboCCHPlay
    std::string txtCBDUsed;
    std::string txtAvgCBD;
    std::string cboCBDAdjust;
    bool optCalcCBH = true;
    bool optOverRideCBH = false;
    bool optCBDMethod_0 = true;
    int cboCanopyBaseHeightPlayIndex = -1;  // selected position, -1 for none
    int cboCFBMethodIndex = 0;              // 0 "RMRS RP-29", 1 "RMRS RP-4"
    std::string txtCriticalFLI;             // as the previous run left it

    // Fire environment.
    FireEnvironmentTexts environment;
    std::string txtWS;
    std::string cboWindReduce;
    std::string cboMoistContent;

    // Spotting and ignition.
    bool chkCalcSpot = false;
    std::string txt1HrFMSpotIgnite;
    std::string txtTempSpotIgnite;
    std::string cboShading;
    std::string txtCoverHeightSpot;
    int cboCanopyDownWindIndex = 0;  // 0 "Open", 1 "Closed"
    std::string txtTreeHeightSpotIgnite;
    int cboSpeciesSpotIndex = 0;
    std::string txtDBHSpot;
    std::string txtTreesTorch;
    std::string txtWSSpotIgnite;

    // The crown fraction burned decided by the previous run.
    double lastCrownFractionBurned = 0;

    // The trees of the analysis area for the tree effects list, and the
    // species catalogue they are looked up in.
    std::vector<TreeEffectsTree> trees;
    TreeEffectsSpeciesLookup speciesLookup;
};

}  // namespace kv
