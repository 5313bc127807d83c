/*
 * Derives each tree's bark thickness, then turns scorch height, tree height, crown length and bark
 * into crown volume scorched and a logistic mortality probability.
 */
#include "fire_run/TreeMortality.h"

#include <algorithm>
#include <cmath>

#include "common/ComputationPrompts.h"
#include "common/Version.h"
#include "fire_run/BarkFactors.h"

namespace kv {

double BarkThickness(double dbh, std::string_view code, BarkWarningState& warning,
                     ComputationPrompts& prompts) {
    if (code == "NTPA") return 0;
    if (const auto factor = BarkFactorOf(code)) return dbh * *factor;
    if (!warning.silenced) {
        const std::string text = "Could not find " + std::string(code) +
                                 " species code, using Other for bark thickness. \n"
                                 "Press Yes to ignore this warning or No to continue the warning.";
        // The answer is stored in the shared state, so later trees of the same fill are not asked
        // again once it is silenced.
        warning.silenced = prompts.AskYesNo(text, kApplicationTitle);
    }
    return dbh * FallbackBarkFactor;
}

TreeMortality ComputeTreeMortality(double hs, double Ht, double CL, double barkThickness) {
    TreeMortality result;
    if (hs > Ht) {
        result.crownLengthScorched = CL;
    } else {
        // For example, hs 40, Ht 50 and CL 20 put the crown base at 30 ft and scorch 10 ft of
        // crown; hs 25 scorches none.
        result.crownLengthScorched = std::max(0.0, hs - (Ht - CL));
    }
    double volumeForMortality = 0;
    if (CL != 0) {
        const double cls = result.crownLengthScorched;
        // For example, 10 of 20 ft scorched gives 100·10·30/400 = 75%.
        result.crownVolumeScorched = std::clamp(100 * cls * (2 * CL - cls) / (CL * CL), 0.0, 100.0);
        volumeForMortality = result.crownVolumeScorched;
    } else {
        result.crownVolumeScorched = NoCrownVolume;
    }
    // Thicker bark raises t and lowers mortality. With bark 0 and no scorch, t is -1.941, which
    // gives about 87%.
    const double t = -1.941 + 6.316 * (1 - std::exp(-barkThickness)) -
                     0.000535 * volumeForMortality * volumeForMortality;
    result.probabilityOfMortality = std::clamp(100 / (1 + std::exp(t)), 0.0, 100.0);
    return result;
}

}  // namespace kv
