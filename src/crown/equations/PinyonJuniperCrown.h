#pragma once
// Crown weights of singleleaf pinyon and Utah juniper (Grier et al. 1992):
// metric equations in DBH and an estimated crown diameter, returned in pounds.
#include "common/ComputationPrompts.h"
#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv {

// Unit constants of the published equations, used with exactly these values.
constexpr double kCentimetresPerInch = 2.540005;
constexpr double kMetresPerFoot = 0.3048006;
constexpr double kPoundsPerKilogram = 2.205;

// Keys in ComputationPrompts::suppressed once the user declines more boxes.
inline constexpr const char* kPinyonDiagnosticsKey = "PinyonDiagnostics";
inline constexpr const char* kJuniperDiagnosticsKey = "JuniperDiagnostics";

// Stem diameter of pinyon (cm) from its DBH in cm.
double PinyonStemDiameter(double dbhCm);
// Estimated crown diameters (m), 1 when the estimate is not above 0.
double PinyonCrownDiameter(double dbhCm, double heightM);
double JuniperCrownDiameter(double dbhCm, double heightM);

// Assign all five weights (1000-hr always 0). In Super User Mode each shows
// its diagnostic Yes/No box per tree until the user answers No.
void ComputeCrownPIMO(const EquationTree& t, CrownWeights& weights, bool superUserMode,
                      ComputationPrompts& prompts);
void ComputeCrownJUOS(const EquationTree& t, CrownWeights& weights, bool superUserMode,
                      ComputationPrompts& prompts);

}  // namespace kv
