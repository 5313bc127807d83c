#pragma once
// What the steps of one fire behaviour run share: the request, the result
// being filled, the spread calculations and the values carried from step to
// step. Later steps read the earlier figures as shown (rounded to their
// display patterns, "N/C" reading as 0).
#include <optional>
#include <string>

#include "fire_run/FireRunRequest.h"
#include "fire_run/FireRunResult.h"
#include "surface_fire/FireSpread.h"
#include "surface_fire/FuelModel.h"

namespace kv {

struct FireRunContext {
    FireRunContext(const FireRunRequest& in, FireRunResult& out) : request(in), result(out) {}

    const FireRunRequest& request;
    FireRunResult& result;

    FuelModel model;     // the applied fuel model with the precision the fuel model list shows
    FireSpread crown;    // the fuel model 10 complex
    FireSpread surface;  // the applied fuel model
    double savedEffectiveWind = 0;
    double lastCrownFractionBurned = 0;

    // Option states and canopy values in force; the run changes some of
    // them in fire-only mode.
    bool adjustedBaseHeight = true;
    bool overrideBaseHeight = false;
    bool maxDensityMethod = true;
    double bulkDensityUsed = 0;
    CanopyHeight baseHeightUsed;

    bool FireOnly() const { return request.fireOnlyMode; }
    CrownFractionMethod Method() const { return request.crownFractionMethod; }
    void Status(int kind, const std::string& text) { result.status.push_back({kind, text}); }
    // The surface spread rate at a midflame wind: the applied fuel model
    // computed once more with the surface run's inputs.
    double SurfaceSpreadAtMidflameWind(double midflameWind) const;
};

// A figure as a later step reads it: "N/C" reads as 0.
inline double Shown(const std::optional<double>& figure) { return figure.value_or(0); }

// The crown fire stage: maximum crown spread, initiation, active crowning,
// the indices, the crown fraction burned, crown spread, fire type and marks,
// canopy intensity and flame length, fire and wind power.
void RunCrownFireSteps(FireRunContext& run);

// Threshold canopy bulk density for active and base height for passive
// crown fire, at the end of the run.
void CrownFireThresholds(FireRunContext& run);

}  // namespace kv
