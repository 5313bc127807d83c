#pragma once
// What one fire behaviour run gives: the surface and crown fire figures, the
// fire size, spotting and ignition, scorch height and the effects on every
// tree, with the status messages and notices of the run.
//
// Each figure is the number its box shows: rounded to the box's display
// pattern, because the run's later steps, the run log and the reports work
// with the figures as shown. None ("N/C" on screen) where the run could not
// compute it. The tree effects keep their unrounded values.
#include <optional>
#include <string>
#include <vector>

#include "fire_run/FireRunRequest.h"
#include "fire_run/TreeEffectsList.h"
#include "surface_fire/FireSpread.h"

namespace kv {

enum class FireType {
    Surface,                     // "Surface Fire"
    SurfaceUnrealistic,          // "Surface Fire (Note: Env. Conditions Appear Unrealistic)"
    PassiveUnrealistic,          // "Passive Crown Fire (Note: Env. Conditions Appear Unrealistic)"
    SurfaceConditional,          // "Surface Fire, but conditional"
    Passive,                     // "Passive Crown Fire"
    ActiveWindDriven,            // "Active Crown Fire, Wind Driven"
    ActivePlumeDominated,        // "Active Crown Fire, Plume-dominated"
};

// The text of a fire type as the results page and the run log show it.
const char* FireTypeText(FireType type);
bool IsSurfaceFire(FireType type);  // the three "Surface Fire" types
bool IsPassiveCrownFire(FireType type);
bool IsActiveCrownFire(FireType type);

// A comparison of a critical value with the actual one.
enum class CompareMark {
    Exceeded,     // ">": the actual value is above the critical one
    NotExceeded,  // "<"
    NoCritical,   // " ": there is no critical value (0) below the actual one
    NotShown,     // "": the comparison does not apply
};

// Which spread rate the fire spreads at.
enum class FireRateSource { Surface, Crown };

struct SurfaceFireFigures {
    double heatPerUnitArea = 0;    // Btu/ft2, the calculator's value
    double rateOfSpread = 0;       // ch/h, "####0.0"
    double firelineIntensity = 0;  // Btu/ft/s, "####0.0"
    double flameLength = 0;        // ft, "####0.0"
    bool windLimitMet = false;
};

// How the crown fraction burned was found, for the diagnostic boxes.
struct CrownFractionDiagnostics {
    CrownFractionMethod method = CrownFractionMethod::Linear;
    double initiationRate = 0;               // ch/h
    std::optional<double> crowningWindRate;  // ch/h, the linear method's run at the crowning index
};

struct CrownFireFigures {
    std::optional<double> maxRateOfSpread;  // ch/h, "####.0"
    std::optional<double> criticalIntensity;  // Btu/ft/s, "#####.0"
    // The run could not compute the critical intensity and left the box as
    // it was (criticalIntensity then holds the value it showed).
    bool criticalIntensityKept = false;
    std::optional<double> criticalFlameLength;     // ft, "#####.0"
    std::optional<double> rateOfActiveCrowning;    // ch/h, "#####.0"
    std::optional<double> torchingIndex;           // mi/h, "##0.0"
    std::optional<double> crowningIndex;           // mi/h, "##0.0"
    std::optional<double> crownFractionBurned;     // "####0.00"
    // The fraction as computed, for the box's tooltip; none when this run
    // leaves the tooltip (no initiation, or a fraction decided without
    // computing it).
    std::optional<double> computedCrownFraction;
    std::optional<CrownFractionDiagnostics> diagnostics;  // none without initiation
    std::optional<double> crownRateOfSpread;  // ch/h, "####.0"
    double transitionRatio = 0;               // "####0.00"
    double activeRatio = 0;                   // "####0.00"
    FireType fireType = FireType::Surface;
    double fireRateOfSpread = 0;  // ch/h: the surface or the crown rate as shown
    FireRateSource fireRateSource = FireRateSource::Surface;
    CompareMark flameLengthMark = CompareMark::NotShown;  // lblFl
    CompareMark intensityMark = CompareMark::NotShown;    // lblFli
    CompareMark spreadRateMark = CompareMark::NotShown;   // lblROS
    // Btu/ft/s: the surface intensity for a surface fire ("#####.0"), else
    // with the burning canopy (general number text), 0 when that came out negative.
    double canopyIntensity = 0;
    std::optional<double> canopyFlameLength;  // ft, "###0.0"
    double firePower = 0;                     // "###0.00"
    double windPower = 0;                     // "###0.00"
    std::optional<double> thresholdBulkDensity;  // lb/ft3, "###0.0000", active crown fire
    double thresholdBulkDensityMetric = 0;       // kg/m3, "###0.0000"
    std::optional<double> thresholdBaseHeight;   // ft, "###.0", passive crown fire
};

struct FireGrowth {
    double hours = 0;          // as used
    bool hoursRaised = false;  // the hours entered were below 1 and became 1
    double acres = 0;          // single ellipse, "###,##0.00"
};

struct SpottingFigures {
    double ignitionProbability = 0;                 // %, "###"
    std::optional<double> torchingTreesDistance;    // mi, "#0.00"
    std::optional<double> surfaceFireDistance;      // mi, "#0.00"
};

// What the run does to the canopy options in fire-only mode: the manual base
// height with the maximum bulk density method.
struct FireOnlyCanopyChoice {
    // Both set when the maximum density method was not selected before:
    // selecting it puts the adjusted area density and the area's base height
    // in use.
    std::optional<double> bulkDensityUsed;  // lb/ft3
    std::optional<double> baseHeightUsed;   // ft
};

struct StatusMessage {
    int kind = 0;  // 0 information, 1 error
    std::string text;
};

struct FireRunResult {
    std::vector<StatusMessage> status;
    std::vector<std::string> notices;  // messages with an OK button, in order
    // Why the run stopped part-way, for the status line.
    std::optional<std::string> failure;
    // True when the run went through: the figures below are the results and
    // the fire results are current. False when a check or a failure stopped it.
    bool completed = false;

    SurfaceFireFigures surface;
    CrownFireFigures crown;
    FireGrowth growth;
    std::optional<SpottingFigures> spotting;  // none when not asked for
    std::optional<double> scorchHeight;       // ft, "##0.0"
    // The refilled tree effects list; none in fire-only mode.
    std::optional<std::vector<TreeEffect>> treeEffects;
    std::optional<FireOnlyCanopyChoice> fireOnlyCanopy;  // in fire-only mode
    bool showDiagnostics = false;  // Super User Mode shows the diagnostic boxes

    // Program-wide values the run replaces.
    double lastCrownFractionBurned = 0;
    FireSpread crownFireSpread;                   // always replaced
    std::optional<FireSpread> surfaceFireSpread;  // replaced once the checks pass
};

}  // namespace kv
