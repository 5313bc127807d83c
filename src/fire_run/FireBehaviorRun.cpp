#include "fire_run/FireBehaviorRun.h"

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/FireRunContext.h"
#include "fire_run/FireSize.h"
#include "fire_run/IgnitionProbability.h"
#include "fire_run/ScorchHeight.h"
#include "fire_run/SpottingDistance.h"
#include "fire_run/SpreadLoading.h"

namespace kv {
namespace {

std::map<std::string, std::string> WindowTexts(const FireRunInput& in) {
    const FireEnvironmentTexts& env = in.environment;
    return {
        {"cboCBHPlay", in.cboCBHPlay},
        {"cboCCHPlay", in.cboCCHPlay},
        {"txtCBHUsed", in.txtCBHUsed},
        {"txtCanopyHeight_0", in.txtCanopyHeight_0},
        {"txtCanopyHeight_1", in.txtCanopyHeight_1},
        {"txtCBDUsed", in.txtCBDUsed},
        {"txtAvgCBD", in.txtAvgCBD},
        {"cboCBDAdjust", in.cboCBDAdjust},
        {"txtCriticalFLI", in.txtCriticalFLI},
        {"txt1HrFM", env.txt1HrFM},
        {"txt10hrFM", env.txt10hrFM},
        {"txt100hrFM", env.txt100hrFM},
        {"txtHerbFM", env.txtHerbFM},
        {"txtWoodyFM", env.txtWoodyFM},
        {"txtMidFlameWind", env.txtMidFlameWind},
        {"cboSlope_1", env.cboSlope_1},
        {"txtTemp", env.txtTemp},
        {"txtHours", env.txtHours},
        {"txtWS", in.txtWS},
        {"cboWindReduce", in.cboWindReduce},
        {"cboMoistContent", in.cboMoistContent},
        {"txt1HrFMSpotIgnite", in.txt1HrFMSpotIgnite},
        {"txtTempSpotIgnite", in.txtTempSpotIgnite},
        {"cboShading", in.cboShading},
        {"txtCoverHeightSpot", in.txtCoverHeightSpot},
        {"txtTreeHeightSpotIgnite", in.txtTreeHeightSpotIgnite},
        {"txtDBHSpot", in.txtDBHSpot},
        {"txtTreesTorch", in.txtTreesTorch},
        {"txtWSSpotIgnite", in.txtWSSpotIgnite},
    };
}

// The input checks; false when the run must stop.
bool InputsPass(FireRunContext& run) {
    const FireRunInput& in = run.input;
    RunBoxes& b = run.boxes;
    if (!in.cboCBHPlayHasItems) return false;
    const char* heightsMessage = "Canopy Ceiling Height must be greater than Canopy Base Height";
    if (in.fireOnlyMode) {
        if (!in.cboCCHPlayHasItems) return false;
        if (b.Value("cboCBHPlay") >= b.Value("cboCCHPlay")) {
            run.Status(1, heightsMessage);
            return false;
        }
    } else if (in.optOverRideCBH && b.Value("txtCBHUsed") >= b.Value("txtCanopyHeight_1")) {
        run.Status(1, std::string(heightsMessage) + " (" + b.Text("txtCanopyHeight_1") + ")");
        return false;
    }
    if (b.Value("txtCBDUsed") > 0.062 && !in.superUserMode) {
        run.Status(1, "Bulk Density must not be greater than 0.062 #/ft3");
        return false;
    }
    if (!(b.Value("cboWindReduce") > 0)) {
        run.Status(1, "Wind Reduction Factor must be greater than zero");
        return false;
    }
    return true;
}

void SurfaceSpreadRuns(FireRunContext& run) {
    const FireRunInput& in = run.input;
    const FuelModelRowTexts& model = *in.environment.selectedFuelModel;
    RunBoxes& b = run.boxes;

    LoadFuelMoistures(run.crown, in.environment);
    // The 20-ft wind reduced by 0.4 to midflame in the fuel model 10 complex.
    run.crown.WindSpeed = LeadingValue(GeneralNumberText(0.4 * b.Strict("txtWS")));
    run.crown.Slope = b.Value("cboSlope_1");
    LoadFuelModel10Complex(run.crown, model);
    run.crown.Compute();

    LoadSurfaceRun(run.surface, in.environment, b.Value("txtMidFlameWind"), true);
    run.surface.Compute();
    run.savedEffectiveWind = run.surface.EWind;

    b.SetText("txtHPUA", GeneralNumberText(run.surface.HeatPerUnitArea));
    b.SetText("txtROS", FormatNumber(run.surface.RateOfSpread, "####0.0"));
    b.SetText("txtFLI_0", FormatNumber(run.surface.FireLineIntensity, "#####.0"));
    b.SetText("txtFlameLen_0", FormatNumber(run.surface.FlameLength, "#####.0"));
    b.SetText("txtWSMet", run.surface.MaxWindSpeedMet ? "True" : "False");
}

// In fire-only mode the canopy values are the manual ones and the maximum
// bulk density method applies; selecting that method when it was not
// selected runs its handler, which sets the density and base height used.
void SelectFireOnlyCanopyOptions(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    run.optCalcCBH = false;
    b.SetSelected("optCalcCBH", false);
    if (!run.optCBDMethod0) {
        run.optCBDMethod0 = true;
        b.SetText("txtCBDUsed", GeneralNumberText(RoundHalfEven(
                                    b.Value("cboCBDAdjust") * b.Value("txtAvgCBD"), 5)));
        // What the window does on a new density in fire-only mode: the manual
        // heights take a density other than 0, and the density shows in kg/m3.
        const double density = b.Value("txtCBDUsed");
        b.SetEnabled("cboCBHPlay", density != 0);
        b.SetEnabled("cboCCHPlay", density != 0);
        b.SetText("lblCBDkgFB", FormatNumber(density * 16.01848281, "###0.0###") + " (kg/m3)");
        b.SetText("txtCBHUsed", GeneralNumberText(b.Value("txtCanopyHeight_0")));
        b.SetEnabled("cboCanopyBaseHeightPlay", false);
    }
    b.SetSelected("optCBDMethod_0", true);
}

void FireSizeForHours(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    if (b.Value("txtHours") < 1) b.SetText("txtHours", "1");
    run.surface.FireHours = b.Value("txtHours");
    double effectiveWind = run.savedEffectiveWind;
    if (b.Text("txtFireType").compare(0, 17, "Active Crown Fire") == 0) {
        effectiveWind = run.crown.EWind;
    }
    const double headRate = b.Value("txtFireROS");
    const double acres = SingleEllipseAcres(effectiveWind, headRate, b.Strict("txtHours"));
    b.SetText("txtAcresSE", FormatNumber(RoundHalfAway(acres, 2), "###,##0.00"));
    b.SetText("lblROSUsed", "ROS used: " + GeneralNumberText(headRate) + " (ch/hr)");
}

std::string SpotDistanceText(const std::optional<double>& distance) {
    return distance ? FormatNumber(*distance, "#0.00") : "N/C";
}

void SpottingAndIgnition(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const FireRunInput& in = run.input;
    const double probability = ComputeIgnitionProbability(
        b.Value("txt1HrFMSpotIgnite"), b.Value("txtTempSpotIgnite"), b.Value("cboShading"));
    b.SetText("txtProbIgnite", FormatNumber(100 * probability, "###"));

    const double coverFactor = in.cboCanopyDownWindIndex == 1 ? 1 : 0.5;  // Closed, Open
    const double cover = b.Value("txtCoverHeightSpot");
    const double treeHeight = b.Value("txtTreeHeightSpotIgnite");
    const double dbh = b.Value("txtDBHSpot");
    const double trees = b.Value("txtTreesTorch");
    const double wind = b.Value("txtWSSpotIgnite");
    const double intensity = b.Value("txtFLI_0");
    b.SetText("txtSpotDistTrees",
              SpotDistanceText(ComputeSpottingDistance(cover * coverFactor, treeHeight,
                                                       in.cboSpeciesSpotIndex, dbh, trees, wind,
                                                       SpotSource::TorchingTrees, intensity)));
    b.SetText("txtSpotDistSurf",
              SpotDistanceText(ComputeSpottingDistance(cover, treeHeight, in.cboSpeciesSpotIndex + 1,
                                                       dbh, trees, wind, SpotSource::SurfaceFire,
                                                       intensity)));
}

void FinalDisplay(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    if (run.input.superUserMode) {
        for (const char* name : {"txtCanopyFLI", "txtHPUA", "txtROSSA", "txtROSInit"}) {
            b.SetVisible(name, true);
        }
    }
    if (auto colour = b.ForeColor("txtFireType")) b.SetForeColor("txtCanopyFireFlameLen", *colour);
    b.SetText("txtFlameLen_0", FormatText(b.Text("txtFlameLen_0"), "####0.0"));
    b.SetText("txtFLI_0", FormatText(b.Text("txtFLI_0"), "####0.0"));
    for (const char* name : {"txtFlameLen_1", "txtFLI_1"}) {
        if (b.Text(name) != "N/C") b.SetText(name, FormatText(b.Text(name), "####0.0"));
    }
}

void TreeEffectsAndScorch(FireRunContext& run, ComputationPrompts& prompts) {
    RunBoxes& b = run.boxes;
    const std::optional<double> scorch =
        ComputeScorchHeight(run.surface.Temp, run.surface.WindSpeed, b.Value("txtCanopyFLI"));
    if (!run.FireOnly()) {
        run.output.treeEffects =
            FillTreeEffectsList(run.input.trees, scorch, run.input.speciesLookup, prompts);
    }
    if (b.Text("txtCrownFractBurnt").empty()) b.SetText("txtCrownFractBurnt", "N/C");
    b.SetText("txtScorchHeight", ScorchHeightText(scorch));
}

void Run(FireRunContext& run, ComputationPrompts& prompts) {
    if (!InputsPass(run)) return;
    run.output.surfaceFireSpread = FireSpread{};
    if (!run.input.environment.fuelModelListHasModels) return;
    if (!run.input.environment.selectedFuelModel) {
        RaiseError(91, "Please Select Fuel Model");
    }
    SurfaceSpreadRuns(run);
    if (run.FireOnly()) SelectFireOnlyCanopyOptions(run);
    RunCrownFireSteps(run);
    FireSizeForHours(run);
    if (run.input.chkCalcSpot) SpottingAndIgnition(run);
    FinalDisplay(run);
    TreeEffectsAndScorch(run, prompts);
    ShowCrownFireThresholds(run);
    run.output.completed = true;
}

}  // namespace

double FireRunContext::SurfaceSpreadAtMidflameWind(double midflameWind) const {
    FireSpread spread;
    LoadSurfaceRun(spread, input.environment, midflameWind, true);
    spread.Compute();
    return spread.RateOfSpread;
}

FireRunOutput CalculateFireBehavior(const FireRunInput& input, ComputationPrompts& prompts) {
    FireRunOutput output;
    output.lastCrownFractionBurned = input.lastCrownFractionBurned;
    FireRunContext run(input, WindowTexts(input), output);
    run.lastCrownFractionBurned = input.lastCrownFractionBurned;
    run.optCalcCBH = input.optCalcCBH;
    run.optOverRideCBH = input.optOverRideCBH;
    run.optCBDMethod0 = input.optCBDMethod_0;
    try {
        Run(run, prompts);
    } catch (const KavarinError& error) {
        output.failure = error.Description();
    }
    output.controls = run.boxes.Writes();
    output.lastCrownFractionBurned = run.lastCrownFractionBurned;
    output.crownFireSpread = run.crown;
    if (output.surfaceFireSpread) output.surfaceFireSpread = run.surface;
    return output;
}

}  // namespace kv
