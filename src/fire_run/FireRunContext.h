#pragma once
// What the steps of one fire behaviour run share: the window's boxes, the
// spread calculations and the values carried from step to step.
#include "fire_run/FireRunInput.h"
#include "fire_run/FireRunOutput.h"
#include "fire_run/RunBoxes.h"
#include "surface_fire/FireSpread.h"

namespace kv {

struct FireRunContext {
    FireRunContext(const FireRunInput& in, std::map<std::string, std::string> windowTexts,
                   FireRunOutput& out)
        : input(in), boxes(std::move(windowTexts)), output(out) {}

    const FireRunInput& input;
    RunBoxes boxes;
    FireRunOutput& output;

    FireSpread crown;    // the fuel model 10 complex
    FireSpread surface;  // the selected fuel model
    double savedEffectiveWind = 0;
    double lastCrownFractionBurned = 0;

    // Option states; the run selects some of them in fire-only mode.
    bool optCalcCBH = true;
    bool optOverRideCBH = false;
    bool optCBDMethod0 = true;

    bool FireOnly() const { return input.fireOnlyMode; }
    int CrownFractionMethod() const { return input.cboCFBMethodIndex; }
    void Status(int kind, const std::string& text) { output.status.push_back({kind, text}); }
    // The surface spread rate at a midflame wind: the selected fuel model
    // computed once more with the surface run's inputs.
    double SurfaceSpreadAtMidflameWind(double midflameWind) const;
};

// The crown fire stage: maximum crown spread, initiation, active crowning,
// the indices, the crown fraction burned, crown spread, fire type with its
// colours and marks, canopy intensity and flame length, fire and wind power.
void RunCrownFireSteps(FireRunContext& run);

// Threshold canopy bulk density for active and base height for passive
// crown fire, shown at the end of the run.
void ShowCrownFireThresholds(FireRunContext& run);

}  // namespace kv
