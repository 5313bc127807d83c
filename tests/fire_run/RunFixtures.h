#pragma once
// Inputs of the fire behaviour command: fuel model 2 under a dry environment
// (1-h 4 %, 10-h 5 %, 100-h 6 %, herb 60 %, woody 90 %).
#include "fire_run/FireRunRequest.h"

namespace kv::test {

inline FuelModel AndersonModel2() {
    FuelModel m;
    m.FuelModelID = m.Key = "2";
    m.Description = "Timber (grass and understory)";
    m.BulkDensityDepth = 1;
    m.Loading1Hour = 2;
    m.Loading10Hour = 1;
    m.Loading100Hour = 0.5;
    m.LoadingLiveHerb = 0.5;
    m.LoadingLiveWoody = 0;
    m.SurfaceToVolume1Hour = 3000;
    m.SurfaceToVolumeLiveHerb = 1500;
    m.SurfaceToVolumeLiveWoody = 1500;
    m.MoistureOfExtinction = 15;
    m.HeatContentDead = m.HeatContentLiveHerb = m.HeatContentLiveWoody = 8000;
    m.FuelCat = 1;
    m.HerbType = 1;
    return m;
}

// 20-ft wind 12 mi/h reduced by 0.3; canopy base 4 ft, ceiling 60 ft, bulk
// density used 0.01 lb/ft3 of an area density 0.0125 before adjustment.
inline FireRunRequest DryStandInput() {
    FireRunRequest in;
    FireCanopy& c = in.canopy;
    c.manualBaseHeight = 4;
    c.baseHeightUsed = 4;
    c.canopyBaseHeight = 4;
    c.ceilingHeight = 60;
    c.bulkDensityUsed = 0.01;
    c.areaBulkDensity = 0.0125;
    c.densityAdjustment = 0.8;
    FireEnvironment& env = in.environment;
    env.oneHourMoisture = 4;
    env.tenHourMoisture = 5;
    env.hundredHourMoisture = 6;
    env.herbMoisture = 60;
    env.woodyMoisture = 90;
    env.twentyFootWind = 12;
    env.windAdjustment = 0.3;
    env.midflameWind = 3.6;
    env.slope = 0;
    env.temperature = 80;
    env.foliarMoisture = 100;
    in.hours = 2;
    in.fuelModelListHasModels = true;
    in.fuelModel = AndersonModel2();
    SpottingInputs& spot = in.spotting;
    spot.calculate = true;
    spot.oneHourMoisture = 4;
    spot.temperature = 80;
    spot.shading = 50;
    spot.coverHeight = 60;
    spot.canopyDownwind = CanopyDownwind::Open;
    spot.treeHeight = 100;
    spot.speciesGroup = 1;
    spot.dbh = 20;
    spot.torchingTrees = 1;
    spot.twentyFootWind = 20;
    in.speciesLookup = [](const std::string& code) -> std::optional<TreeEffectsSpecies> {
        if (code == "PSME") return TreeEffectsSpecies{"N", "PSME", "PSME", "Douglas-fir"};
        if (code == "PIPO") return TreeEffectsSpecies{"N", "PIPO", "PIPO", "ponderosa pine"};
        if (code == "ABGR") return TreeEffectsSpecies{"N", "ABGR", "ABGR", "grand fir"};
        return std::nullopt;
    };
    return in;
}

// Fire-only mode: manual base 4 ft under a manual ceiling of 50 ft, which
// the ceiling box shows; no area results.
inline FireRunRequest FireOnlyInput() {
    FireRunRequest in = DryStandInput();
    in.fireOnlyMode = true;
    in.canopy.adjustedBaseHeight = false;
    in.canopy.overrideBaseHeight = true;
    in.canopy.manualCeilingHeight = 50;
    in.canopy.canopyBaseHeight = 0;  // "N/C"
    in.canopy.ceilingHeight = 50;
    in.canopy.areaBulkDensity = 0;
    return in;
}

}  // namespace kv::test
