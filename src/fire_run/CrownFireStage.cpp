// The crown fire stage of the fire behaviour run. Each step reads the
// figures of the earlier ones as shown: the precision of the display
// patterns is part of the results.
#include <cmath>

#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/CheckedArithmetic.h"
#include "fire_run/FireRunContext.h"
#include "fire_run/TorchingCrowningIndex.h"

namespace kv {
namespace {

// Van Wagner's (1977) initiation intensity in Btu/ft/s for a base height in ft.
double InitiationIntensity(double baseHeight, double foliarMoisture) {
    return CheckedPower(0.003096 * baseHeight * (11.186 * foliarMoisture + 197.5), 1.5);
}

// Crown fire spreads 3.34 times as fast as fuel model 10 (Rothermel 1991).
void MaximumCrownSpread(FireRunContext& run) {
    const double shown = RoundToPattern(3.34 * run.crown.RateOfSpread, "####.0");
    if (shown > 0) run.result.crown.maxRateOfSpread = shown;
}

// Critical surface fireline intensity and flame length for initiation.
void CriticalSurfaceIntensity(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    const double foliarMoisture = run.request.environment.foliarMoisture;
    if (run.maxDensityMethod) {
        if (run.adjustedBaseHeight && run.bulkDensityUsed == 0) {
            c.criticalIntensity = 0;
        } else {
            const double baseHeight = run.adjustedBaseHeight ? Shown(run.baseHeightUsed)
                                                             : *run.request.canopy.manualBaseHeight;
            c.criticalIntensity =
                RoundToPattern(InitiationIntensity(baseHeight, foliarMoisture), "#####.0");
        }
    } else {
        // The base height of the chosen bulk density layer; a height the
        // formula cannot take leaves the previous intensity.
        const FireCanopy& canopy = run.request.canopy;
        const double baseHeight = canopy.densityLayer + canopy.canopyBaseHeight;
        try {
            c.criticalIntensity =
                RoundToPattern(InitiationIntensity(baseHeight, foliarMoisture), "#####.0");
        } catch (const KavarinError&) {
            c.criticalIntensity = run.request.previousCriticalIntensity;
            c.criticalIntensityKept = true;
        }
    }
    c.criticalFlameLength =
        RoundToPattern(0.45 * CheckedPower(Shown(c.criticalIntensity), 0.46), "###0.0");
}

// Van Wagner's active crowning rate 3.0 / CBD m/min, in ch/h for lb/ft3.
void RateOfActiveCrowning(FireRunContext& run) {
    // Outside fire-only mode the area's density before adjustment decides.
    const double density = run.FireOnly() ? run.bulkDensityUsed : run.request.canopy.areaBulkDensity;
    double rate = density > 0 ? RoundToPattern(0.55861 / density, "#####.0") : 0;
    if (!(rate >= 0)) rate = 0;
    run.result.crown.rateOfActiveCrowning = rate;
}

// The torching and crowning indices; returns the crowning index the crown
// fraction burned works with.
double Indices(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    TorchingCrowningInputs in;
    in.surface = &run.surface;
    in.crown = &run.crown;
    in.windAdjustment = run.request.environment.windAdjustment;
    in.criticalIntensity = Shown(c.criticalIntensity);
    in.canopyBulkDensity = run.bulkDensityUsed;
    const TorchingCrowningIndex index = ComputeTorchingCrowningIndex(in);
    double crowning = index.crowning;
    if (run.bulkDensityUsed > 0 && index.torching != IndexNotComputed)
        c.torchingIndex = RoundToPattern(index.torching, "##0.0");
    if (run.Method() == CrownFractionMethod::Exponential) crowning = IndexNotComputed;
    if (crowning == IndexNotComputed) return 0;
    c.crowningIndex = RoundToPattern(crowning, "##0.0");
    return crowning;
}

// The crown fraction burned box shows any number with two decimals.
double ShownFraction(double fraction) { return RoundToPattern(fraction, "####0.00"); }

// Exponential crown fraction burned (Van Wagner 1993, RMRS RP-4):
// 90 % of the crown burns at the active crowning rate.
void ExponentialCrownFraction(FireRunContext& run, double initiationRate) {
    CrownFireFigures& c = run.result.crown;
    const double activeRate = Shown(c.rateOfActiveCrowning);
    const double surfaceRate = run.result.surface.rateOfSpread;
    double fraction = 1;
    if (activeRate - initiationRate > 0) {
        const double a = -2.558428 / (activeRate - initiationRate);
        fraction = Finite(1 - std::exp(a * (surfaceRate - initiationRate)));
    }
    c.crownFractionBurned = ShownFraction(fraction);
    c.computedCrownFraction = fraction;
    run.lastCrownFractionBurned = fraction;
    c.diagnostics = CrownFractionDiagnostics{CrownFractionMethod::Exponential, initiationRate, {}};
}

// Linear crown fraction burned (Scott and Reinhardt 2001, RMRS
// RP-29): from the spread rate at initiation to that at the crowning index.
void LinearCrownFraction(FireRunContext& run, double crowningIndex) {
    CrownFireFigures& c = run.result.crown;
    const double crowningRate =
        run.SurfaceSpreadAtMidflameWind(run.request.environment.windAdjustment * crowningIndex);
    const double initiationRate = CheckedDivide(Shown(c.criticalIntensity) * 3600 / 66,
                                                run.surface.HeatPerUnitArea);
    const double surfaceRate = run.surface.RateOfSpread;
    const double above = surfaceRate - initiationRate;
    const double span = crowningRate - initiationRate;
    if (span > 0) {
        const double fraction = Finite(above / span);
        // The box and its tooltip take the general number text of the fraction.
        c.computedCrownFraction = fraction;
        c.crownFractionBurned = ShownFraction(fraction);
        run.lastCrownFractionBurned = above >= 0 ? fraction : 0;
    } else {
        c.crownFractionBurned = above >= 0 ? 1 : 0;
        run.lastCrownFractionBurned = above >= 0 ? 1 : 0;
    }
    if (*c.crownFractionBurned > 1) c.crownFractionBurned = 1;
    if (run.lastCrownFractionBurned > 1) run.lastCrownFractionBurned = 1;
    c.diagnostics = CrownFractionDiagnostics{CrownFractionMethod::Linear, initiationRate, crowningRate};
}

// Whether the surface fire initiates a crown fire, and how much of the
// crown burns when it does.
void CrownFractionBurned(FireRunContext& run, double crowningIndex) {
    CrownFireFigures& c = run.result.crown;
    const SurfaceFireFigures& s = run.result.surface;
    const double critical = Shown(c.criticalIntensity);
    const double initiationRate =
        s.firelineIntensity == 0 ? 0 : s.rateOfSpread * critical / s.firelineIntensity;
    const bool initiates = s.firelineIntensity != 0 && s.firelineIntensity - critical > 0;
    if (!initiates) {
        c.crownFractionBurned = 0;
        run.lastCrownFractionBurned = 0;
    } else if (run.Method() == CrownFractionMethod::Exponential) {
        ExponentialCrownFraction(run, initiationRate);
    } else {
        LinearCrownFraction(run, crowningIndex);
    }
    if (!(*c.crownFractionBurned >= 0)) c.crownFractionBurned = 0;
    if (run.lastCrownFractionBurned < 0) run.lastCrownFractionBurned = 0;
}

// The crown fire's rate of spread, and the transition and active ratios.
void CrownSpreadAndRatios(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    const SurfaceFireFigures& s = run.result.surface;
    const double surfaceRate = s.rateOfSpread;
    c.crownRateOfSpread = RoundToPattern(
        (Shown(c.maxRateOfSpread) - surfaceRate) * Shown(c.crownFractionBurned) + surfaceRate, "####.0");
    const double critical = Shown(c.criticalIntensity);
    c.transitionRatio =
        critical != 0 ? RoundToPattern(CheckedDivide(s.firelineIntensity, critical), "####0.00") : 0;
    const double activeRate = Shown(c.rateOfActiveCrowning);
    c.activeRatio = activeRate != 0
                        ? RoundToPattern(CheckedDivide(*c.crownRateOfSpread, activeRate), "####0.00")
                        : 0;
}

// The type of fire, and which rate of spread it spreads at.
void DecideFireType(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    const double surfaceRate = run.result.surface.rateOfSpread;
    const double maxRate = Shown(c.maxRateOfSpread);
    const double criticalFlame = Shown(c.criticalFlameLength);
    const double flame = run.result.surface.flameLength;
    const double activeRate = Shown(c.rateOfActiveCrowning);
    const double crownRate = Shown(c.crownRateOfSpread);
    const double density = run.bulkDensityUsed;
    const char* unrealistic =
        "Surface rate of spread is greater than the maximum crown fire rate of spread.";

    c.fireRateSource = FireRateSource::Surface;
    if (!run.baseHeightUsed && !run.FireOnly()) {
        c.criticalFlameLength.reset();
        c.criticalIntensity.reset();
        c.criticalIntensityKept = false;
        c.crownFractionBurned.reset();
        c.maxRateOfSpread.reset();
        c.crownRateOfSpread.reset();
        c.rateOfActiveCrowning.reset();
        c.fireType = FireType::Surface;
    } else if (maxRate - surfaceRate <= 0 && criticalFlame > flame) {
        c.crownRateOfSpread.reset();
        if (!run.FireOnly()) run.Status(0, unrealistic);
        c.fireType = FireType::SurfaceUnrealistic;
    } else if (maxRate - surfaceRate <= 0 && density != 0) {
        c.crownRateOfSpread.reset();
        if (!run.FireOnly()) run.Status(0, unrealistic);
        c.fireType = FireType::PassiveUnrealistic;
    } else if (criticalFlame > flame && activeRate <= crownRate) {
        c.fireType = FireType::SurfaceConditional;
    } else if ((criticalFlame > flame && activeRate > crownRate) || density == 0) {
        c.fireType = FireType::Surface;
    } else if (activeRate >= crownRate) {
        if (run.Method() == CrownFractionMethod::Linear) c.fireRateSource = FireRateSource::Crown;
        c.fireType = FireType::Passive;
    } else {
        c.fireRateSource = FireRateSource::Crown;
        c.fireType = FireType::ActiveWindDriven;  // wind driven or plume-dominated: FireAndWindPower tells
    }
    c.fireRateOfSpread =
        c.fireRateSource == FireRateSource::Crown ? Shown(c.crownRateOfSpread) : surfaceRate;
}

// A comparison mark of a critical value with the actual one.
CompareMark MarkOf(double critical, double actual) {
    if (critical < actual) return critical != 0 ? CompareMark::Exceeded : CompareMark::NoCritical;
    return CompareMark::NotExceeded;
}

// The marks comparing each critical value with the actual one.
void Marks(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    c.flameLengthMark = MarkOf(Shown(c.criticalFlameLength), run.result.surface.flameLength);
    c.intensityMark = MarkOf(Shown(c.criticalIntensity), run.result.surface.firelineIntensity);
    c.spreadRateMark = Shown(c.rateOfActiveCrowning) < Shown(c.crownRateOfSpread)
                           ? CompareMark::Exceeded
                           : CompareMark::NotExceeded;
    if (!c.crownRateOfSpread) c.spreadRateMark = CompareMark::NotShown;
    // Without canopy fuel a surface fire shows nothing of crown fire.
    if (IsSurfaceFire(c.fireType) && run.bulkDensityUsed == 0) {
        c.criticalFlameLength.reset();
        c.criticalIntensity.reset();
        c.criticalIntensityKept = false;
        c.torchingIndex.reset();
        c.crownFractionBurned.reset();
        c.maxRateOfSpread.reset();
        c.crownRateOfSpread.reset();
        c.rateOfActiveCrowning.reset();
        c.flameLengthMark = c.intensityMark = c.spreadRateMark = CompareMark::NotShown;
    }
}

// The canopy fuel that burns adds its heat to the surface fire's.
void CanopyIntensityAndFlame(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    const SurfaceFireFigures& s = run.result.surface;
    if (IsSurfaceFire(c.fireType)) {
        c.canopyIntensity = s.firelineIntensity;
        c.canopyFlameLength = s.flameLength;
        return;
    }
    const double rate = c.fireRateOfSpread;  // active and passive crown fires
    const double baseHeight =
        run.overrideBaseHeight ? *run.request.canopy.manualBaseHeight : Shown(run.baseHeightUsed);
    // In fire-only mode the ceiling is the one chosen by hand.
    const double ceiling = Shown(run.request.canopy.ceilingHeight);
    const double intensity = Finite(
        (run.bulkDensityUsed * run.lastCrownFractionBurned * (ceiling - baseHeight) * 7744.8 +
         run.surface.HeatPerUnitArea) *
        (rate * 1.1) / 60);
    c.canopyIntensity = RoundToPattern(intensity, "General Number");
    if (c.canopyIntensity < 0) {
        run.result.notices.push_back("Canopy FLI is computed as " + GeneralNumberText(intensity) +
                                     " unable to compute Canopy Fire Flame Lenght");
        c.canopyIntensity = 0;
        c.canopyFlameLength.reset();
        return;
    }
    const double shown = RoundToPattern(c.canopyIntensity, "#####.0");
    c.canopyFlameLength = RoundToPattern(0.2 * CheckedPower(shown, 0.66667), "###0.0");
}

// Byram's power of the fire against the power of the wind.
void FireAndWindPower(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    c.firePower = RoundToPattern(c.canopyIntensity / 129, "###0.00");
    const double windOverFire =
        run.request.environment.twentyFootWind * 1.4667 - run.surface.RateOfSpread * 1.1 / 60;
    c.windPower = RoundToPattern(Finite(0.00106 * windOverFire * windOverFire * windOverFire), "###0.00");
    if (IsActiveCrownFire(c.fireType)) {
        c.fireType = c.firePower < c.windPower ? FireType::ActiveWindDriven
                                               : FireType::ActivePlumeDominated;
    }
}

}  // namespace

void RunCrownFireSteps(FireRunContext& run) {
    MaximumCrownSpread(run);
    CriticalSurfaceIntensity(run);
    RateOfActiveCrowning(run);
    const double crowningIndex = Indices(run);
    CrownFractionBurned(run, crowningIndex);
    CrownSpreadAndRatios(run);
    DecideFireType(run);
    Marks(run);
    CanopyIntensityAndFlame(run);
    FireAndWindPower(run);
}

void CrownFireThresholds(FireRunContext& run) {
    CrownFireFigures& c = run.result.crown;
    if (!c.maxRateOfSpread) return;  // no crown spread, no thresholds: "N/C", 0 kg/m3
    // Van Wagner's active crowning criterion solved for the bulk density;
    // the metric figure is taken from its general number text.
    if (run.Method() == CrownFractionMethod::Linear) {
        const double density =
            RoundToPattern(CheckedDivide(0.55861, *c.maxRateOfSpread), "General Number");
        c.thresholdBulkDensity = RoundToPattern(density, "###0.0000");
        c.thresholdBulkDensityMetric = RoundToPattern(density * 16.01848281, "###0.0000");
    }
    // Van Wagner's initiation criterion solved for the base height.
    const double height = CheckedPower(run.result.surface.firelineIntensity, 0.6667) /
                          ((run.request.environment.foliarMoisture * 11.186 + 197.5) * 0.003096);
    c.thresholdBaseHeight = RoundToPattern(Finite(height), "###.0");
}

}  // namespace kv
