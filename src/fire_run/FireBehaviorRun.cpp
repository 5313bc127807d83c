#include "fire_run/FireBehaviorRun.h"

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/VectorState.h"
#include "fire_run/FireRunContext.h"
#include "fire_run/FireSize.h"
#include "fire_run/IgnitionProbability.h"
#include "fire_run/ScorchHeight.h"
#include "fire_run/SpottingDistance.h"
#include "fire_run/SpreadLoading.h"
#include "surface_fire/FuelModelList.h"

namespace kv {
namespace {

// Whether the base height the crown fire steps will take (the override when
// chosen, else the adjusted height used) does not lie below the ceiling. An
// override is held against any ceiling; the adjusted height only where it
// and the ceiling were computed, as without them the run has no canopy layer.
bool BaseHeightNotBelowCeiling(const FireCanopy& canopy) {
    if (canopy.overrideBaseHeight) return *canopy.manualBaseHeight >= Shown(canopy.ceilingHeight);
    const bool computed = canopy.baseHeightUsed && canopy.ceilingHeight && *canopy.ceilingHeight > 0;
    return computed && *canopy.baseHeightUsed >= *canopy.ceilingHeight;
}

// The input checks; false when the run must stop.
bool InputsPass(FireRunContext& run) {
    const FireRunRequest& in = run.request;
    const FireCanopy& canopy = in.canopy;
    if (!canopy.manualBaseHeight) return false;
    const char* heightsMessage = "Canopy Ceiling Height must be greater than Canopy Base Height";
    if (in.fireOnlyMode) {
        if (!canopy.manualCeilingHeight) return false;
        if (*canopy.manualBaseHeight >= *canopy.manualCeilingHeight) {
            run.Status(1, heightsMessage);
            return false;
        }
    } else if (BaseHeightNotBelowCeiling(canopy)) {
        run.Status(1, std::string(heightsMessage) + " (" + CanopyHeightText(canopy.ceilingHeight) + ")");
        return false;
    }
    if (canopy.bulkDensityUsed > 0.062 && !in.superUserMode) {
        run.Status(1, "Bulk Density must not be greater than 0.062 #/ft3");
        return false;
    }
    if (!(in.environment.windAdjustment > 0)) {
        run.Status(1, "Wind Reduction Factor must be greater than zero");
        return false;
    }
    return true;
}

void SurfaceSpreadRuns(FireRunContext& run) {
    const FireEnvironment& env = run.request.environment;
    run.model = ListedFuelModel(*run.request.fuelModel);

    LoadFuelMoistures(run.crown, env);
    // The 20-ft wind reduced by 0.4 to midflame in the fuel model 10 complex,
    // taken as its general number text shows it.
    run.crown.WindSpeed = RoundToPattern(0.4 * env.twentyFootWind, "General Number");
    run.crown.Slope = env.slope;
    LoadFuelModel10Complex(run.crown, run.model);
    run.crown.Compute();

    LoadSurfaceRun(run.surface, env, run.model, env.midflameWind, run.request.hours, true);
    run.surface.Compute();
    run.savedEffectiveWind = run.surface.EWind;

    SurfaceFireFigures& figures = run.result.surface;
    figures.heatPerUnitArea = run.surface.HeatPerUnitArea;
    figures.rateOfSpread = RoundToPattern(run.surface.RateOfSpread, "####0.0");
    figures.firelineIntensity = RoundToPattern(run.surface.FireLineIntensity, "#####.0");
    figures.flameLength = RoundToPattern(run.surface.FlameLength, "#####.0");
    figures.windLimitMet = run.surface.MaxWindSpeedMet;
}

// In fire-only mode the canopy values are the manual ones and the maximum
// bulk density method applies; selecting that method when it was not
// selected puts the adjusted area density and the area's base height in use.
void SelectFireOnlyCanopyOptions(FireRunContext& run) {
    const FireCanopy& canopy = run.request.canopy;
    FireOnlyCanopyChoice choice;
    run.adjustedBaseHeight = false;
    if (!run.maxDensityMethod) {
        run.maxDensityMethod = true;
        run.bulkDensityUsed = RoundHalfEven(canopy.densityAdjustment * canopy.areaBulkDensity, 5);
        run.baseHeightUsed = RoundToPattern(canopy.canopyBaseHeight, "General Number");
        choice.bulkDensityUsed = run.bulkDensityUsed;
        choice.baseHeightUsed = *run.baseHeightUsed;
    }
    run.result.fireOnlyCanopy = choice;
}

void FireSizeForHours(FireRunContext& run) {
    FireGrowth& growth = run.result.growth;
    growth.hours = run.request.hours;
    if (growth.hours < 1) {
        growth.hours = 1;
        growth.hoursRaised = true;
    }
    run.surface.FireHours = growth.hours;
    const CrownFireFigures& crown = run.result.crown;
    const double effectiveWind =
        IsActiveCrownFire(crown.fireType) ? run.crown.EWind : run.savedEffectiveWind;
    growth.acres = RoundToPattern(
        SingleEllipseAcres(effectiveWind, crown.fireRateOfSpread, growth.hours), "###,##0.00");
}

std::optional<double> SpotDistance(const std::optional<double>& distance) {
    if (!distance) return std::nullopt;
    return RoundToPattern(*distance, "#0.00");
}

void SpottingAndIgnition(FireRunContext& run) {
    const SpottingInputs& in = run.request.spotting;
    SpottingFigures figures;
    figures.ignitionProbability = RoundToPattern(
        100 * ComputeIgnitionProbability(in.oneHourMoisture, in.temperature, in.shading), "###");
    const double coverFactor = in.canopyDownwind == CanopyDownwind::Closed ? 1 : 0.5;
    const double intensity = run.result.surface.firelineIntensity;
    figures.torchingTreesDistance = SpotDistance(ComputeSpottingDistance(
        in.coverHeight * coverFactor, in.treeHeight, in.speciesGroup, in.dbh, in.torchingTrees,
        in.twentyFootWind, SpotSource::TorchingTrees, intensity));
    figures.surfaceFireDistance = SpotDistance(ComputeSpottingDistance(
        in.coverHeight, in.treeHeight, in.speciesGroup + 1, in.dbh, in.torchingTrees,
        in.twentyFootWind, SpotSource::SurfaceFire, intensity));
    run.result.spotting = figures;
}

void TreeEffectsAndScorch(FireRunContext& run, ComputationPrompts& prompts) {
    const std::optional<double> scorch = ComputeScorchHeight(
        run.surface.Temp, run.surface.WindSpeed, run.result.crown.canopyIntensity);
    if (!run.FireOnly()) {
        run.result.treeEffects =
            ComputeTreeEffects(run.request.trees, scorch, run.request.speciesLookup, prompts);
    }
    if (scorch) run.result.scorchHeight = RoundToPattern(*scorch, "##0.0");
}

// Inputs without a range check of their own (the foliar moisture, the
// hours, a density typed in Super User Mode) can carry a step beyond the
// range of a double: the failure then names them, as their boxes do, with
// their values. The texts are written only for a failure.
template <class Inputs, class Step>
void NamingInputs(Inputs inputs, Step step) {
    try {
        step();
    } catch (const KavarinError& error) {
        if (error.Number() != err::Overflow && error.Number() != err::DivisionByZero) throw;
        RaiseError(error.Number(), "The fire cannot be computed from " + inputs() + " (" + error.Description() + ")");
    }
}

std::string CrownInputs(const FireRunContext& run) {
    return "Foliar Moisture Content (%) " + GeneralNumberText(run.request.environment.foliarMoisture) +
           ", canopy base height " + GeneralNumberText(Shown(run.baseHeightUsed)) + " ft and canopy bulk density " +
           GeneralNumberText(run.bulkDensityUsed) + " lb/ft3";
}

void Run(FireRunContext& run, ComputationPrompts& prompts) {
    if (!InputsPass(run)) return;
    run.result.surfaceFireSpread = FireSpread{};
    if (!run.request.fuelModelListHasModels) return;
    if (!run.request.fuelModel) RaiseError(91, "Please Select Fuel Model");
    SurfaceSpreadRuns(run);
    if (run.FireOnly()) SelectFireOnlyCanopyOptions(run);
    NamingInputs([&] { return CrownInputs(run); }, [&] { RunCrownFireSteps(run); });
    NamingInputs([&] { return "Hours Fire Has Been Growing " + GeneralNumberText(run.request.hours); },
                 [&] { FireSizeForHours(run); });
    if (run.request.spotting.calculate) SpottingAndIgnition(run);
    run.result.showDiagnostics = run.request.superUserMode;
    TreeEffectsAndScorch(run, prompts);
    NamingInputs([&] { return CrownInputs(run); }, [&] { CrownFireThresholds(run); });
    run.result.completed = true;
}

}  // namespace

std::string CanopyHeightText(const CanopyHeight& height) {
    if (!height) return "N/C";
    if (*height == 0) return "N/A";
    return FormatNumber(*height, "###");
}

double FireRunContext::SurfaceSpreadAtMidflameWind(double midflameWind) const {
    // The surface run once more at another wind, on the fuel bed it prepared.
    FireSpread spread = surface;
    spread.WindSpeed = midflameWind;
    spread.Compute();
    return spread.RateOfSpread;
}

FireRunResult CalculateFireBehavior(const FireRunRequest& request, ComputationPrompts& prompts) {
    ClearUpperVectorState();
    FireRunResult result;
    FireRunContext run(request, result);
    run.lastCrownFractionBurned = request.lastCrownFractionBurned;
    run.adjustedBaseHeight = request.canopy.adjustedBaseHeight;
    run.overrideBaseHeight = request.canopy.overrideBaseHeight;
    run.maxDensityMethod = request.canopy.maxDensityMethod;
    run.bulkDensityUsed = request.canopy.bulkDensityUsed;
    run.baseHeightUsed = request.canopy.baseHeightUsed;
    try {
        Run(run, prompts);
    } catch (const KavarinError& error) {
        result.failure = error.Description();
        result.completed = false;
    }
    result.lastCrownFractionBurned = run.lastCrownFractionBurned;
    result.crownFireSpread = run.crown;
    if (result.surfaceFireSpread) result.surfaceFireSpread = run.surface;
    return result;
}

}  // namespace kv
