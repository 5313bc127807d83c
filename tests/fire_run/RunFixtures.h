#pragma once
// Window texts for runs of the fire behaviour command: fuel model 2 under a
// dry environment (1-h 4 %, 10-h 5 %, 100-h 6 %, herb 60 %, woody 90 %).
#include "fire_run/FireRunInput.h"

namespace kv::test {

inline FuelModelRowTexts FuelModel2Row() {
    FuelModelRowTexts row;
    row[4] = "1.00";
    row[5] = "2.00";
    row[6] = "1.00";
    row[7] = "0.50";
    row[8] = "0.50";
    row[9] = "0.00";
    row[10] = "3000";
    row[11] = "1500";
    row[12] = "1500";
    row[13] = "15";
    row[14] = row[15] = row[16] = "8000";
    row[18] = "1";
    return row;
}

// 20-ft wind 12 mi/h reduced by 0.3; canopy base 4 ft, ceiling 60 ft, bulk
// density used 0.01 lb/ft3 of an area density 0.0125 before adjustment.
inline FireRunInput DryStandInput() {
    FireRunInput in;
    in.cboCBHPlayHasItems = true;
    in.cboCBHPlay = "4";
    in.txtCBHUsed = "4";
    in.txtCanopyHeight_0 = "4";
    in.txtCanopyHeight_1 = "60";
    in.txtCBDUsed = "0.01";
    in.txtAvgCBD = "0.0125";
    in.cboCBDAdjust = "0.800";
    FireEnvironmentTexts& env = in.environment;
    env.txt1HrFM = "4";
    env.txt10hrFM = "5";
    env.txt100hrFM = "6";
    env.txtHerbFM = "60";
    env.txtWoodyFM = "90";
    env.txtMidFlameWind = "3.60";
    env.cboSlope_1 = "0";
    env.txtTemp = "80";
    env.txtHours = "2";
    env.fuelModelListHasModels = true;
    env.selectedFuelModel = FuelModel2Row();
    in.txtWS = "12";
    in.cboWindReduce = "0.3";
    in.cboMoistContent = "100";
    in.chkCalcSpot = true;
    in.txt1HrFMSpotIgnite = "4";
    in.txtTempSpotIgnite = "80";
    in.cboShading = "50";
    in.txtCoverHeightSpot = "60";
    in.cboCanopyDownWindIndex = 0;
    in.txtTreeHeightSpotIgnite = "100";
    in.cboSpeciesSpotIndex = 1;
    in.txtDBHSpot = "20";
    in.txtTreesTorch = "1";
    in.txtWSSpotIgnite = "20";
    in.speciesLookup = [](const std::string& code) -> std::optional<TreeEffectsSpecies> {
        if (code == "PSME") return TreeEffectsSpecies{"N", "PSME", "PSME", "Douglas-fir"};
        if (code == "PIPO") return TreeEffectsSpecies{"N", "PIPO", "PIPO", "ponderosa pine"};
        if (code == "ABGR") return TreeEffectsSpecies{"N", "ABGR", "ABGR", "grand fir"};
        return std::nullopt;
    };
    return in;
}

}  // namespace kv::test
