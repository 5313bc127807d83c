// The crown fire stage of the fire behaviour run. Each step writes its
// results into the boxes and later steps read them back as displayed: the
// precision of the formats is part of the results.
#include <cmath>
#include <string>

#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/CheckedArithmetic.h"
#include "fire_run/FireRunContext.h"
#include "fire_run/TorchingCrowningIndex.h"

namespace kv {
namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Van Wagner's (1977) initiation intensity in Btu/ft/s for a base height in ft.
double InitiationIntensity(double baseHeight, double foliarMoisture) {
    return CheckedPower(0.003096 * baseHeight * (11.186 * foliarMoisture + 197.5), 1.5);
}

// Step 1. Crown fire spreads 3.34 times as fast as fuel model 10 (Rothermel 1991).
void MaximumCrownSpread(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    b.SetText("txtMaxROS", FormatNumber(3.34 * run.crown.RateOfSpread, "####.0"));
    if (!(b.Value("txtMaxROS") > 0)) b.SetText("txtMaxROS", "N/C");
}

// Step 2. Critical surface fireline intensity and flame length for initiation.
void CriticalSurfaceIntensity(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const double foliarMoisture = b.Value("cboMoistContent");
    if (run.optCBDMethod0) {
        if (run.optCalcCBH && b.Value("txtCBDUsed") == 0) {
            b.SetText("txtCriticalFLI", "0");
        } else {
            const double baseHeight = run.optCalcCBH ? b.Value("txtCBHUsed") : b.Value("cboCBHPlay");
            b.SetText("txtCriticalFLI",
                      FormatNumber(InitiationIntensity(baseHeight, foliarMoisture), "#####.0"));
        }
    } else {
        // The base height of the chosen bulk density layer; a height the
        // formula cannot take leaves the previous intensity.
        const double baseHeight =
            run.input.cboCanopyBaseHeightPlayIndex + b.Value("txtCanopyHeight_0");
        try {
            b.SetText("txtCriticalFLI",
                      FormatNumber(InitiationIntensity(baseHeight, foliarMoisture), "#####.0"));
        } catch (const KavarinError&) {
        }
    }
    b.SetText("txtCriticalFlameLen",
              FormatNumber(0.45 * CheckedPower(b.Value("txtCriticalFLI"), 0.46), "###0.0"));
}

// Step 3. Van Wagner's active crowning rate 3.0 / CBD m/min, in ch/h for lb/ft3.
void RateOfActiveCrowning(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    // Outside fire-only mode the area's density before adjustment decides.
    const double density = run.FireOnly() ? b.Value("txtCBDUsed") : b.Value("txtAvgCBD");
    if (density > 0) {
        b.SetText("txtRateOfActiveCrowning", FormatNumber(0.55861 / density, "#####.0"));
    } else {
        b.SetText("txtRateOfActiveCrowning", run.FireOnly() ? "0" : FormatNumber(0, "####.0"));
    }
    if (!(b.Value("txtRateOfActiveCrowning") >= 0)) b.SetText("txtRateOfActiveCrowning", "0");
}

// Step 4. Returns the crowning index the crown fraction burned works with.
double Indices(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    TorchingCrowningInputs in;
    in.surface = &run.surface;
    in.crown = &run.crown;
    in.windAdjustment = b.Value("cboWindReduce");
    in.criticalIntensity = b.Value("txtCriticalFLI");
    in.canopyBulkDensity = b.Value("txtCBDUsed");
    const TorchingCrowningIndex index = ComputeTorchingCrowningIndex(in);
    double crowning = index.crowning;
    b.SetText("txtTorchingIndex",
              b.Value("txtCBDUsed") > 0 ? FormatNumber(index.torching, "##0.0") : "N/C");
    b.SetText("txtCrowingIndex", FormatNumber(crowning, "##0.0"));
    if (run.CrownFractionMethod() == 1) crowning = IndexNotComputed;
    if (index.torching == IndexNotComputed) b.SetText("txtTorchingIndex", "N/C");
    if (crowning == IndexNotComputed) {
        b.SetText("txtCrowingIndex", "N/C");
        crowning = 0;
    }
    return crowning;
}

// Step 6b. Exponential crown fraction burned (Van Wagner 1993, RMRS RP-4):
// 90 % of the crown burns at the active crowning rate.
void ExponentialCrownFraction(FireRunContext& run, double initiationRate) {
    RunBoxes& b = run.boxes;
    const double activeRate = b.Value("txtRateOfActiveCrowning");
    const double surfaceRate = b.Value("txtROS");
    if (activeRate - initiationRate > 0) {
        const double a = -2.558428 / (activeRate - initiationRate);
        const double fraction = Finite(1 - std::exp(a * (surfaceRate - initiationRate)));
        b.SetText("txtCrownFractBurnt", GeneralNumberText(fraction));
        b.SetToolTip("txtCrownFractBurnt", b.Text("txtCrownFractBurnt"));
        run.lastCrownFractionBurned = fraction;
    } else {
        b.SetText("txtCrownFractBurnt", "1");
        b.SetToolTip("txtCrownFractBurnt", b.Text("txtCrownFractBurnt"));
        run.lastCrownFractionBurned = 1;
    }
    b.SetText("txtROSSA", "RP4 Method");
    b.SetText("txtROSInit", "RP4 Method: Rcrit: " + GeneralNumberText(initiationRate));
}

// Step 6c. Linear crown fraction burned (Scott and Reinhardt 2001, RMRS
// RP-29): from the spread rate at initiation to that at the crowning index.
void LinearCrownFraction(FireRunContext& run, double crowningIndex) {
    RunBoxes& b = run.boxes;
    const double crowningRate =
        run.SurfaceSpreadAtMidflameWind(b.Value("cboWindReduce") * crowningIndex);
    const double initiationRate =
        CheckedDivide(b.Value("txtCriticalFLI") * 3600 / 66, run.surface.HeatPerUnitArea);
    const double surfaceRate = run.surface.RateOfSpread;
    const double above = surfaceRate - initiationRate;
    const double span = crowningRate - initiationRate;
    if (span > 0) {
        const double fraction = Finite(above / span);
        const std::string text = GeneralNumberText(fraction);
        b.SetText("txtCrownFractBurnt", text);
        b.SetToolTip("txtCrownFractBurnt", text);
        run.lastCrownFractionBurned = above >= 0 ? fraction : 0;
    } else {
        b.SetText("txtCrownFractBurnt", above >= 0 ? "1.0" : "0.0");
        run.lastCrownFractionBurned = above >= 0 ? 1 : 0;
    }
    if (b.Value("txtCrownFractBurnt") > 1) b.SetText("txtCrownFractBurnt", "1");
    if (run.lastCrownFractionBurned > 1) run.lastCrownFractionBurned = 1;
    b.SetText("txtROSSA", "ROS-SA: " + GeneralNumberText(crowningRate));
    b.SetText("txtROSInit", "ROS-Init: " + GeneralNumberText(initiationRate));
}

// Steps 5 and 6.
void CrownFractionBurned(FireRunContext& run, double crowningIndex) {
    RunBoxes& b = run.boxes;
    const double surfaceIntensity = b.Value("txtFLI_0");
    const double critical = b.Value("txtCriticalFLI");
    const double initiationRate =
        surfaceIntensity == 0 ? 0 : b.Value("txtROS") * critical / surfaceIntensity;
    const bool initiates = surfaceIntensity != 0 && surfaceIntensity - critical > 0;
    if (!initiates) {
        b.SetText("txtCrownFractBurnt", FormatNumber(0, "####.0"));
        b.SetText("txtCrownROS", FormatNumber(0, "####.0"));
        run.lastCrownFractionBurned = 0;
    } else if (run.CrownFractionMethod() == 1) {
        ExponentialCrownFraction(run, initiationRate);
    } else {
        LinearCrownFraction(run, crowningIndex);
    }
    if (!(b.Value("txtCrownFractBurnt") >= 0)) b.SetText("txtCrownFractBurnt", FormatNumber(0, "####.00"));
    if (run.lastCrownFractionBurned < 0) run.lastCrownFractionBurned = 0;
}

// Step 7.
void CrownSpreadAndRatios(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const double surfaceRate = b.Value("txtROS");
    b.SetText("txtCrownROS",
              FormatNumber((b.Value("txtMaxROS") - surfaceRate) * b.Value("txtCrownFractBurnt") +
                               surfaceRate,
                           "####.0"));
    if (b.Value("txtCriticalFLI") != 0) {
        b.SetText("txtTransRatio",
                  FormatNumber(CheckedDivide(b.Strict("txtFLI_1"), b.Strict("txtCriticalFLI")),
                               "####0.00"));
    } else {
        b.SetText("txtTransRatio", "0.00");
    }
    if (b.Value("txtRateOfActiveCrowning") != 0) {
        b.SetText("txtActRatio", FormatNumber(CheckedDivide(b.Strict("txtCrownROS"),
                                                            b.Strict("txtRateOfActiveCrowning")),
                                              "####0.00"));
    } else {
        b.SetText("txtActRatio", "0.00");
    }
    if (b.Strict("txtTransRatio") >= 1) {
        b.SetBackColor("txtTransRatio", RunColor::LightOrange);
        b.SetBackColor("txtActRatio",
                       b.Strict("txtActRatio") >= 1 ? RunColor::LightRed : RunColor::LightOrange);
    } else {
        b.SetBackColor("txtTransRatio", RunColor::LightGreen);
        b.SetBackColor("txtActRatio", RunColor::LightGreen);
    }
    b.SetText("txtFlameLen_1", b.Text("txtFlameLen_0"));
}

// Step 8.
void FireType(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const double surfaceRate = b.Value("txtROS");
    const double maxRate = b.Value("txtMaxROS");
    const double criticalFlame = b.Value("txtCriticalFlameLen");
    const double flame = b.Value("txtFlameLen_0");
    const double activeRate = b.Value("txtRateOfActiveCrowning");
    const double crownRate = b.Value("txtCrownROS");
    const double density = b.Value("txtCBDUsed");
    const std::string surfaceRateText = b.Text("txtROS");
    const char* unrealistic =
        "Surface rate of spread is greater than the maximum crown fire rate of spread.";

    std::string type;
    std::string fireRate = surfaceRateText;
    if (b.Text("txtCBHUsed") == "N/C" && !run.FireOnly()) {
        for (const char* name : {"txtCriticalFlameLen", "txtCriticalFLI", "txtCrownFractBurnt",
                                 "txtMaxROS", "txtCrownROS", "txtRateOfActiveCrowning"}) {
            b.SetText(name, "N/C");
        }
        b.SetText("txtFlameLen_1", b.Text("txtFlameLen_0"));
        type = "Surface Fire";
    } else if (maxRate - surfaceRate <= 0 && criticalFlame > flame) {
        b.SetText("txtCrownROS", "N/C");
        b.SetText("txtFlameLen_1", b.Text("txtFlameLen_0"));
        if (!run.FireOnly()) run.Status(0, unrealistic);
        type = "Surface Fire (Note: Env. Conditions Appear Unrealistic)";
    } else if (maxRate - surfaceRate <= 0 && density != 0) {
        b.SetText("txtCrownROS", "N/C");
        if (!run.FireOnly()) run.Status(0, unrealistic);
        type = "Passive Crown Fire (Note: Env. Conditions Appear Unrealistic)";
    } else if (criticalFlame > flame && activeRate <= crownRate) {
        b.SetText("txtFlameLen_1", b.Text("txtFlameLen_0"));
        type = "Surface Fire, but conditional";
    } else if ((criticalFlame > flame && activeRate > crownRate) || density == 0) {
        b.SetText("txtFlameLen_1", b.Text("txtFlameLen_0"));
        type = "Surface Fire";
    } else if (activeRate >= crownRate) {
        if (run.CrownFractionMethod() == 0) fireRate = b.Text("txtCrownROS");
        type = "Passive Crown Fire";
    } else {
        fireRate = b.Text("txtCrownROS");
        type = "Active Crown Fire";
    }
    b.SetText("txtFireROS", fireRate);
    b.SetText("txtFireType", type);
}

// A comparison mark: ">" in red when the critical value is below the actual
// one (blank when there is no critical value), else "<".
void CompareMark(RunBoxes& b, const char* label, double critical, double actual) {
    if (critical < actual) {
        b.SetText(label, critical != 0 ? ">" : " ");
        b.SetForeColor(label, critical != 0 ? RunColor::RedText : RunColor::Black);
    } else {
        b.SetText(label, "<");
        b.SetForeColor(label, RunColor::Black);
    }
}

// Step 9.
void MarksAndColours(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    CompareMark(b, "lblFl", b.Value("txtCriticalFlameLen"), b.Value("txtFlameLen_0"));
    CompareMark(b, "lblFli", b.Value("txtCriticalFLI"), b.Value("txtFLI_0"));
    if (b.Value("txtRateOfActiveCrowning") < b.Value("txtCrownROS")) {
        b.SetText("lblROS", ">");
        b.SetForeColor("lblROS", RunColor::RedText);
    } else {
        b.SetText("lblROS", "<");
        b.SetForeColor("lblROS", RunColor::Black);
    }
    if (b.Text("txtCrownROS") == "N/C") b.SetText("lblROS", "");

    const std::string type = b.Text("txtFireType");
    if (StartsWith(type, "Surface Fire")) {
        b.SetForeColor("txtFireType", RunColor::GreenText);
        b.SetForeColor("txtFireROS", RunColor::GreenText);
        for (const char* name : {"txtFlameLen_1", "txtCrownROS", "txtFLI_1"}) {
            b.SetBackColor(name, RunColor::LightGreen);
        }
        if (b.Value("txtCBDUsed") == 0) {
            for (const char* name : {"txtCriticalFlameLen", "txtCriticalFLI", "txtTorchingIndex",
                                     "txtCrownFractBurnt", "txtMaxROS", "txtCrownROS",
                                     "txtRateOfActiveCrowning"}) {
                b.SetText(name, "N/C");
            }
            for (const char* name : {"lblROS", "lblFl", "lblFli"}) b.SetText(name, "");
        }
    } else if (StartsWith(type, "Passive Crown Fire")) {
        b.SetForeColor("txtFireType", RunColor::OrangeText);
        b.SetForeColor("txtFireROS", RunColor::GreenText);
        b.SetBackColor("txtFlameLen_1", RunColor::LightOrange);
        b.SetBackColor("txtFLI_1", RunColor::LightOrange);
        b.SetBackColor("txtCrownROS", RunColor::ButtonFace);
        if (run.CrownFractionMethod() == 0 && type == "Passive Crown Fire") {
            b.SetForeColor("txtFireROS", RunColor::OrangeText);
        }
    } else if (StartsWith(type, "Active Crown Fire")) {
        b.SetForeColor("txtFireType", RunColor::RedText);
        b.SetForeColor("txtFireROS", RunColor::RedText);
        for (const char* name : {"txtFlameLen_1", "txtCrownROS", "txtFLI_1"}) {
            b.SetBackColor(name, RunColor::LightRed);
        }
    }
    b.SetText("txtCriticalFlameLen", FormatText(b.Text("txtCriticalFlameLen"), "#####.0"));
    b.SetText("txtFlameLen_0", FormatText(b.Text("txtFlameLen_0"), "#####.0"));
}

// Step 10. The canopy fuel that burns adds its heat to the surface fire's.
void CanopyIntensityAndFlame(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const std::string type = Trimmed(b.Text("txtFireType"));
    if (StartsWith(type, "Surface")) {
        b.SetText("txtCanopyFireFlameLen", b.Text("txtFlameLen_0"));
        b.SetText("txtCanopyFLI", b.Text("txtFLI_0"));
        return;
    }
    const double rate = StartsWith(type, "Active") || StartsWith(type, "Passive")
                            ? b.Strict("txtFireROS")
                            : run.surface.RateOfSpread;
    const double baseHeight = run.optOverRideCBH ? b.Value("cboCBHPlay") : b.Value("txtCBHUsed");
    const double density = b.Value("txtCBDUsed");
    // In fire-only mode the window shows the ceiling chosen by hand in this box.
    const double ceiling = b.Value("txtCanopyHeight_1");
    const double intensity = Finite(
        (density * run.lastCrownFractionBurned * (ceiling - baseHeight) * 7744.8 +
         run.surface.HeatPerUnitArea) *
        (rate * 1.1) / 60);
    b.SetText("txtCanopyFLI", GeneralNumberText(intensity));
    if (b.Value("txtCanopyFLI") < 0) {
        run.output.messages.push_back("Canopy FLI is computed as " + b.Text("txtCanopyFLI") +
                                      " unable to compute Canopy Fire Flame Lenght");
        b.SetText("txtCanopyFLI", "0");
        b.SetText("txtCanopyFireFlameLen", "N/C");
        return;
    }
    const double shown = LeadingValue(FormatText(b.Text("txtCanopyFLI"), "#####.0"));
    b.SetText("txtCanopyFireFlameLen", GeneralNumberText(0.2 * CheckedPower(shown, 0.66667)));
}

// Step 11. Byram's power of the fire against the power of the wind.
void FireAndWindPower(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    b.SetText("txtFirePower", GeneralNumberText(b.Strict("txtCanopyFLI") / 129));
    const double windOverFire = b.Strict("txtWS") * 1.4667 - run.surface.RateOfSpread * 1.1 / 60;
    b.SetText("txtWindPower", GeneralNumberText(Finite(0.00106 * windOverFire * windOverFire * windOverFire)));
    b.SetText("txtWindPower", FormatText(b.Text("txtWindPower"), "###0.00"));
    b.SetText("txtFirePower", FormatText(b.Text("txtFirePower"), "###0.00"));
    b.SetText("txtCanopyFireFlameLen", FormatText(b.Text("txtCanopyFireFlameLen"), "###0.0"));
    if (StartsWith(b.Text("txtFireType"), "Active")) {
        b.SetText("txtFireType", b.Value("txtFirePower") < b.Value("txtWindPower")
                                     ? "Active Crown Fire, Wind Driven"
                                     : "Active Crown Fire, Plume-dominated");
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
    FireType(run);
    MarksAndColours(run);
    CanopyIntensityAndFlame(run);
    FireAndWindPower(run);
}

void ShowCrownFireThresholds(FireRunContext& run) {
    RunBoxes& b = run.boxes;
    const bool noCrownSpread = b.Text("txtMaxROS") == "N/C";
    if (noCrownSpread) {
        b.SetText("txtCritCBD", "N/C");
    } else {
        b.SetText("txtCritCBD", GeneralNumberText(CheckedDivide(0.55861, b.Strict("txtMaxROS"))));
        if (run.CrownFractionMethod() == 1) b.SetText("txtCritCBD", "N/C");
    }
    b.SetText("txtTCBDmetric", FormatNumber(b.Value("txtCritCBD") * 16.01848281, "###0.0000"));
    b.SetText("txtCritCBD", FormatText(b.Text("txtCritCBD"), "###0.0000"));
    if (noCrownSpread) {
        b.SetText("txtCritCBH", "N/C");
    } else {
        // Van Wagner's initiation criterion solved for the base height.
        const double height =
            CheckedPower(b.Strict("txtFLI_0"), 0.6667) /
            ((b.Strict("cboMoistContent") * 11.186 + 197.5) * 0.003096);
        b.SetText("txtCritCBH", GeneralNumberText(Finite(height)));
        b.SetText("txtCritCBH", FormatNumber(b.Value("txtCritCBH"), "###.0"));
    }
}

}  // namespace kv
